#include "editor/text_edge.h"

#include "model/cp1252.h"
#include "model/texts.h"
#include "model/visible_text.h"

#include <QFile>

#include <array>

namespace zunavrex {

QString FromCp1252(std::string_view text) {
    // Latin-1 already holds every byte but 0x80 to 0x9F at its own value; those few are put
    // right from the code page's table. Every character fits in one UTF-16 unit.
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    QChar* chars = nullptr;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80 || b >= 0xA0) continue;
        if (!chars) chars = out.data();
        chars[i] = QChar(static_cast<char16_t>(Cp1252CodePoint(text[i])));
    }
    return out;
}

QString ShownCp1252(std::string_view text) {
    // Each byte's shown character, looked up: the listing turns every line into text on each
    // refresh, so this runs for tens of thousands of lines at a time.
    static const std::array<char16_t, 256> shown = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            table[static_cast<std::size_t>(b)] = ShownText(std::string_view(&c, 1)).front();
        }
        return table;
    }();
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* chars = out.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        chars[i] = QChar(shown[static_cast<unsigned char>(text[i])]);
    return out;
}

std::optional<std::string> ToCp1252(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString TextNaming(std::string_view cp1252, const std::string& path) {
    const std::string quoted = "'" + Utf8ToCp1252(path).value_or(path) + "'";
    const auto at = path.empty() ? std::string_view::npos : cp1252.find(quoted);
    if (at == std::string_view::npos) return FromCp1252(cp1252);
    return FromCp1252(cp1252.substr(0, at + 1)) +
           QFile::decodeName(QByteArray::fromStdString(path)) +
           FromCp1252(cp1252.substr(at + quoted.size() - 1));
}

QString FailureDetail(const UserMessage& message) {
    QString detail;
    if (!message.file.empty()) detail = QFile::decodeName(QByteArray::fromStdString(message.file));
    if (!message.cause.empty())
        detail +=
            (detail.isEmpty() ? QString() : QStringLiteral(" : ")) + FromCp1252(message.cause);
    return detail;
}

QString FailureDetail(const QString& path, int error) {
    UserMessage failure;
    failure.file = LocalPath(path);
    if (error != 0) failure.cause = FileCause(error);
    return FailureDetail(failure);
}

} // namespace zunavrex
