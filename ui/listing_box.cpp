#include "ui/listing_box.h"

#include "ui/tool_icons.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPixmap>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cstdint>

namespace zunavrex {

namespace {

constexpr int kRowHeight = 13;
constexpr int kMarkSize = 11;

} // namespace

// The lines, each also its own tool tip; with the mark margin on, each line's mark as its
// decoration (a blank one where there is none, so that every text starts at the same place)
// and the mark's note after the text in its tool tip and as its accessible description.
class ListingBox::Model final : public QStringListModel {
  public:
    using QStringListModel::QStringListModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::ToolTipRole) {
            const QString text = QStringListModel::data(index, Qt::DisplayRole).toString();
            const LineMark* mark = Mark(index.row());
            return mark && !mark->note.isEmpty() ? text + QLatin1Char('\n') + mark->note : text;
        }
        if (role == Qt::DecorationRole && margin) {
            const LineMark* mark = Mark(index.row());
            if (!mark) return blank;
            if (mark->finding == LineMark::Finding::Error) return error;
            if (mark->finding == LineMark::Finding::Warning) return warning;
            return mark->breakpoint ? breakpoint : blank;
        }
        if (role == Qt::AccessibleDescriptionRole) {
            const LineMark* mark = Mark(index.row());
            return mark ? mark->note : QString();
        }
        return QStringListModel::data(index, role);
    }
    const LineMark* Mark(int row) const {
        const auto found = marks.find(row);
        return found == marks.end() ? nullptr : &found->second;
    }

    bool margin = false;
    std::unordered_map<int, LineMark> marks;
    QIcon blank;
    QIcon error{OwnToolIcon("error")};
    QIcon warning{OwnToolIcon("warning")};
    QIcon breakpoint{OwnToolIcon("breakpoint")};
};

namespace {

// Every row as high as the layout wants and as wide as the widest line, so that the view's
// uniform row size (which it takes from one row) covers every line.
class FixedRowDelegate final : public QStyledItemDelegate {
  public:
    FixedRowDelegate(const ListingBox& box, QObject* parent)
        : QStyledItemDelegate(parent), box_(box) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int widest = box_.WidestRow();
        const QModelIndex sized = widest >= 0 ? index.siblingAtRow(widest) : index;
        // A few pixels for what a line's own measure leaves out, such as kerning.
        return {QStyledItemDelegate::sizeHint(option, sized).width() + 4, kRowHeight};
    }

  private:
    const ListingBox& box_;
};

} // namespace

// A line's width as the sum of its characters' advances, in 1/64 pixel: a table look-up and an
// integer addition per character, so that a 30,000-line listing is measured in about a
// millisecond instead of shaping each line.
class ListingBox::AdvanceTable {
  public:
    explicit AdvanceTable(const QFont& font) : metrics_(font) {
        for (std::size_t c = 0; c < latin1_.size(); ++c) {
            latin1_[c] = Fixed(QChar(static_cast<char16_t>(c)));
            widestCharacter_ = std::max(widestCharacter_, latin1_[c]);
        }
        // The listings hold Windows-1252 text: these are its characters outside Latin-1.
        for (const QChar c :
             QStringLiteral("\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                            "\u0160\u2039\u0152\u017D\u2018\u2019\u201C\u201D\u2022"
                            "\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178"))
            widestCharacter_ = std::max(widestCharacter_, Fixed(c));
        // Control characters are shown as their symbols (ShownCp1252).
        for (char16_t u = 0x2400; u <= 0x2421; ++u)
            widestCharacter_ = std::max(widestCharacter_, Fixed(QChar(u)));
    }
    // True when no Windows-1252 text of `length` characters can be wider than `width`.
    bool CannotExceed(qsizetype length, std::int64_t width) const {
        return length * widestCharacter_ <= width;
    }
    std::int64_t Width(const QString& text) const {
        std::int64_t width = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            width += u < latin1_.size() ? latin1_[u] : Fixed(c);
        }
        return width;
    }

  private:
    std::int32_t Fixed(QChar c) const {
        return static_cast<std::int32_t>(metrics_.horizontalAdvance(c) * 64);
    }

    QFontMetricsF metrics_;
    std::array<std::int32_t, 256> latin1_{};
    std::int32_t widestCharacter_ = 0;
};

ListingBox::ListingBox(QWidget* parent, const char* name)
    : QListView(parent), lines_(new Model(this)) {
    setObjectName(QLatin1String(name));
    setModel(lines_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The lines are the program's text as the core builds it, never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new FixedRowDelegate(*this, this));
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit LineChosen(index.row()); });
}

void ListingBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && CurrentRow() >= 0) {
        emit LineChosen(CurrentRow());
        return;
    }
    if (event->key() == Qt::Key_Delete && plain) {
        emit DeletePressed();
        return;
    }
    QListView::keyPressEvent(event);
}

ListingBox::~ListingBox() = default;

void ListingBox::FindWidestRow() {
    if (!advances_) advances_ = std::make_unique<AdvanceTable>(font());
    const QStringList& lines = lines_->stringList();
    widestRow_ = -1;
    widestWidth_ = 0;
    // The line with the most characters first: most other lines are then too short to need
    // measuring at all.
    const auto longest =
        std::max_element(lines.begin(), lines.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
    if (longest == lines.end()) return;
    widestRow_ = static_cast<int>(longest - lines.begin());
    widestWidth_ = advances_->Width(*longest);
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        if (advances_->CannotExceed(line.size(), widestWidth_)) continue;
        const std::int64_t width = advances_->Width(line);
        if (width > widestWidth_) {
            widestRow_ = row;
            widestWidth_ = width;
        }
    }
}

void ListingBox::SetLines(const QStringList& lines) {
    // A model reset clears the selection without signals; the caller selects what follows.
    lines_->setStringList(lines);
    FindWidestRow();
    // The rows' width is read again from the delegate.
    scheduleDelayedItemsLayout();
}

void ListingBox::AppendLine(const QString& line) {
    const int row = lines_->rowCount();
    if (!lines_->insertRows(row, 1)) return;
    lines_->setData(lines_->index(row), line);
    if (!advances_) advances_ = std::make_unique<AdvanceTable>(font());
    const std::int64_t width = advances_->Width(line);
    if (widestRow_ < 0 || width > widestWidth_) {
        widestRow_ = row;
        widestWidth_ = width;
        scheduleDelayedItemsLayout();
    }
}

void ListingBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        advances_.reset();
        FindWidestRow();
        scheduleDelayedItemsLayout();
    }
}

QItemSelectionModel::SelectionFlags ListingBox::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    if (!index.isValid()) return QItemSelectionModel::NoUpdate;
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command & QItemSelectionModel::Deselect) return QItemSelectionModel::NoUpdate;
    if (command & QItemSelectionModel::Toggle) {
        // The only selected line stays.
        const QModelIndexList selected = selectionModel()->selectedIndexes();
        if (selected.isEmpty() || (selected.size() == 1 && selected.constFirst() == index))
            return selected.isEmpty() ? QItemSelectionModel::Select : QItemSelectionModel::NoUpdate;
    }
    return command;
}

int ListingBox::Count() const {
    return lines_->rowCount();
}

QString ListingBox::Line(int row) const {
    return lines_->index(row).data().toString();
}

int ListingBox::SelectedRow() const {
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void ListingBox::ShowMarkMargin() {
    QPixmap none(kMarkSize, kMarkSize);
    none.fill(Qt::transparent);
    lines_->blank = QIcon(none);
    lines_->margin = true;
    setIconSize(QSize(kMarkSize, kMarkSize));
    scheduleDelayedItemsLayout();
}

void ListingBox::SetMarks(std::unordered_map<int, LineMark> marks) {
    lines_->marks = std::move(marks);
    viewport()->update();
}

const LineMark* ListingBox::Mark(int row) const {
    return lines_->Mark(row);
}

int ListingBox::CurrentRow() const {
    if (!selectionModel()->hasSelection()) return -1;
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : SelectedRow();
}

std::vector<int> ListingBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListingBox::SelectRange(int first, int last, int current) {
    if (first < 0 || last < first || last >= Count()) return;
    selectionModel()->setCurrentIndex(lines_->index(current), QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(lines_->index(first), lines_->index(last)),
                             QItemSelectionModel::ClearAndSelect);
    scrollTo(lines_->index(current));
}

void ListingBox::SelectRow(int row) {
    // Whatever keys are held: the command selects this line alone.
    if (row >= 0 && row < Count()) {
        selectionModel()->setCurrentIndex(lines_->index(row), QItemSelectionModel::ClearAndSelect);
        scrollTo(lines_->index(row));
    } else {
        selectionModel()->clear();
    }
}

} // namespace zunavrex
