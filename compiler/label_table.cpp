/*
 * Keeps labels and their offsets in an open-addressed hash table over one shared string of names.
 * Add records every definition in entries_, but only the first of each name gets a key and a slot,
 * so Entries also lists the duplicates. A slot holds a one-based position in keys_, and 0 marks it
 * empty.
 */
#include "compiler/label_table.h"

#include <algorithm>

namespace zunavrex {

LabelKey LabelKey::Of(std::string_view name) {
    // Whole words loaded from the name, the last one ending at its last byte and shifted into
    // place, so that no word is read back from bytes stored one by one.
    LabelKey key;
    const char* p = name.data();
    const std::size_t n = std::min(name.size(), kWordBytes);
    for (std::size_t w = 0; 8 * w < n; ++w) {
        std::uint64_t word = 0;
        const std::size_t left = n - 8 * w;
        if (left >= 8) {
            std::memcpy(&word, p + 8 * w, 8);
        } else if (n >= 8) {
            // Loads the last eight bytes, which overlap the word before, and shifts the repeated
            // ones out: with n = 11 the load covers bytes 3 to 10, and the shift by 40 bits leaves
            // bytes 8 to 10.
            std::memcpy(&word, p + n - 8, 8);
            if constexpr (std::endian::native == std::endian::little)
                word >>= 8 * (8 - left);
            else
                word <<= 8 * (8 - left);
        } else {
            // A name this short is copied bytewise, as a whole-word load would read past its end.
            for (std::size_t i = 0; i < left; ++i)
                reinterpret_cast<unsigned char*>(&word)[i] = static_cast<unsigned char>(p[i]);
        }
        key.words[w] = word;
    }
    key.length = static_cast<std::uint32_t>(name.size());
    key.name = name;
    return key;
}

void LabelTable::Clear() {
    entries_.clear();
    keys_.clear();
    std::fill(slots_.begin(), slots_.end(), Slot{});
    names_.clear();
}

void LabelTable::Reserve(std::size_t labels) {
    entries_.reserve(labels);
    keys_.reserve(labels);
    names_.reserve(labels * kMaxLabelLength);
    std::size_t slots = std::max<std::size_t>(slots_.size(), kFirstSlots);
    while (slots < 2 * labels)
        slots *= 2;
    if (slots != slots_.size()) Grow(slots);
}

void LabelTable::Grow(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    // The mask stands in for a modulo only while size is a power of two, which doubling preserves.
    const std::size_t mask = size - 1;
    // The stored hashes are enough to place the slots again: the keys are distinct, so no names
    // are compared.
    for (const Slot& s : old) {
        if (s.first == 0) continue;
        std::size_t i = s.hash & mask;
        while (slots_[i].first != 0)
            i = (i + 1) & mask;
        slots_[i] = s;
    }
}

void LabelTable::Add(const LabelKey& key, int offset) {
    // Growing before the probe keeps at least half the slots empty, so the search below ends; with
    // 16 slots, the ninth key doubles them.
    if (2 * (keys_.size() + 1) > slots_.size())
        Grow(slots_.empty() ? kFirstSlots : 2 * slots_.size());
    const auto name = static_cast<std::uint32_t>(names_.size());
    names_.append(key.name);
    entries_.push_back({name, key.length, offset});
    const std::uint32_t hash = key.Hash();
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (; slots_[i].first != 0; i = (i + 1) & mask)
        if (slots_[i].hash == hash && Holds(slots_[i], key))
            return; // a later duplicate: the first definition keeps the slot
    keys_.push_back({key.words, key.length, name, offset});
    slots_[i] = {hash, static_cast<std::uint32_t>(keys_.size())};
}

std::vector<label> LabelTable::Entries() const {
    std::vector<label> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back({names_.substr(e.name, e.length), e.offset});
    return out;
}

} // namespace zunavrex
