#pragma once
// Program lines on the clipboard: their 64-byte records one after the other under a type of our
// own, so that any running editor can paste them, and their listing texts, one a line, as plain
// text for everything else. Both are made only when something asks for them (a paste, or
// another program reading the clipboard), so that copying a long block costs a copy of its
// lines.

#include "model/item.h"

#include <QMimeData>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zunavrex {

QString LineMimeType();

class LineMimeData final : public QMimeData {
  public:
    // `rows` are the lines' rows in the listing they were copied from, one a line, for the
    // numbers of their listing texts.
    LineMimeData(std::vector<item> lines, std::vector<int> rows);

    const std::vector<item>& Lines() const { return lines_; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

  protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

  private:
    std::vector<item> lines_;
    std::vector<int> rows_;
};

// The records, when the data hold one or more whole ones; plain text alone gives nothing.
std::optional<std::vector<item>> LinesFromMimeData(const QMimeData* data);

} // namespace zunavrex
