// The main window's editing of the listing: ">>" and "<<", a line replaced in place, moved,
// cut, copied and pasted. Each change is one step of the session's history.

#include "model/line_panel.h"
#include "model/texts.h"
#include "ui/line_clipboard.h"
#include "ui/listing_box.h"
#include "ui/main_window.h"
#include "ui/text_edge.h"
#include "ui/ui_texts.h"
#include "ui/undo_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <variant>

namespace zunavrex {

// Turns the editing commands into undo commands pushed on the session. Insertion and replacement
// build their line from the panel through ReadPanel and BuildLine, while pasting takes it from the
// clipboard. A new line goes after the selected row, or to position 0 when the selected row is -1.
// After a push the listing is refreshed, and where the selection should stay on the affected line,
// that row is selected again. The listing can also hold report lines after the program's own, so
// rows are compared with Count before a line is changed or copied.
void TForm1::Button1Click() {
    const std::variant<item, UserMessage> line =
        BuildLine(ReadPanel(), session_.State().NextNumber);
    if (const auto* refusal = std::get_if<UserMessage>(&line)) {
        ShowMessage(*refusal);
        return;
    }
    const int position = ListBox1->SelectedRow() + 1;
    session_.Push(new InsertLineCommand(ui_texts::InsertionStep(), session_.Programs(),
                                        CurrentProgram(), position, std::get<item>(line),
                                        LineShower()));
    // Advanced only once a line has gone in, so a refused entry uses up no number.
    session_.State().NextNumber += 1;
    RefreshListing();
    // The new line, so that a further insertion follows it.
    ListBox1->SelectRow(position);
}

void TForm1::Button2Click() {
    const int selected = ListBox1->SelectedRow();
    if (selected < 0) {
        ShowMessage(NoLineSelectedMessage());
        return;
    }
    if (selected < session_.Programs().Count(CurrentProgram())) {
        session_.Push(new DeleteLineCommand(ui_texts::DeletionStep(), session_.Programs(),
                                            CurrentProgram(), selected, LineShower()));
    } else {
        // A report line of the compiler was selected: nothing is removed, and yet Modified.
        session_.MarkModified();
    }
    RefreshListing();
}

int TForm1::SelectedProgramLine() const {
    const int row = ListBox1->SelectedRow();
    // Gives -1 both for no selection and for a report line. With five program lines, row 4 is
    // returned as it is and row 5 becomes -1.
    return row < session_.Programs().Count(CurrentProgram()) ? row : -1;
}

std::function<void(int, int)> TForm1::LineShower() {
    // The function holds this, so a command that keeps it may call it only while the window
    // exists.
    return [this](int program, int row) { ShowLine(program, row); };
}

void TForm1::ReplaceLineClick() {
    // The panel is checked before the selection, so a refused entry is reported first even when no
    // line is selected.
    const std::variant<item, UserMessage> line =
        BuildLine(ReadPanel(), session_.State().NextNumber);
    if (const auto* refusal = std::get_if<UserMessage>(&line)) {
        ShowMessage(*refusal);
        return;
    }
    const int row = SelectedProgramLine();
    if (row < 0) {
        ShowMessage(NoLineToReplaceMessage());
        return;
    }
    session_.Push(new ReplaceLineCommand(session_.Programs(), CurrentProgram(), row,
                                         std::get<item>(line), LineShower()));
    RefreshListing();
    // The refresh does not keep the selection on this row, so it is chosen again.
    ListBox1->SelectRow(row);
}

void TForm1::MoveLineUpClick() {
    MoveSelectedLine(-1);
}

void TForm1::MoveLineDownClick() {
    MoveSelectedLine(1);
}

void TForm1::MoveSelectedLine(int delta) {
    const int row = SelectedProgramLine();
    const int to = row + delta;
    // row needs its own test: with no line selected it is -1, and a delta of 1 would give 0, which
    // looks like a valid target. A move past either end does nothing and adds no step to the
    // history.
    if (row < 0 || to < 0 || to >= session_.Programs().Count(CurrentProgram())) return;
    session_.Push(
        new MoveLineCommand(session_.Programs(), CurrentProgram(), row, to, LineShower()));
    RefreshListing();
    // The selection follows the line, so repeated moves carry the same one along.
    ListBox1->SelectRow(to);
}

void TForm1::CopyLineClick() {
    const int row = SelectedProgramLine();
    if (row < 0) return;
    const item& line =
        session_.Programs().Items(CurrentProgram()).at(static_cast<std::size_t>(row));
    // The clipboard takes ownership of the data, so release must give it up here; otherwise it
    // would be deleted twice.
    QGuiApplication::clipboard()->setMimeData(LineMimeData(line, ListBox1->Line(row)).release());
}

void TForm1::CutLineClick() {
    const int row = SelectedProgramLine();
    if (row < 0) return;
    // Must come before the deletion, while the selected row still holds the line to copy.
    CopyLineClick();
    session_.Push(new DeleteLineCommand(ui_texts::DeletionStep(), session_.Programs(),
                                        CurrentProgram(), row, LineShower()));
    // As "<<" leaves it: the last line selected.
    RefreshListing();
}

void TForm1::PasteLineClick() {
    std::optional<item> line = LineFromMimeData(QGuiApplication::clipboard()->mimeData());
    // Without a readable line on the clipboard the command ends with no message and no history
    // step.
    if (!line) return;
    // Numbered as ">>" numbers a new line.
    line->number = session_.State().NextNumber;
    const int position = ListBox1->SelectedRow() + 1;
    session_.Push(new InsertLineCommand(ui_texts::PasteStep(), session_.Programs(),
                                        CurrentProgram(), position, *line, LineShower()));
    session_.State().NextNumber += 1;
    RefreshListing();
    ListBox1->SelectRow(position);
}

} // namespace zunavrex
