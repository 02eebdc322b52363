#include "label_table.h"

#include <cstring>

namespace zunavrex {

namespace {

std::uint64_t Load64(const char* p) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, 8);
    return w;
}

std::uint64_t Load32(const char* p) {
    std::uint32_t w = 0;
    std::memcpy(&w, p, 4);
    return w;
}

// A quick 32-bit hash of a name of any length: eight bytes at a time, the last word loaded
// overlapping the one before, each word multiplied on its own so the products do not wait
// for each other.
std::uint32_t HashName(std::string_view name) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t h = n * 0xC2B2AE3D27D4EB4FULL;
    const auto mix = [&h](std::uint64_t word) { h = ((h << 23) | (h >> 41)) ^ (word * kMul); };
    if (n >= 8) {
        std::size_t i = 0;
        for (; i + 8 < n; i += 8)
            mix(Load64(p + i) + i);
        mix(Load64(p + n - 8) ^ 0xFF51AFD7ED558CCDULL);
    } else if (n >= 4) {
        mix(Load32(p) << 32 | Load32(p + n - 4));
    } else if (n > 0) {
        mix(std::uint64_t{static_cast<unsigned char>(p[0])} << 16 |
            std::uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
            static_cast<unsigned char>(p[n - 1]));
    }
    h ^= h >> 32;
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

} // namespace

void LabelTable::Clear() {
    entries_.clear();
    slots_.assign(slots_.size(), Slot{});
    names_.clear();
    used_ = 0;
}

bool LabelTable::Holds(const Slot& slot, std::string_view name) const {
    std::uint32_t length = 0;
    std::memcpy(&length, names_.data() + slot.name, sizeof length);
    return length == name.size() &&
           std::memcmp(names_.data() + slot.name + sizeof length, name.data(), name.size()) == 0;
}

std::size_t LabelTable::SlotOf(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.entry == 0 || (s.hash == hash && Holds(s, name))) return i;
    }
}

void LabelTable::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
        if (s.entry == 0) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].entry != 0)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void LabelTable::Add(std::string_view name, int offset) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    const std::uint32_t hash = HashName(name);
    Slot& slot = slots_[SlotOf(name, hash)];
    entries_.push_back({std::string(name), offset});
    if (slot.entry != 0) return; // a later duplicate: the first definition keeps the slot
    const auto length = static_cast<std::uint32_t>(name.size());
    slot = {hash, static_cast<std::uint32_t>(entries_.size()), offset,
            static_cast<std::uint32_t>(names_.size())};
    names_.append(reinterpret_cast<const char*>(&length), sizeof length);
    names_.append(name);
    ++used_;
}

bool LabelTable::Find(std::string_view name, int& offset) const {
    if (slots_.empty()) return false;
    const Slot& s = slots_[SlotOf(name, HashName(name))];
    if (s.entry == 0) return false;
    offset = s.offset;
    return true;
}

} // namespace zunavrex
