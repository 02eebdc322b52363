#pragma once
// A list box whose rows are all 13 pixels high, as the editor's listings are laid out; the
// rows share one size, so long listings stay quick to fill and scroll.

#include <QListWidget>
#include <QStyledItemDelegate>

namespace zunavrex {

class FixedRowDelegate final : public QStyledItemDelegate {
  public:
    explicit FixedRowDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

// A single-selection list box with 13-pixel rows.
inline QListWidget* NewListingBox(QWidget* parent, const char* name) {
    auto* box = new QListWidget(parent);
    box->setObjectName(QLatin1String(name));
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setUniformItemSizes(true);
    box->setItemDelegate(new FixedRowDelegate(13, box));
    return box;
}

} // namespace zunavrex
