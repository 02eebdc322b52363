#include "ui/line_clipboard.h"

#include <QByteArray>
#include <QMimeData>

namespace zunavrex {

QString LineMimeType() {
    return QStringLiteral("application/x-zunavrex-line");
}

std::unique_ptr<QMimeData> LineMimeData(const item& line, const QString& listingText) {
    auto data = std::make_unique<QMimeData>();
    const ItemBytes bytes = EncodeItem(line);
    data->setData(LineMimeType(), QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<qsizetype>(bytes.size())));
    data->setText(listingText);
    return data;
}

std::optional<item> LineFromMimeData(const QMimeData* data) {
    if (!data || !data->hasFormat(LineMimeType())) return std::nullopt;
    const QByteArray bytes = data->data(LineMimeType());
    if (bytes.size() != static_cast<qsizetype>(kItemBytes)) return std::nullopt;
    return DecodeItem(reinterpret_cast<const std::uint8_t*>(bytes.constData()));
}

} // namespace zunavrex
