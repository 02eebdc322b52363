/*
 * Edits a ProgramSet through commands that can be undone and redone, then reports through a
 * callback which row to show. Each command fixes its indexes and the content it must restore when
 * it is constructed, so it has to be built before the edit. Since lines are found by index alone,
 * undo and redo must run in stack order.
 */
#include "ui/undo_commands.h"

#include "ui/ui_texts.h"

#include <algorithm>
#include <utility>

namespace zunavrex {

LineCommand::LineCommand(const QString& text, ProgramSet& programs, int program, ShowLine show)
    : QUndoCommand(text), programs_(programs), program_(program), show_(std::move(show)) {}

// QUndoStack::push() calls redo() at once, and that first call only sets the flag. Later undos and
// redos move the view.
void LineCommand::Show(int row) {
    if (pushed_)
        show_(program_, row);
    else
        pushed_ = true;
}

InsertLineCommand::InsertLineCommand(const QString& text, ProgramSet& programs, int program,
                                     int position, const item& line, ShowLine show)
    : LineCommand(text, programs, program, std::move(show)), line_(line) {
    // Where InsertItem puts it: a position outside the program appends.
    const int count = programs.Count(program);
    // Settled here so that undo deletes the very line redo inserted: with 5 lines, positions -1
    // and 9 both become 5.
    index_ = position < 0 || position > count ? count : position;
}

void InsertLineCommand::redo() {
    programs_.InsertItem(program_, index_, line_);
    Show(index_);
}

// Undoing an insertion at index 0 reports row -1.
void InsertLineCommand::undo() {
    programs_.DeleteItem(program_, index_);
    // The line the insertion followed, selected as it was before.
    Show(index_ - 1);
}

// The line is read before redo removes it; at() throws for an index outside the program.
DeleteLineCommand::DeleteLineCommand(const QString& text, ProgramSet& programs, int program,
                                     int index, ShowLine show)
    : LineCommand(text, programs, program, std::move(show)), index_(index),
      line_(programs.Items(program).at(static_cast<std::size_t>(index))) {}

void DeleteLineCommand::redo() {
    // Deleting index 4 of 5 lines leaves 4, so row 3 is shown; deleting the only line gives -1.
    programs_.DeleteItem(program_, index_);
    // The line that took its place, or the new last line.
    Show(std::min(index_, programs_.Count(program_) - 1));
}

void DeleteLineCommand::undo() {
    programs_.InsertItem(program_, index_, line_);
    Show(index_);
}

ReplaceLineCommand::ReplaceLineCommand(ProgramSet& programs, int program, int index,
                                       const item& line, ShowLine show)
    : LineCommand(ui_texts::ReplacementStep(), programs, program, std::move(show)), index_(index),
      before_(programs.Items(program).at(static_cast<std::size_t>(index))), after_(line) {}

void ReplaceLineCommand::redo() {
    programs_.ReplaceItem(program_, index_, after_);
    Show(index_);
}

void ReplaceLineCommand::undo() {
    programs_.ReplaceItem(program_, index_, before_);
    Show(index_);
}

MoveLineCommand::MoveLineCommand(ProgramSet& programs, int program, int from, int to, ShowLine show)
    : LineCommand(ui_texts::MoveStep(), programs, program, std::move(show)), from_(from), to_(to) {}

void MoveLineCommand::redo() {
    programs_.MoveItem(program_, from_, to_);
    Show(to_);
}

// Swapping the ends reverses the move only because to_ is the line's index after it.
void MoveLineCommand::undo() {
    programs_.MoveItem(program_, to_, from_);
    Show(from_);
}

ReplaceProgramsCommand::ReplaceProgramsCommand(const QString& text, ProgramSet& programs,
                                               ProgramSet after, int program, ShowLine show)
    : LineCommand(text, programs, program, std::move(show)), before_(programs),
      after_(std::move(after)) {}

// Assigns a copy, so after_ is still whole for the next redo. An empty program gives row -1.
void ReplaceProgramsCommand::redo() {
    programs_ = after_;
    Show(programs_.Count(program_) - 1);
}

void ReplaceProgramsCommand::undo() {
    programs_ = before_;
    Show(programs_.Count(program_) - 1);
}

} // namespace zunavrex
