#include "ui/listing/line_widths.h"

#include "editor/text_edge.h"
#include "model/texts.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

namespace zunavrex {

namespace {

// A line's description reads every field but its number, which only tells lines apart; two
// lines that differ in nothing else have the same text after "ligne:N ->".
static_assert(sizeof(item) == kItemBytes && std::has_unique_object_representations_v<item>);

// The first word of a line without its number, which fills bytes 4 to 7.
static_assert(offsetof(item, number) == 4 && sizeof(item::number) == 4);
constexpr std::uint64_t kNotNumber =
    std::endian::native == std::endian::little ? 0x00000000FFFFFFFFULL : 0xFFFFFFFF00000000ULL;

// A digest of every byte of a line but its number, for telling lines apart: each of its eight
// words is multiplied by an odd constant of its own and turned (a one-to-one map), and the eight
// are added. Two lines that differ in one word never share a digest; lines that differ in more
// share one about once in 2^64. The cost of that would be one row's width taken from another
// line. Written out rather than taken from std::hash, which costs four times as much here: the
// lines are digested by the tens of thousands on each refresh, and no lane waits on another.
inline std::uint64_t Word(const item& line, std::size_t i) {
    std::uint64_t w = 0;
    std::memcpy(&w, reinterpret_cast<const unsigned char*>(&line) + 8 * i, 8);
    return w;
}

template <std::size_t... I>
inline std::uint64_t DigestWords(const item& line, std::index_sequence<I...>) {
    constexpr std::uint64_t kOdd[8] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL,
                                       0x165667B19E3779F9ULL, 0xD6E8FEB86659FD93ULL,
                                       0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL,
                                       0x87C37B91114253D5ULL, 0x4CF5AD432745937FULL};
    // Spelled out word by word, each with its constant turn, so that the eight lanes run side
    // by side.
    return (std::rotl((I == 0 ? Word(line, I) & kNotNumber : Word(line, I)) * kOdd[I],
                      static_cast<int>(17 + 5 * I)) +
            ...);
}

inline std::uint64_t Digest(const item& line) {
    return DigestWords(line, std::make_index_sequence<8>{});
}

// The rows whose numbers have d digits begin at row 10^(d-1) - 1: the first of band d - 1.
std::size_t BandStart(std::size_t band) {
    std::size_t start = 1;
    for (std::size_t d = 0; d < band; ++d)
        start *= 10;
    return start - 1;
}

std::size_t BandOf(std::size_t row) {
    std::size_t band = 0;
    for (std::size_t n = row + 1; n >= 10; n /= 10)
        ++band;
    return band;
}

// How many times one change may look through the lines it took away for a line it brings.
constexpr int kSearches = 16;

} // namespace

LineWidths::LineWidths(const QFont& font) : metrics_(font) {
    for (std::size_t c = 0; c < latin1_.size(); ++c) {
        latin1_[c] = Fixed(QChar(static_cast<char16_t>(c)));
        widestCharacter_ = std::max(widestCharacter_, latin1_[c]);
    }
    // The listings hold Windows-1252 text: these are its characters outside Latin-1.
    for (const QChar c : QStringLiteral("\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030"
                                        "\u0160\u2039\u0152\u017D\u2018\u2019\u201C\u201D\u2022"
                                        "\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u017E\u0178"))
        widestCharacter_ = std::max(widestCharacter_, Fixed(c));
    // Control characters are shown as their symbols (ShownCp1252).
    for (char16_t u = 0x2400; u <= 0x2421; ++u)
        widestCharacter_ = std::max(widestCharacter_, Fixed(QChar(u)));
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        shownByte_[static_cast<std::size_t>(b)] =
            static_cast<std::int32_t>(Width(ShownCp1252(std::string_view(&byte, 1))));
    }
    // What a listing text holds besides its number and its description.
    const item none{};
    prefixWidth_ = BytesWidth(ListingLine(1, none)) - DescriptionWidth(none) - NumberWidth(1);
    digitWidth_ = shownByte_['0'];
    sameDigits_ = true;
    for (char c = '1'; c <= '9'; ++c)
        sameDigits_ = sameDigits_ && shownByte_[static_cast<unsigned char>(c)] == digitWidth_;
}

void LineWidths::Count(std::size_t band, std::int32_t width, int step) {
    if (band >= bands_.size()) bands_.resize(band + 1);
    Band& b = bands_[band];
    const auto at = static_cast<std::size_t>(std::max(width, 0));
    if (at >= b.counts.size()) b.counts.resize(at + 1);
    b.counts[at] += step;
    if (step > 0) {
        b.widest = std::max(b.widest, static_cast<std::int32_t>(at));
    } else if (static_cast<std::int32_t>(at) == b.widest && b.counts[at] == 0) {
        while (b.widest >= 0 && b.counts[static_cast<std::size_t>(b.widest)] == 0)
            --b.widest;
    }
}

void LineWidths::CountRows(std::size_t band, const std::vector<std::int32_t>& widths,
                           std::size_t from, std::size_t to, int step) {
    for (std::size_t row = from; row < to; ++row)
        Count(band, widths[row], step);
}

// `old` held the description widths by row before the change, which took `gone` rows at
// `from` and brought there the `come` widths of `fresh`. For each band, the rows that leave it
// and those that enter it are counted; the rows that stay in it, whether moved or not, are not
// looked at.
void LineWidths::KeepBands(std::size_t from, std::size_t gone, std::size_t come,
                           std::size_t before, std::size_t after,
                           const std::vector<std::int32_t>& old,
                           const std::vector<std::int32_t>& fresh) {
    const std::size_t most = std::max(before, after);
    const auto shift = static_cast<std::ptrdiff_t>(come) - static_cast<std::ptrdiff_t>(gone);
    for (std::size_t band = 0; most > 0 && band <= BandOf(most - 1); ++band) {
        const std::size_t a = BandStart(band);
        const std::size_t b = BandStart(band + 1);
        const std::size_t lo = std::max(a, from);
        // The old rows this band held from `from` on: [r0, r1).
        const std::size_t r0 = std::min(lo, before);
        const std::size_t r1 = std::max(r0, std::min(b, before));
        // The old rows it holds from `from + come` on, by their old rows: [a0, a1).
        const std::size_t n0 = std::max(a, from + come);
        const std::size_t n1 = std::min(b, after);
        std::size_t a0 = 0, a1 = 0;
        if (n0 < n1) {
            a0 = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(n0) - shift);
            a1 = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(n1) - shift);
        }
        // Out: [r0, r1) less [a0, a1); in: [a0, a1) less [r0, r1).
        CountRows(band, old, r0, std::max(r0, std::min(r1, a0)), -1);
        CountRows(band, old, std::max(r0, a1), r1, -1);
        if (a0 < a1) {
            CountRows(band, old, a0, std::max(a0, std::min(a1, r0)), +1);
            CountRows(band, old, std::max(a0, r1), a1, +1);
        }
        // The rows the change brought that fall in this band.
        const std::size_t c0 = std::max(a, from);
        const std::size_t c1 = std::min(b, from + come);
        for (std::size_t row = c0; row < c1; ++row)
            Count(band, fresh[row - from], +1);
    }
}

LineWidths::Widest LineWidths::KeptWidest() const {
    Widest widest;
    std::size_t band = 0;
    for (std::size_t d = 0; d < bands_.size(); ++d) {
        if (bands_[d].widest < 0) continue;
        const std::int64_t width = prefixWidth_ + static_cast<std::int64_t>(d + 1) * digitWidth_ +
                                   bands_[d].widest;
        if (widest.row < 0 || width > widest.width) {
            widest = {0, width};
            band = d;
        }
    }
    if (widest.row < 0) return widest;
    // The first row of that band of that width.
    const auto begin = widths_.begin() + static_cast<std::ptrdiff_t>(BandStart(band));
    const auto end = widths_.begin() + static_cast<std::ptrdiff_t>(
                                           std::min(BandStart(band + 1), widths_.size()));
    widest.row = static_cast<int>(std::find(begin, end, bands_[band].widest) - widths_.begin());
    return widest;
}

std::int32_t LineWidths::Fixed(QChar c) const {
    return static_cast<std::int32_t>(metrics_.horizontalAdvance(c) * 64);
}

std::int64_t LineWidths::Width(const QString& text) const {
    std::int64_t width = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        width += u < latin1_.size() ? latin1_[u] : Fixed(c);
    }
    return width;
}

std::int64_t LineWidths::BytesWidth(const std::string& cp1252) const {
    std::int64_t width = 0;
    for (const char c : cp1252)
        width += shownByte_[static_cast<unsigned char>(c)];
    return width;
}

std::int32_t LineWidths::DescriptionWidth(const item& line) const {
    return static_cast<std::int32_t>(BytesWidth(Describe(line)));
}

std::int64_t LineWidths::NumberWidth(int n) const {
    std::int64_t width = 0;
    for (const char c : std::to_string(n))
        width += shownByte_[static_cast<unsigned char>(c)];
    return width;
}

std::int64_t LineWidths::MeasureLine(int n, const item& line) const {
    return Width(ShownCp1252(ListingLine(n, line)));
}

std::int32_t LineWidths::ReusedWidth(const item& line, std::uint64_t digest) {
    if (reuseFrom_ && reuseFrom_ < reuseEnd_ && *reuseFrom_ == digest) {
        ++reuseFrom_;
        return *reuseWidths_++;
    }
    if (searchesLeft_ > 0) {
        --searchesLeft_;
        const auto look = [&](const std::uint64_t* begin, const std::uint64_t* end,
                              const std::int32_t* widths) {
            for (const std::uint64_t* at = begin; at < end; ++at)
                if (*at == digest) {
                    reuseFrom_ = at + 1;
                    reuseEnd_ = end;
                    reuseWidths_ = widths + (at - begin) + 1;
                    return true;
                }
            return false;
        };
        if (look(removed_.data(), removed_.data() + removed_.size(), removedWidths_.data()))
            return reuseWidths_[-1];
    }
    // Kept in step, so that the line after one that was changed is found where it was.
    if (reuseFrom_ && reuseFrom_ < reuseEnd_) {
        ++reuseFrom_;
        ++reuseWidths_;
    }
    return DescriptionWidth(line);
}

LineWidths::Widest LineWidths::Program(const std::vector<item>& lines) {
    // The lines that stayed at the start and at the end; what lies between changed.
    const std::size_t before = shown_.size();
    const std::size_t after = lines.size();
    std::size_t head = 0;
    while (head < before && head < after && shown_[head] == Digest(lines[head]))
        ++head;
    std::size_t tail = 0;
    while (tail < before - head && tail < after - head &&
           shown_[before - 1 - tail] == Digest(lines[after - 1 - tail]))
        ++tail;
    const auto from = static_cast<std::ptrdiff_t>(head);
    const auto gone = static_cast<std::ptrdiff_t>(before - head - tail);
    const auto come = static_cast<std::ptrdiff_t>(after - head - tail);
    if (gone > 0) {
        // The lines taken away are where a line that comes is looked for (a replaced line, a
        // moved block, a cut block pasted back); a change that takes none keeps those of the
        // change before.
        removed_.assign(shown_.begin() + from, shown_.begin() + from + gone);
        removedWidths_.assign(widths_.begin() + from, widths_.begin() + from + gone);
    }
    std::vector<std::uint64_t> digests(static_cast<std::size_t>(come));
    std::vector<std::int32_t> widths(static_cast<std::size_t>(come));
    reuseFrom_ = reuseEnd_ = nullptr;
    reuseWidths_ = nullptr;
    searchesLeft_ = kSearches;
    for (std::ptrdiff_t i = 0; i < come; ++i) {
        const item& line = lines[static_cast<std::size_t>(from + i)];
        digests[static_cast<std::size_t>(i)] = Digest(line);
        widths[static_cast<std::size_t>(i)] = ReusedWidth(line, digests[static_cast<std::size_t>(i)]);
    }
    reuseFrom_ = reuseEnd_ = nullptr;
    reuseWidths_ = nullptr;

    if (sameDigits_)
        KeepBands(head, static_cast<std::size_t>(gone), static_cast<std::size_t>(come), before,
                  after, widths_, widths);

    // One shift of the rows after the change, then the new rows in place.
    const auto splice = [&](auto& kept, const auto& fresh) {
        if (come > gone)
            kept.insert(kept.begin() + from + gone, static_cast<std::size_t>(come - gone), {});
        else if (gone > come)
            kept.erase(kept.begin() + from + come, kept.begin() + from + gone);
        std::copy(fresh.begin(), fresh.end(), kept.begin() + from);
    };
    splice(shown_, digests);
    splice(widths_, widths);

    if (sameDigits_) return KeptWidest();
    while (prefixes_.size() < after)
        prefixes_.push_back(static_cast<std::int32_t>(
            prefixWidth_ + NumberWidth(static_cast<int>(prefixes_.size()) + 1)));
    Widest widest;
    for (std::size_t row = 0; row < after; ++row) {
        const std::int64_t width = std::int64_t{prefixes_[row]} + widths_[row];
        if (widest.row < 0 || width > widest.width) {
            widest.row = static_cast<int>(row);
            widest.width = width;
        }
    }
    return widest;
}

} // namespace zunavrex
