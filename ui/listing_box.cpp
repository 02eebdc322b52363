#include "listing_box.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace zunavrex {

namespace {

constexpr int kRowHeight = 13;

class FixedRowDelegate final : public QStyledItemDelegate {
  public:
    explicit FixedRowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
};

} // namespace

ListingBox::ListingBox(QWidget* parent, const char* name)
    : QListView(parent), lines_(new QStringListModel(this)) {
    setObjectName(QLatin1String(name));
    setModel(lines_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The lines are the program's text as the core builds it, never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit LineChosen(index.row()); });
}

void ListingBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && SelectedRow() >= 0) {
        emit LineChosen(SelectedRow());
        return;
    }
    QListView::keyPressEvent(event);
}

void ListingBox::SetLines(const QStringList& lines) {
    // A model reset clears the selection without signals; the caller selects what follows.
    lines_->setStringList(lines);
}

void ListingBox::AppendLine(const QString& line) {
    const int row = lines_->rowCount();
    if (!lines_->insertRows(row, 1)) return;
    lines_->setData(lines_->index(row), line);
}

int ListingBox::Count() const {
    return lines_->rowCount();
}

QString ListingBox::Line(int row) const {
    return lines_->index(row).data().toString();
}

int ListingBox::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void ListingBox::SelectRow(int row) {
    if (row >= 0 && row < Count())
        setCurrentIndex(lines_->index(row));
    else
        selectionModel()->clear();
}

} // namespace zunavrex
