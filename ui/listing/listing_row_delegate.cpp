/*
 * Sizes and paints the rows of an item view, doing by hand only what it can draw just as the style
 * would. Painting fills in the row's option, takes the places from a one-entry cache, then draws
 * panel, icon, text and focus frame in that order. A row of another kind, or a text that does not
 * fit, goes to the base class instead. The cache is mutable because painting is const.
 */
#include "ui/listing/listing_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <utility>

namespace zunavrex {

ListingRowDelegate::ListingRowDelegate(int rowHeight, std::function<int()> widestRow,
                                       QObject* parent)
    : QStyledItemDelegate(parent), rowHeight_(rowHeight), widestRow_(std::move(widestRow)) {}

// The widest row is asked for anew at each call, so its provider must keep up with the model. With
// none (-1) the given row is measured itself.
QSize ListingRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const int widest = widestRow_();
    const QModelIndex sized = widest >= 0 ? index.siblingAtRow(widest) : index;
    // A few pixels for what a line's own measure leaves out, such as kerning.
    return {QStyledItemDelegate::sizeHint(option, sized).width() + 4, rowHeight_};
}

// The reference is good until a call with other sizes refills the entry. Rows of 300x13 at y 0 and
// y 13 share it; one of 400x13 replaces it.
const ListingRowDelegate::Places&
ListingRowDelegate::PlacesFor(const QStyleOptionViewItem& option) const {
    const bool hasDecoration = option.features & QStyleOptionViewItem::HasDecoration;
    if (placed_ && places_.size == option.rect.size() &&
        places_.decoration == option.decorationSize && places_.hasDecoration == hasDecoration)
        return places_;
    QStyleOptionViewItem at = option;
    // Places are kept relative to the row, so that paint can shift them: an icon at y 1 lands at
    // 27 in a row whose top is 26.
    at.rect.moveTopLeft({0, 0});
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    places_.size = at.rect.size();
    places_.decoration = option.decorationSize;
    places_.hasDecoration = hasDecoration;
    places_.icon = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &at, widget);
    places_.text = style->subElementRect(QStyle::SE_ItemViewItemText, &at, widget);
    places_.focus = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &at, widget);
    // The margin Qt's common style leaves on each side of an item's text.
    places_.textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    placed_ = true;
    return places_;
}

void ListingRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    // Filled in on a copy: the base class's paint fills in its own from the untouched option.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Where the style places the text by its own size (a selection drawn behind the text
    // alone), or for any other kind of row, the style draws it all.
    const bool plain = opt.showDecorationSelected && opt.direction == Qt::LeftToRight &&
                       !(opt.features & (QStyleOptionViewItem::HasCheckIndicator |
                                         QStyleOptionViewItem::WrapText)) &&
                       !(opt.state & QStyle::State_Editing) &&
                       opt.decorationPosition == QStyleOptionViewItem::Left &&
                       opt.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter);
    if (!plain) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const Places& places = PlacesFor(opt);
    const QPoint at = opt.rect.topLeft();

    // Clip and pen are changed below, so each way out from here has to restore the painter.
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    if (!opt.icon.isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        if (!(opt.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (opt.state & QStyle::State_Selected)
            mode = QIcon::Selected;
        opt.icon.paint(painter, places.icon.translated(at), opt.decorationAlignment, mode,
                       opt.state & QStyle::State_Open ? QIcon::On : QIcon::Off);
    }
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // Tested only for enabled rows, so a disabled row in an inactive window stays Disabled.
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    if (!opt.text.isEmpty()) {
        // Laid out and placed as the style lays out an item's text, once instead of twice.
        const QRect text =
            places.text.translated(at).adjusted(places.textMargin, 0, -places.textMargin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(opt.displayAlignment);
        QTextLayout layout(opt.text, opt.font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(text.width());
        line.setPosition({0, 0});
        // A second line is valid only if text is left after the first, as with a line separator in
        // it.
        const bool whole = !layout.createLine().isValid();
        layout.endLayout();
        // In a width of 94, a text of 94 is drawn here and one of 94.5 is not.
        if (!whole || line.naturalTextWidth() > text.width()) {
            // Text the style would cut short with an ellipsis.
            painter->restore();
            // Starts the row again, panel and icon included, with the painter as it was handed
            // over.
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                                 layout.boundingRect().size().toSize(), text);
        painter->setPen(opt.palette.color(
            group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        // The layout has already aligned the text across its line, so only the top comes from the
        // aligned rectangle. A text 15 high in a place 13 high starts one pixel above it, and the
        // clip cuts what leaves the row.
        layout.draw(painter, QPointF(text.x(), placed.top()));
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = places.focus.translated(at);
        // Some styles show a focus frame only once the keyboard is in use; this flag makes them
        // draw it.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = opt.palette.color(
            group, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace zunavrex
