/*
 * Packs program lines into clipboard data and unpacks them again, both sides relying on records of
 * kItemBytes each and on the one type name from LineMimeType.
 */
#include "ui/line_clipboard.h"

#include <QByteArray>
#include <QMimeData>

namespace zunavrex {

QString LineMimeType() {
    return QStringLiteral("application/x-zunavrex-line");
}

std::unique_ptr<QMimeData> LineMimeData(const std::vector<item>& lines,
                                        const QStringList& listingTexts) {
    auto data = std::make_unique<QMimeData>();
    QByteArray records;
    records.reserve(static_cast<qsizetype>(lines.size() * kItemBytes));
    // Records follow the order of lines with no count or separator, so the reader tells their
    // number from the length alone.
    for (const item& line : lines) {
        const ItemBytes bytes = EncodeItem(line);
        records.append(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qsizetype>(bytes.size()));
    }
    data->setData(LineMimeType(), records);
    data->setText(listingTexts.join(QLatin1Char('\n')));
    return data;
}

std::optional<std::vector<item>> LinesFromMimeData(const QMimeData* data) {
    if (!data || !data->hasFormat(LineMimeType())) return std::nullopt;
    const QByteArray bytes = data->data(LineMimeType());
    const auto size = static_cast<std::size_t>(bytes.size());
    // An empty or uneven length is refused whole: at 64 bytes a record, 130 bytes give nullopt,
    // not two lines.
    if (size == 0 || size % kItemBytes != 0) return std::nullopt;
    std::vector<item> lines;
    lines.reserve(size / kItemBytes);
    for (std::size_t at = 0; at < size; at += kItemBytes)
        lines.push_back(DecodeItem(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + at));
    return lines;
}

} // namespace zunavrex
