#pragma once
// A program line on the clipboard: its 64-byte record under a type of our own, so that any
// running editor can paste it, and its listing text as plain text for everything else.

#include "model/item.h"

#include <QString>

#include <memory>
#include <optional>

class QMimeData;

namespace zunavrex {

QString LineMimeType();

std::unique_ptr<QMimeData> LineMimeData(const item& line, const QString& listingText);
// The record, when the data hold one of exactly 64 bytes; plain text alone gives nothing.
std::optional<item> LineFromMimeData(const QMimeData* data);

} // namespace zunavrex
