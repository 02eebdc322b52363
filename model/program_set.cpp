#include "program_set.h"

namespace zunavrex {

void ProgramSet::InsertItem(int program, int position, const item& it) {
    Program& p = programs_.at(program);
    if (position < 0 || static_cast<std::size_t>(position) >= p.size())
        p.push_back(it);
    else
        p.insert(p.begin() + position, it);
}

void ProgramSet::DeleteItem(int program, int index) {
    Program& p = programs_.at(program);
    if (index >= 0 && static_cast<std::size_t>(index) < p.size()) p.erase(p.begin() + index);
}

void ProgramSet::ClearAll() {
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
