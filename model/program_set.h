#pragma once
// The sixteen programs and the editor state that goes with them.

#include "model/item.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace zunavrex {

inline constexpr int kProgramCount = 16;

class ProgramSet {
  public:
    using Program = std::vector<item>;

    ProgramSet() = default;
    // A copy takes the programs, never the hook below; an assignment keeps this set's hook
    // and calls it first.
    ProgramSet(const ProgramSet& other) : programs_(other.programs_) {}
    ProgramSet(ProgramSet&& other) noexcept : programs_(std::move(other.programs_)) {}
    ProgramSet& operator=(const ProgramSet& other);
    ProgramSet& operator=(ProgramSet&& other);
    ~ProgramSet() = default;

    // Called before every change to this set's programs, so that a thread that reads them
    // meanwhile can be stopped first; empty for none.
    void SetBeforeChange(std::function<void()> hook) { beforeChange_ = std::move(hook); }

    // Places `it` before the item now at `position`; a position at or past the end appends.
    void InsertItem(int program, int position, const item& it);
    // Removes the item at `index`; an index outside the program removes nothing.
    void DeleteItem(int program, int index);
    // Puts `it` in place of the line at `index`, which keeps its `number`; an index outside
    // the program changes nothing and gives false.
    bool ReplaceItem(int program, int index, const item& it);
    // Moves the line at `from` so that it ends up at index `to`, the lines between shifting by
    // one; false, and nothing moved, when either index lies outside the program.
    bool MoveItem(int program, int from, int to);
    // Places `lines` before the item now at `position`, in their order; a position outside the
    // program appends.
    void InsertItems(int program, int position, const std::vector<item>& lines);
    // Removes the items at `rows`, which must be ascending and inside the program, in one pass;
    // returns them in that order.
    std::vector<item> EraseItems(int program, const std::vector<int>& rows);
    // The program's lines become `lines`.
    void Assign(int program, Program lines) { Edit(program) = std::move(lines); }
    void ClearAll();
    // Appends at the end, as the program file reader does.
    void Append(int program, const item& it) { Edit(program).push_back(it); }
    // Makes room for `lines` more lines in one allocation, as the file reader knows its count.
    void Reserve(int program, std::size_t lines) {
        Program& p = Edit(program);
        p.reserve(p.size() + lines);
    }

    int Count(int program) const { return static_cast<int>(programs_.at(program).size()); }
    const Program& Items(int program) const { return programs_.at(program); }
    std::size_t TotalLines() const;

  private:
    // The program about to change, once the hook has been called.
    Program& Edit(int program) {
        Program& p = programs_.at(program);
        if (beforeChange_) beforeChange_();
        return p;
    }

    std::array<Program, kProgramCount> programs_;
    std::function<void()> beforeChange_;
};

// One per process, owned by the application beside its ProgramSet.
struct EditorState {
    int CurrentProgram = 0;
    int NextNumber = 1;
    bool Modified = false;
};

} // namespace zunavrex
