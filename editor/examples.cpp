#include "editor/examples.h"

#include "model/language.h"
#include "zunavrex_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zunavrex {

namespace {

// The comment lines of a language: "# titre: " and "# description: " in French, the language
// the examples are written in; "# titre[en]: " and "# description[en]: " in English.
struct HeadingLines {
    QString title, description;
};

HeadingLines LinesOf(const QString& code) {
    const QString tag = code.isEmpty() ? QString() : QLatin1Char('[') + code + QLatin1Char(']');
    return {QStringLiteral("# titre") + tag + QStringLiteral(": "),
            QStringLiteral("# description") + tag + QStringLiteral(": ")};
}

// The title and description a text source gives in its comment lines before its first
// program, in the interface's language when the source has them in it, else in French; the
// text sources are UTF-8.
void ReadHeading(const QString& source, Example& example) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return;
    const HeadingLines french = LinesOf(QString());
    const HeadingLines own =
        LinesOf(TextLanguage() == Language::English ? QStringLiteral("en") : QString());
    QString title, ownTitle;
    QStringList description, ownDescription;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(french.title) && title.isEmpty())
            title = line.mid(french.title.size()).trimmed();
        else if (line.startsWith(french.description))
            description << line.mid(french.description.size()).trimmed();
        else if (line.startsWith(own.title) && ownTitle.isEmpty())
            ownTitle = line.mid(own.title.size()).trimmed();
        else if (line.startsWith(own.description))
            ownDescription << line.mid(own.description.size()).trimmed();
        else if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            break;
    }
    example.title = ownTitle.isEmpty() ? title : ownTitle;
    example.description =
        (ownDescription.isEmpty() ? description : ownDescription).join(QLatin1Char(' '));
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
