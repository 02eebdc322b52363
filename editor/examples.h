#pragma once
// The example program sets shipped with the editor: in "examples" next to the executable in
// the build tree, or in the installed data folder (share/zunavrex/examples), the way the
// template robot.hxx is found.

#include <QString>

#include <vector>

namespace zunavrex {

struct Example {
    QString title;       // from the "# titre: " line of its text source ("# titre[en]: " in
                         // English when it has one), else the file's name
    QString path;        // the .pgm file
    QString description; // its source's "# description: " lines joined ("# description[en]: "
                         // in English), or nothing
};

// The folder the examples are taken from: next to the executable when it exists there, else
// the installed one (which may not exist either).
QString ExamplesDir(const QString& executableDir);

// The examples in file name order (their names start with their rank); none when there is no
// folder.
std::vector<Example> FindExamples(const QString& executableDir);

} // namespace zunavrex
