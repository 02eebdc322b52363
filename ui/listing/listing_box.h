#pragma once
// The editor's listings: a list view over a program's lines or a plain list of strings, with
// single selection (the main window's takes an extended one: a block of lines, from an anchor,
// with Shift and Ctrl) and rows all 13 pixels high, as the windows are laid out. A program's
// texts are made only for the rows the view shows, so that showing a long program again after a
// change costs one model reset and a comparison with the lines it held before. Every line can be
// read whole: the rows are as wide as the widest line, with a horizontal scroll bar when that is
// wider than the box, and each line's text is its tool tip.

#include "model/item.h"

#include <QListView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zunavrex {

class LineWidths;

// What the margin beside a line shows: the worst of its findings (information is not marked)
// and a breakpoint.
struct LineMark {
    enum class Finding : std::uint8_t { None, Warning, Error };
    Finding finding = Finding::None;
    bool breakpoint = false;

    bool Shows() const { return finding != Finding::None || breakpoint; }
};

class ListingBox final : public QListView {
    Q_OBJECT

  public:
    ListingBox(QWidget* parent, const char* name);
    ~ListingBox() override;

    // Replaces every line. Nothing is selected afterwards, and the change sends no selection
    // signal of its own.
    void SetLines(const QStringList& lines);
    // The same with the texts ShownCp1252(ListingLine(n, line)) of `lines`, made when they are
    // read. `lines` must outlive the box, and be shown again after every change to it.
    void SetProgram(const std::vector<item>& lines);
    // One more line at the end; the selection and the other lines stay as they are.
    void AppendLine(const QString& line);

    int Count() const;
    // The text of `row`, empty outside the listing.
    QString Line(int row) const;
    // The first selected line, -1 when no line is selected.
    int SelectedRow() const;
    // The current line (the focus) while any line is selected, else -1.
    int CurrentRow() const;
    // Every selected line, ascending.
    std::vector<int> SelectedRows() const;
    // True when more than one line is selected.
    bool SeveralSelected() const;
    // Selects `row` alone, makes it current and scrolls it into view; a row outside the
    // listing selects nothing.
    void SelectRow(int row);
    // Selects rows `first` to `last` (inside the listing), `current` the current one.
    void SelectRange(int first, int last, int current);

    // A margin before every line for its mark; off until this is called.
    void ShowMarkMargin();
    // The marks, one a row from the first; rows past them show none.
    void SetMarks(std::vector<LineMark> marks);
    // The mark `row` shows, null for none.
    const LineMark* Mark(int row) const;
    // What a row's findings say, one a line, read when the row's tool tip or description is
    // asked for: it follows the row's text in its tool tip, and is its accessible description.
    void SetNotes(std::function<QString(int row)> notes);

    // Tool tips as wrapped paragraphs, so that a long line reads whole in a tip of the screen's
    // width; off until this is called.
    void WrapToolTips();

    // The row whose text is the widest in the view's font, -1 when the listing is empty.
    int WidestRow() const { return widestRow_; }

  signals:
    // A line double-clicked, or Enter pressed on the current line.
    void LineChosen(int row);
    // Delete pressed in the listing.
    void DeletePressed();
    // A click in the mark margin beside `row` (the selection stays as it was).
    void MarginClicked(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A click below the last line never changes the selection, and a Ctrl+click or Ctrl+Space
    // takes a line out of it only while another stays selected: only the commands that
    // replace the lines leave the list without a selected line.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

  private:
    LineWidths& Widths();
    void FindWidestRow();
    void SizeRows();

    std::unique_ptr<LineWidths> widths_; // for the current font

    class Model;
    Model* lines_;
    int widestRow_ = -1;
    std::int64_t widestWidth_ = 0; // in 1/64 pixel
};

} // namespace zunavrex
