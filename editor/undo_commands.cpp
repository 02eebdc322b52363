/*
 * Applies and reverts edits to a ProgramSet that every command holds by reference. The
 * constructors settle positions and copy the old content they need before anything changes, so a
 * command must be built from the state its first redo will meet. Each undo relies on the programs
 * being exactly as its redo left them, an order QUndoStack keeps. Single-line commands and the
 * whole-set replacement pass one row to LineCommand::Show, while BlockCommand keeps its own flag
 * and passes a list of rows.
 */
#include "editor/undo_commands.h"

#include "editor/editor_texts.h"

#include <algorithm>
#include <utility>

namespace zunavrex {

LineCommand::LineCommand(const QString& text, ProgramSet& programs, int program, ShowLine show)
    : QUndoCommand(text), programs_(programs), program_(program), show_(std::move(show)) {}

// The first call only sets the flag. It comes from redo, since QUndoStack::push runs redo before
// any undo can happen.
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
    // Resolved once so that undo deletes the very row redo filled: in a program of 5 lines, -1 and
    // 9 both become 5.
    index_ = position < 0 || position > count ? count : position;
}

void InsertLineCommand::redo() {
    programs_.InsertItem(program_, index_, line_);
    Show(index_);
}

void InsertLineCommand::undo() {
    programs_.DeleteItem(program_, index_);
    // The line the insertion followed, selected as it was before.
    Show(index_ - 1);
}

DeleteLineCommand::DeleteLineCommand(const QString& text, ProgramSet& programs, int program,
                                     int index, ShowLine show)
    : LineCommand(text, programs, program, std::move(show)), index_(index),
      line_(programs.Items(program).at(static_cast<std::size_t>(index))) {}

// Deleting a program's only line gives min(0, -1), so row -1 is passed and nothing is selected.
void DeleteLineCommand::redo() {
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
    : LineCommand(editor_texts::ReplacementStep(), programs, program, std::move(show)),
      index_(index), before_(programs.Items(program).at(static_cast<std::size_t>(index))),
      after_(line) {}

void ReplaceLineCommand::redo() {
    programs_.ReplaceItem(program_, index_, after_);
    Show(index_);
}

void ReplaceLineCommand::undo() {
    programs_.ReplaceItem(program_, index_, before_);
    Show(index_);
}

MoveLineCommand::MoveLineCommand(ProgramSet& programs, int program, int from, int to, ShowLine show)
    : LineCommand(editor_texts::MoveStep(), programs, program, std::move(show)), from_(from),
      to_(to) {}

void MoveLineCommand::redo() {
    programs_.MoveItem(program_, from_, to_);
    Show(to_);
}

// Swapping the indexes reverts the move because `to_` is the row where the line ends up, not a gap
// counted before its removal.
void MoveLineCommand::undo() {
    programs_.MoveItem(program_, to_, from_);
    Show(from_);
}

ReplaceProgramsCommand::ReplaceProgramsCommand(const QString& text, ProgramSet& programs,
                                               ProgramSet after, int program, ShowLine show)
    : LineCommand(text, programs, program, std::move(show)), before_(programs),
      after_(std::move(after)) {}

// Assigned by copy, not moved, because a later redo needs `after_` intact.
void ReplaceProgramsCommand::redo() {
    programs_ = after_;
    Show(programs_.Count(program_) - 1);
}

void ReplaceProgramsCommand::undo() {
    programs_ = before_;
    Show(programs_.Count(program_) - 1);
}

BlockCommand::BlockCommand(const QString& text, ProgramSet& programs, int program,
                           std::vector<int> removed, int position, std::vector<item> inserted,
                           ShowRows show)
    : QUndoCommand(text), programs_(programs), program_(program), removedRows_(std::move(removed)),
      inserted_(std::move(inserted)), show_(std::move(show)) {
    // The position counts rows left after the removal: with 6 lines and rows 1 and 2 removed, old
    // row 5 is position 3, and anything above 4 becomes 4.
    const int remaining = programs.Count(program) - static_cast<int>(removedRows_.size());
    position_ = position < 0 || position > remaining ? remaining : position;
}

void BlockCommand::redo() {
    // Erasing comes first because `position_` is a row of the shortened program.
    removedLines_ = programs_.EraseItems(program_, removedRows_);
    programs_.InsertItems(program_, position_, inserted_);
    if (!pushed_) {
        pushed_ = true;
        return;
    }
    const int count = static_cast<int>(inserted_.size());
    if (count > 0) {
        std::vector<int> rows(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            rows[static_cast<std::size_t>(i)] = position_ + i;
        show_(program_, rows, position_);
    } else {
        const int row = std::min(removedRows_.front(), programs_.Count(program_) - 1);
        show_(program_, {row}, row);
    }
}

void BlockCommand::undo() {
    ProgramSet::Program lines = programs_.Items(program_);
    lines.erase(lines.begin() + position_,
                lines.begin() + position_ + static_cast<std::ptrdiff_t>(inserted_.size()));
    // The removed lines back at their rows, ascending, so that each lands where it was.
    ProgramSet::Program restored;
    restored.reserve(lines.size() + removedLines_.size());
    std::size_t kept = 0;
    // With A B C D E and rows 1 and 3 removed, `lines` is A C E: A is copied, B put at 1, C
    // copied, D put at 3, and E follows after the loop. Rows out of ascending order would land too
    // late.
    for (std::size_t i = 0; i < removedRows_.size(); ++i) {
        const auto row = static_cast<std::size_t>(removedRows_[i]);
        while (restored.size() < row)
            restored.push_back(lines[kept++]);
        restored.push_back(removedLines_[i]);
    }
    restored.insert(restored.end(), lines.begin() + static_cast<std::ptrdiff_t>(kept), lines.end());
    programs_.Assign(program_, std::move(restored));
    if (!removedRows_.empty())
        show_(program_, removedRows_, removedRows_.front());
    else
        show_(program_, {position_ - 1}, position_ - 1);
}

} // namespace zunavrex
