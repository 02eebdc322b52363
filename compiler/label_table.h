#pragma once
// The labels that pass 1 found, in program and line order.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zunavrex {

struct label {
    std::string name;
    int offset = 0;
};

class LabelTable {
  public:
    void Clear();
    void Add(std::string_view name, int offset);
    const std::vector<label>& Entries() const { return entries_; }
    // The offset of the first entry named exactly `name` (byte for byte, case counts).
    bool Find(std::string_view name, int& offset) const;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<label> entries_;
    // Name -> offset of its first entry, so look-ups stay fast with thousands of labels.
    std::unordered_map<std::string, int, Hash, std::equal_to<>> first_;
};

inline bool FindLabel(const LabelTable& table, std::string_view name, int& offset) {
    return table.Find(name, offset);
}

} // namespace zunavrex
