#pragma once
// Every change to the programs as one step of the editor's history (a QUndoStack). A command
// changes the programs on its first redo, when it is pushed, and leaves showing the result to
// the handler that pushed it, which keeps the selection its command has always left. Each later
// undo or redo shows the program it changed with the line it touched selected.

#include "model/program_set.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <vector>

namespace zunavrex {

// Shows `program` in the listing with line `row` selected (a row outside selects nothing).
using ShowLine = std::function<void(int program, int row)>;

class LineCommand : public QUndoCommand {
  protected:
    LineCommand(const QString& text, ProgramSet& programs, int program, ShowLine show);
    // Shows the program and the row, except on the first redo.
    void Show(int row);

    ProgramSet& programs_;
    const int program_;

  private:
    ShowLine show_;
    bool pushed_ = false;
};

// Shows `program` with the lines `rows` (ascending) selected, `current` the current one.
using ShowRows = std::function<void(int program, const std::vector<int>& rows, int current)>;

// A change of several lines at once: the lines at `removed` (ascending, inside the program)
// taken out, then `inserted` placed at `position` in what remains (past the end appends). A
// delete or a cut only removes, a paste or a duplicate only inserts, a move does both with the
// same lines. After a redo the inserted lines are selected (else the line that took the first
// removed one's place); after an undo the removed lines (else the line before the insertion).
class BlockCommand final : public QUndoCommand {
  public:
    BlockCommand(const QString& text, ProgramSet& programs, int program, std::vector<int> removed,
                 int position, std::vector<item> inserted, ShowRows show);
    void redo() override;
    void undo() override;
    // Where the inserted lines start once applied.
    int Position() const { return position_; }

  private:
    ProgramSet& programs_;
    const int program_;
    std::vector<int> removedRows_;
    std::vector<item> removedLines_;
    int position_;
    std::vector<item> inserted_;
    ShowRows show_;
    bool pushed_ = false;
};

// A line inserted at `position` (past the end appends), by ">>" or a paste.
class InsertLineCommand final : public LineCommand {
  public:
    InsertLineCommand(const QString& text, ProgramSet& programs, int program, int position,
                      const item& line, ShowLine show);
    void redo() override;
    void undo() override;
    int Index() const { return index_; }

  private:
    int index_;
    item line_;
};

class DeleteLineCommand final : public LineCommand {
  public:
    // `index` must lie inside the program.
    DeleteLineCommand(const QString& text, ProgramSet& programs, int program, int index,
                      ShowLine show);
    void redo() override;
    void undo() override;

  private:
    int index_;
    item line_;
};

// The line at `index` takes `line`'s fields and keeps its number.
class ReplaceLineCommand final : public LineCommand {
  public:
    ReplaceLineCommand(ProgramSet& programs, int program, int index, const item& line,
                       ShowLine show);
    void redo() override;
    void undo() override;

  private:
    int index_;
    item before_;
    item after_;
};

// Both indexes must lie inside the program.
class MoveLineCommand final : public LineCommand {
  public:
    MoveLineCommand(ProgramSet& programs, int program, int from, int to, ShowLine show);
    void redo() override;
    void undo() override;

  private:
    int from_;
    int to_;
};

// All sixteen programs replaced at once, as an import does; `program` is the one shown.
class ReplaceProgramsCommand : public LineCommand {
  public:
    ReplaceProgramsCommand(const QString& text, ProgramSet& programs, ProgramSet after, int program,
                           ShowLine show);
    void redo() override;
    void undo() override;

  private:
    ProgramSet before_;
    ProgramSet after_;
};

} // namespace zunavrex
