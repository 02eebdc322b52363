#pragma once
// How the listings draw and size their rows. Every row is as high as the layout wants and as
// wide as the widest line, so that the view's uniform row size (which it takes from one row)
// covers every line. A row is drawn as the style draws an item view's row, with the places of
// its mark, text and focus frame taken from the style once for all rows of the same size: the
// style would otherwise lay each row's text out twice to find them.

#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

#include <functional>

namespace zunavrex {

class ListingRowDelegate final : public QStyledItemDelegate {
  public:
    // `widestRow` gives the row whose text is the widest, -1 for none.
    ListingRowDelegate(int rowHeight, std::function<int()> widestRow, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    // The places in a row at (0, 0), for rows of `size` with decorations of `decoration`.
    struct Places {
        QSize size;
        QSize decoration;
        bool hasDecoration = false;
        QRect icon, text, focus;
        int textMargin = 0;
    };
    const Places& PlacesFor(const QStyleOptionViewItem& option) const;

    int rowHeight_;
    std::function<int()> widestRow_;
    mutable Places places_;
    mutable bool placed_ = false;
};

} // namespace zunavrex
