#include "ui/listing/listing_box.h"

#include "editor/text_edge.h"
#include "model/texts.h"
#include "ui/desktop/tool_icons.h"
#include "ui/listing/line_widths.h"
#include "ui/listing/listing_row_delegate.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>
#include <cstdint>

namespace zunavrex {

namespace {

constexpr int kRowHeight = 13;
constexpr int kMarkSize = 11;

} // namespace

// The rows: a program's lines, each row's text made from its line when the view asks for it,
// then lines of text (the compiler's report); or lines of text alone. Each row's text is also
// its tool tip; with the mark margin on, each line's mark is its decoration (a blank one where
// there is none, so that every text starts at the same place) and the mark's note follows the
// text in its tool tip and is its accessible description.
class ListingBox::Model final : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    void Show(const std::vector<item>* program, QStringList texts) {
        beginResetModel();
        program_ = program;
        // The count the view was given: the program may change before it is shown again.
        programRows_ = program ? static_cast<int>(program->size()) : 0;
        texts_ = std::move(texts);
        endResetModel();
    }
    void Append(const QString& text) {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        texts_ << text;
        endInsertRows();
    }
    const std::vector<item>* Program() const { return program_; }
    const QStringList& Texts() const { return texts_; }
    int ProgramRows() const { return programRows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : programRows_ + static_cast<int>(texts_.size());
    }
    // As the list model's own, without its calls back into rowCount and columnCount: the view
    // asks for every row's index each time it lays the rows out.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override {
        if (row < 0 || column != 0 || parent.isValid() ||
            row >= programRows_ + static_cast<int>(texts_.size()))
            return {};
        return createIndex(row, 0);
    }
    QString Text(int row) const {
        if (row < 0) return {};
        if (row < programRows_) {
            const auto at = static_cast<std::size_t>(row);
            return at < program_->size() ? ShownCp1252(ListingLine(row + 1, (*program_)[at]))
                                         : QString();
        }
        return row - programRows_ < texts_.size() ? texts_[row - programRows_] : QString();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        switch (role) {
        case Qt::DisplayRole:
            return Text(index.row());
        case Qt::ToolTipRole: {
            const QString text = Text(index.row());
            const QString note = Note(index.row());
            const QString tip = note.isEmpty() ? text : text + QLatin1Char('\n') + note;
            // Rich text, which a tool tip wraps at its width.
            if (wrapTips)
                return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>")
                    .arg(tip.toHtmlEscaped());
            return tip;
        }
        case Qt::DecorationRole: {
            if (!margin) return {};
            const LineMark* mark = Mark(index.row());
            if (!mark) return blank;
            if (mark->finding == LineMark::Finding::Error) return error;
            if (mark->finding == LineMark::Finding::Warning) return warning;
            return mark->breakpoint ? breakpoint : blank;
        }
        case Qt::AccessibleDescriptionRole:
            return Note(index.row());
        default:
            return {};
        }
    }
    const LineMark* Mark(int row) const {
        if (row < 0 || static_cast<std::size_t>(row) >= marks.size()) return nullptr;
        const LineMark& mark = marks[static_cast<std::size_t>(row)];
        return mark.Shows() ? &mark : nullptr;
    }
    QString Note(int row) const { return notes ? notes(row) : QString(); }

    bool margin = false;
    bool wrapTips = false;
    std::vector<LineMark> marks;
    std::function<QString(int)> notes;
    QIcon blank;
    QIcon error{OwnToolIcon("error")};
    QIcon warning{OwnToolIcon("warning")};
    QIcon breakpoint{OwnToolIcon("breakpoint")};

  private:
    const std::vector<item>* program_ = nullptr;
    int programRows_ = 0;
    QStringList texts_;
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
    setItemDelegate(new ListingRowDelegate(kRowHeight, [this] { return widestRow_; }, this));
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { emit LineChosen(index.row()); });
}

void ListingBox::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    const int margin = iconSize().width() + 4;
    if (lines_->margin && index.isValid() && event->button() == Qt::LeftButton &&
        event->position().x() - visualRect(index).left() < margin) {
        emit MarginClicked(index.row());
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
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

LineWidths& ListingBox::Widths() {
    if (!widths_) widths_ = std::make_unique<LineWidths>(font());
    return *widths_;
}

void ListingBox::FindWidestRow() {
    LineWidths& widths = Widths();
    widestRow_ = -1;
    widestWidth_ = 0;
    const int offset = lines_->ProgramRows();
    if (const std::vector<item>* program = lines_->Program()) {
        const LineWidths::Widest widest = widths.Program(*program);
        widestRow_ = widest.row;
        widestWidth_ = widest.width;
    }
    const QStringList& lines = lines_->Texts();
    if (widestRow_ < 0) {
        // The line with the most characters first: most other lines are then too short to
        // need measuring at all.
        const auto longest =
            std::max_element(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
                return a.size() < b.size();
            });
        if (longest == lines.end()) return;
        widestRow_ = offset + static_cast<int>(longest - lines.begin());
        widestWidth_ = widths.Width(*longest);
    }
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        if (widths.CannotExceed(line.size(), widestWidth_)) continue;
        const std::int64_t width = widths.Width(line);
        if (width > widestWidth_) {
            widestRow_ = offset + row;
            widestWidth_ = width;
        }
    }
}

void ListingBox::SizeRows() {
    // Every row takes the widest line's size, as the delegate gives it. Laid out on a grid of
    // that size, the view places its rows without asking for each one's size.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex any = lines_->index(0, 0);
    const int width = any.isValid() ? itemDelegate()->sizeHint(option, any).width() : 1;
    setGridSize({width, kRowHeight});
    // The rows' width is read again from the delegate.
    scheduleDelayedItemsLayout();
}

void ListingBox::SetLines(const QStringList& lines) {
    // A model reset clears the selection without signals; the caller selects what follows.
    lines_->Show(nullptr, lines);
    FindWidestRow();
    SizeRows();
}

void ListingBox::SetProgram(const std::vector<item>& lines) {
    lines_->Show(&lines, {});
    FindWidestRow();
    SizeRows();
}

void ListingBox::AppendLine(const QString& line) {
    const int row = lines_->rowCount();
    lines_->Append(line);
    const std::int64_t width = Widths().Width(line);
    if (widestRow_ < 0 || width > widestWidth_) {
        widestRow_ = row;
        widestWidth_ = width;
        SizeRows();
    }
}

void ListingBox::changeEvent(QEvent* event) {
    QListView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        widths_.reset();
        FindWidestRow();
        SizeRows();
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
    return lines_->Text(row);
}

int ListingBox::SelectedRow() const {
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void ListingBox::WrapToolTips() {
    lines_->wrapTips = true;
}

void ListingBox::ShowMarkMargin() {
    QPixmap none(kMarkSize, kMarkSize);
    none.fill(Qt::transparent);
    lines_->blank = QIcon(none);
    lines_->margin = true;
    setIconSize(QSize(kMarkSize, kMarkSize));
    SizeRows();
}

void ListingBox::SetNotes(std::function<QString(int row)> notes) {
    lines_->notes = std::move(notes);
}

void ListingBox::SetMarks(std::vector<LineMark> marks) {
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
    const QItemSelection selection = selectionModel()->selection();
    std::size_t count = 0;
    for (const QItemSelectionRange& range : selection)
        count += static_cast<std::size_t>(range.bottom() - range.top() + 1);
    std::vector<int> rows;
    rows.reserve(count);
    for (const QItemSelectionRange& range : selection)
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges may come in any order and overlap.
    if (!std::is_sorted(rows.begin(), rows.end())) std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool ListingBox::SeveralSelected() const {
    int first = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (first < 0) first = range.top();
        if (range.top() != first || range.bottom() != first) return true;
    }
    return false;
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
