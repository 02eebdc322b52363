#include "editor/examples.h"

#include "zunavrex_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zunavrex {

namespace {

const QString kTitleLine = QStringLiteral("# titre: ");
const QString kDescriptionLine = QStringLiteral("# description: ");

// The title and description a text source gives in its comment lines before its first
// program; the text sources are UTF-8.
void ReadHeading(const QString& source, Example& example) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return;
    QStringList description;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(kTitleLine) && example.title.isEmpty())
            example.title = line.mid(kTitleLine.size()).trimmed();
        else if (line.startsWith(kDescriptionLine))
            description << line.mid(kDescriptionLine.size()).trimmed();
        else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            break;
    }
    example.description = description.join(QLatin1Char(' '));
}

} // namespace

QString ExamplesDir(const QString& executableDir) {
    const QString beside = executableDir + QStringLiteral("/examples");
    if (QFileInfo(beside).isDir()) return beside;
    return QDir::cleanPath(executableDir + QLatin1Char('/') +
                           QString::fromUtf8(kDataDirFromExecutableDir) +
                           QStringLiteral("/examples"));
}

std::vector<Example> FindExamples(const QString& executableDir) {
    const QDir dir(ExamplesDir(executableDir));
    std::vector<Example> examples;
    for (const QFileInfo& file :
         dir.entryInfoList({QStringLiteral("*.pgm")}, QDir::Files | QDir::Readable, QDir::Name)) {
        Example example;
        ReadHeading(dir.filePath(file.completeBaseName() + QStringLiteral(".txt")), example);
        if (example.title.isEmpty()) example.title = file.completeBaseName();
        example.path = file.absoluteFilePath();
        examples.push_back(std::move(example));
    }
    return examples;
}

} // namespace zunavrex
