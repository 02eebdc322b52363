/*
 * Edits the program vectors in place, with one hook run ahead of the change. The line-editing
 * methods reach their vector through Edit, whose at() throws std::out_of_range for a bad program
 * number before the hook runs. Assignment and ClearAll work on the whole array and call the hook
 * themselves. As the hook comes before the index checks, it also runs when an edit then changes
 * nothing.
 */
#include "model/program_set.h"

#include <algorithm>

namespace zunavrex {

ProgramSet& ProgramSet::operator=(const ProgramSet& other) {
    if (this != &other) {
        if (beforeChange_) beforeChange_();
        programs_ = other.programs_;
    }
    return *this;
}

ProgramSet& ProgramSet::operator=(ProgramSet&& other) {
    if (this != &other) {
        if (beforeChange_) beforeChange_();
        programs_ = std::move(other.programs_);
    }
    return *this;
}

void ProgramSet::InsertItem(int program, int position, const item& it) {
    Program& p = Edit(program);
    // A negative position appends too, like one past the end.
    if (position < 0 || static_cast<std::size_t>(position) >= p.size())
        p.push_back(it);
    else
        p.insert(p.begin() + position, it);
}

void ProgramSet::DeleteItem(int program, int index) {
    Program& p = Edit(program);
    if (index >= 0 && static_cast<std::size_t>(index) < p.size()) p.erase(p.begin() + index);
}

bool ProgramSet::ReplaceItem(int program, int index, const item& it) {
    Program& p = Edit(program);
    if (index < 0 || static_cast<std::size_t>(index) >= p.size()) return false;
    item& line = p[static_cast<std::size_t>(index)];
    // Saved first because the assignment below overwrites the whole line, `number` included.
    const std::int32_t number = line.number;
    line = it;
    line.number = number;
    return true;
}

bool ProgramSet::MoveItem(int program, int from, int to) {
    Program& p = Edit(program);
    const auto inside = [&p](int i) { return i >= 0 && static_cast<std::size_t>(i) < p.size(); };
    if (!inside(from) || !inside(to)) return false;
    const auto first = p.begin();
    // With A B C D, a move from 1 to 3 gives A C D B, and one from 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    return true;
}

void ProgramSet::InsertItems(int program, int position, const std::vector<item>& lines) {
    Program& p = Edit(program);
    const auto at = position < 0 || static_cast<std::size_t>(position) > p.size()
                        ? p.end()
                        : p.begin() + position;
    p.insert(at, lines.begin(), lines.end());
}

std::vector<item> ProgramSet::EraseItems(int program, const std::vector<int>& rows) {
    Program& p = Edit(program);
    std::vector<item> removed;
    removed.reserve(rows.size());
    std::size_t next = 0; // in `rows`
    std::size_t kept = 0;
    // Compacts in place: `kept` never passes `i`, so no unread line is overwritten. Rows {1, 3} of
    // A B C D E return B D and leave A C E. `next` waits for one row at a time, hence the
    // ascending order.
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (next < rows.size() && static_cast<std::size_t>(rows[next]) == i) {
            removed.push_back(p[i]);
            ++next;
        } else {
            p[kept++] = p[i];
        }
    }
    p.resize(kept);
    return removed;
}

void ProgramSet::ClearAll() {
    if (beforeChange_) beforeChange_();
    for (Program& p : programs_)
        p.clear();
}

std::size_t ProgramSet::TotalLines() const {
    std::size_t n = 0;
    for (const Program& p : programs_)
        n += p.size();
    return n;
}

} // namespace zunavrex
