/*
 * Converts text at the border between Qt's QString and plain byte strings: Windows-1252 text
 * passes through UTF-8 both ways, and paths take the platform's file name encoding.
 */
#include "text_edge.h"

#include "cp1252.h"

#include <QFile>

namespace zunavrex {

QString FromCp1252(std::string_view text) {
    const std::string utf8 = Cp1252ToUtf8(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::string> ToCp1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace zunavrex
