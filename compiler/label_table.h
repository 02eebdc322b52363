#pragma once
// The labels that pass 1 found, in program and line order.

#include <cstdint>
#include <string>
#include <string_view>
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
    // An index over the entries, so look-ups stay fast with thousands of labels: open
    // addressing with linear probing, at most half full. A slot holds the name's hash, 1 + the
    // index of the first entry with that name (0 for a free slot), that entry's offset and
    // where its name lies in `names_`, which keeps the first definitions' names back to back
    // (each after its length); a look-up thus reads a small slot and a compact pool, never the
    // entries. A later duplicate gets no slot, so a look-up always lands on the first
    // definition.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t entry = 0;
        std::int32_t offset = 0;
        std::uint32_t name = 0; // position of the name's length in names_
    };
    bool Holds(const Slot& slot, std::string_view name) const;
    // The slot that holds `name`, or the free slot where it would go.
    std::size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Grow();

    std::vector<label> entries_;
    std::vector<Slot> slots_; // size is zero or a power of two
    std::string names_;
    std::size_t used_ = 0;
};

inline bool FindLabel(const LabelTable& table, std::string_view name, int& offset) {
    return table.Find(name, offset);
}

} // namespace zunavrex
