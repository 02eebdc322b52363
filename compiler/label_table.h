#pragma once
// The labels that pass 1 found, in program and line order.

#include "model/item.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace zunavrex {

struct label {
    std::string name;
    int offset = 0;
};

// A label name as the index compares it: its first 48 bytes as six words with zeros after the
// name, and its length. Made straight from a line's 41-byte label field, so a look-up neither
// measures the name with a call nor compares it byte by byte.
struct LabelKey {
    static constexpr std::size_t kWordBytes = 48;
    // Most names are no longer: the look-up takes the words past it only for longer names.
    static constexpr std::size_t kShortBytes = 24;
    std::array<std::uint64_t, kWordBytes / 8> words{};
    std::uint32_t length = 0;
    std::string_view name; // the whole name, for the bytes past the words

    static LabelKey Of(std::string_view name);
    // The label of a line: its field up to the first NUL, all 41 bytes without one.
    static LabelKey Of(const item& line) { return OfField(line.labelText.data()); }
    // The same from the 41 bytes of a label field.
    static LabelKey OfField(const char* field) {
        // Word by word from the field, never through a copy in memory: a word loaded from
        // bytes just stored in pieces would wait for them. The name mostly ends within the
        // first kShortBytes bytes, and the words after those are then left zero unread.
        constexpr std::size_t kShort = kShortBytes / 8;
        LabelKey key;
        for (std::size_t w = 0; w < kShort; ++w)
            std::memcpy(&key.words[w], field + 8 * w, 8);
        std::size_t length = FirstZeroByte(key.words, 0, kShort);
        std::size_t loaded = kShort;
        if (length == kNoZero) {
            for (std::size_t w = kShort; w < 5; ++w)
                std::memcpy(&key.words[w], field + 8 * w, 8);
            // The field's 41st byte: the last word's other seven bytes are zero, so a zero is
            // always found by then.
            key.words[5] = static_cast<unsigned char>(field[40]);
            length = FirstZeroByte(key.words, kShort, key.words.size());
            loaded = key.words.size();
        }
        key.length = static_cast<std::uint32_t>(length);
        key.ClearPastLength(loaded);
        key.name = std::string_view(field, length);
        return key;
    }
    std::uint32_t Hash() const {
        constexpr std::uint64_t kMul[6] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL,
                                           0x165667B19E3779F9ULL, 0xD6E8FEB86659FD93ULL,
                                           0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL};
        // Words past the length are zero and add nothing: a short name takes its first three
        // only.
        static_assert(kShortBytes == 24);
        std::uint64_t a = length + words[0] * kMul[0] + words[2] * kMul[2];
        std::uint64_t b = words[1] * kMul[1];
        if (length > kShortBytes) {
            b += words[3] * kMul[3];
            a += words[4] * kMul[4];
            b += words[5] * kMul[5];
        }
        std::uint64_t h = a ^ ((b << 27) | (b >> 37));
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 33;
        return static_cast<std::uint32_t>(h);
    }

  private:
    // The index of the first byte, in memory order, whose top bit is set in `bits`.
    static std::size_t FirstByte(std::uint64_t bits) {
        if constexpr (std::endian::native == std::endian::little)
            return static_cast<std::size_t>(std::countr_zero(bits)) / 8;
        else
            return static_cast<std::size_t>(std::countl_zero(bits)) / 8;
    }
    static constexpr std::size_t kNoZero = ~std::size_t{0};
    // The index of the first zero byte in words [from, to), kNoZero without one.
    static std::size_t FirstZeroByte(const std::array<std::uint64_t, kWordBytes / 8>& words,
                                     std::size_t from, std::size_t to) {
        std::size_t at = kNoZero;
        for (std::size_t w = to; w-- > from;) {
            const std::uint64_t x = words[w];
            const std::uint64_t zeros = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
            if (zeros != 0) at = 8 * w + FirstByte(zeros);
        }
        return at;
    }
    // Zeros in place of the field's bytes after the name, in the first `loaded` words (the
    // others are zero).
    void ClearPastLength(std::size_t loaded) {
        for (std::size_t w = 0; w < loaded; ++w) {
            const std::size_t kept = length > 8 * w ? length - 8 * w : 0;
            if (kept >= 8) continue;
            const std::uint64_t all = ~std::uint64_t{0};
            const std::uint64_t mask = kept == 0 ? 0
                                       : std::endian::native == std::endian::little
                                           ? all >> (64 - 8 * kept)
                                           : all << (64 - 8 * kept);
            words[w] &= mask;
        }
    }
};

class LabelTable {
  public:
    void Clear();
    // Room for up to `labels` entries with names from label fields, taken at once: the
    // storage is only touched as entries come, and the index is sized for that many names, so
    // that adding them never rebuilds it.
    void Reserve(std::size_t labels);
    void Add(std::string_view name, int offset) { Add(LabelKey::Of(name), offset); }
    void Add(const LabelKey& key, int offset);
    // The labels in the order they were added; built on each call.
    std::vector<label> Entries() const;
    std::size_t Size() const { return entries_.size(); }
    // The offset of the first entry named exactly `name` (byte for byte, case counts).
    bool Find(std::string_view name, int& offset) const { return Find(LabelKey::Of(name), offset); }
    bool Find(const LabelKey& key, int& offset) const {
        if (slots_.empty()) return false;
        const std::uint32_t hash = key.Hash();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.first == 0) return false;
            if (s.hash == hash && Holds(s, key)) {
                offset = keys_[s.first - 1].offset;
                return true;
            }
        }
    }

  private:
    // The index: open addressing with linear probing, at most half full. A slot holds the
    // name's hash and 1 + the index of the first entry with that name in `keys_` (0 for a free
    // slot); a later duplicate gets no slot, so a look-up always lands on the first definition.
    // Slots are small so that the index stays in the nearest cache; a key takes one cache line.
    // Every entry's name lies in `names_`, back to back.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t first = 0;
    };
    struct Entry {
        std::uint32_t name = 0; // position in names_
        std::uint32_t length = 0;
        std::int32_t offset = 0;
    };
    // A first definition's name as the index compares it, and its offset.
    struct alignas(64) Key {
        std::array<std::uint64_t, LabelKey::kWordBytes / 8> words;
        std::uint32_t length;
        std::uint32_t name; // position of the whole name in names_
        std::int32_t offset;
    };
    bool Holds(const Slot& s, const LabelKey& key) const {
        const Key& k = keys_[s.first - 1];
        // Past its length a key's words are zero, so that a short name compares in its first
        // words only.
        std::uint64_t differ = k.length ^ key.length;
        for (std::size_t w = 0; w < LabelKey::kShortBytes / 8; ++w)
            differ |= k.words[w] ^ key.words[w];
        if (key.length > LabelKey::kShortBytes) {
            for (std::size_t w = LabelKey::kShortBytes / 8; w < key.words.size(); ++w)
                differ |= k.words[w] ^ key.words[w];
        }
        if (differ != 0) return false;
        return key.length <= LabelKey::kWordBytes ||
               std::string_view(names_).substr(k.name, key.length) == key.name;
    }
    void Grow(std::size_t slots);
    static constexpr std::size_t kFirstSlots = 64;

    std::vector<Entry> entries_;
    std::vector<Key> keys_;   // one per distinct name, in order of first definition
    std::vector<Slot> slots_; // size is zero or a power of two
    std::string names_;
};

} // namespace zunavrex
