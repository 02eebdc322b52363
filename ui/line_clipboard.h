#pragma once
// Program lines on the clipboard: their 64-byte records one after the other under a type of our
// own, so that any running editor can paste them, and their listing texts, one a line, as plain
// text for everything else.

#include "model/item.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QMimeData;

namespace zunavrex {

QString LineMimeType();

std::unique_ptr<QMimeData> LineMimeData(const std::vector<item>& lines,
                                        const QStringList& listingTexts);
// The records, when the data hold one or more whole ones; plain text alone gives nothing.
std::optional<std::vector<item>> LinesFromMimeData(const QMimeData* data);

} // namespace zunavrex
