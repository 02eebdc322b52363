#include "label_table.h"

namespace zunavrex {

void LabelTable::Clear() {
    entries_.clear();
    first_.clear();
}

void LabelTable::Add(std::string_view name, int offset) {
    entries_.push_back({std::string(name), offset});
    first_.try_emplace(std::string(name), offset); // a later duplicate keeps the first offset
}

bool LabelTable::Find(std::string_view name, int& offset) const {
    const auto found = first_.find(name);
    if (found == first_.end()) return false;
    offset = found->second;
    return true;
}

} // namespace zunavrex
