#include "editor/examples.h"

#include "zunavrex_version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zunavrex {

namespace {

const QString kTitleLine = QStringLiteral("# titre: ");

// The title a text source gives in its comment lines; the text sources are UTF-8.
QString TitleOf(const QString& source) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(kTitleLine)) return line.mid(kTitleLine.size()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) break;
    }
    return {};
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
        QString title = TitleOf(dir.filePath(file.completeBaseName() + QStringLiteral(".txt")));
        if (title.isEmpty()) title = file.completeBaseName();
        examples.push_back({title, file.absoluteFilePath()});
    }
    return examples;
}

} // namespace zunavrex
