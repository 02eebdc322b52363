/*
 * Turns program lines into clipboard data and back. LineMimeData holds the lines and encodes them
 * only in retrieveData, as binary records or as listing text; LinesFromMimeData takes the lines
 * directly from such an object, or else decodes the records.
 */
#include "editor/line_clipboard.h"

#include "editor/text_edge.h"
#include "model/texts.h"

#include <QByteArray>

#include <utility>

namespace zunavrex {

namespace {

QString PlainTextType() {
    return QStringLiteral("text/plain");
}

} // namespace

QString LineMimeType() {
    return QStringLiteral("application/x-zunavrex-line");
}

LineMimeData::LineMimeData(std::vector<item> lines, std::vector<int> rows)
    : lines_(std::move(lines)), rows_(std::move(rows)) {
    // Makes rows_ as long as lines_, since retrieveData indexes both with one counter: three lines
    // with rows {4} give {4, 0, 0}.
    rows_.resize(lines_.size(), 0);
}

QStringList LineMimeData::formats() const {
    return {LineMimeType(), PlainTextType()};
}

// Must name the same types as formats() and the branches of retrieveData.
bool LineMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == LineMimeType() || mimeType == PlainTextType();
}

QVariant LineMimeData::retrieveData(const QString& mimeType, QMetaType) const {
    if (mimeType == LineMimeType()) {
        QByteArray records;
        records.reserve(static_cast<qsizetype>(lines_.size() * kItemBytes));
        for (const item& line : lines_) {
            const ItemBytes bytes = EncodeItem(line);
            records.append(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size()));
        }
        return records;
    }
    if (mimeType == PlainTextType()) {
        QString text;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (i > 0) text += QLatin1Char('\n');
            text += ShownCp1252(ListingLine(rows_[i] + 1, lines_[i]));
        }
        return text;
    }
    // An invalid QVariant tells Qt there is no data of that type.
    return {};
}

std::optional<std::vector<item>> LinesFromMimeData(const QMimeData* data) {
    // Lines this editor put there are taken as they are.
    if (const auto* own = dynamic_cast<const LineMimeData*>(data))
        return own->Lines().empty() ? std::nullopt : std::optional(own->Lines());
    if (!data || !data->hasFormat(LineMimeType())) return std::nullopt;
    const QByteArray bytes = data->data(LineMimeType());
    const auto size = static_cast<std::size_t>(bytes.size());
    // A partial record refuses the whole paste: with 64-byte records, 128 bytes give two lines,
    // 130 give none.
    if (size == 0 || size % kItemBytes != 0) return std::nullopt;
    std::vector<item> lines;
    lines.reserve(size / kItemBytes);
    for (std::size_t at = 0; at < size; at += kItemBytes)
        lines.push_back(DecodeItem(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + at));
    return lines;
}

} // namespace zunavrex
