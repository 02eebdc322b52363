#pragma once
// The widths of the listings' lines in a font, as the sum of their characters' advances in
// 1/64 pixel: a table look-up and an integer addition per character. A program's lines are
// measured once and kept: each new state of the program is compared with the one measured last,
// and only the lines that differ are measured again, so that the widest line of a long program
// is known after a change at the cost of a comparison rather than of building every text. The
// lines measured are kept as a 64-bit digest each of what their text depends on, an eighth of
// their records' size.

#include "model/item.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace zunavrex {

class LineWidths {
  public:
    explicit LineWidths(const QFont& font);

    std::int64_t Width(const QString& text) const;
    // True when no Windows-1252 text of `length` characters can be wider than `width`.
    bool CannotExceed(qsizetype length, std::int64_t width) const {
        return length * widestCharacter_ <= width;
    }

    struct Widest {
        int row = -1; // -1 for no line
        std::int64_t width = 0;
    };
    // The widest of the texts ShownCp1252(ListingLine(n, line)) of `lines`, the first of them
    // where several are as wide.
    Widest Program(const std::vector<item>& lines);
    // The width of ShownCp1252(ListingLine(n, line)), measured anew.
    std::int64_t MeasureLine(int n, const item& line) const;

  private:
    std::int32_t Fixed(QChar c) const;
    std::int64_t BytesWidth(const std::string& cp1252) const;
    std::int32_t DescriptionWidth(const item& line) const;
    std::int64_t NumberWidth(int n) const;
    // The description width of `line`, whose digest is `digest`, taken from a line of the same
    // description among those the last change took away, else measured.
    std::int32_t ReusedWidth(const item& line, std::uint64_t digest);

    QFontMetricsF metrics_;
    std::array<std::int32_t, 256> latin1_{};
    std::array<std::int32_t, 256> shownByte_{}; // each Windows-1252 byte as a listing shows it
    std::int32_t widestCharacter_ = 0;
    std::int64_t prefixWidth_ = 0; // "ligne:" and " ->" around the number

    // The program as last measured, by the digests of its lines' descriptions (a line's text
    // depends on nothing else beyond "ligne:N ->"), each line's description width, and the
    // width of "ligne:N ->" by row.
    std::vector<std::uint64_t> shown_;
    std::vector<std::int32_t> widths_;
    std::vector<std::int32_t> prefixes_;
    // The lines the last change that took any away took, with their widths: a paste or an undo
    // often brings them back.
    std::vector<std::uint64_t> removed_;
    std::vector<std::int32_t> removedWidths_;
    // Where the last reused width was found, to try the next line after it first.
    const std::uint64_t* reuseFrom_ = nullptr;
    const std::uint64_t* reuseEnd_ = nullptr;
    const std::int32_t* reuseWidths_ = nullptr;
    int searchesLeft_ = 0;

    // Where every digit shows as wide as the others, "ligne:N ->" is as wide for every number
    // of as many digits, and the widest row is kept as the lines change: for each count of
    // digits, how many of the rows whose numbers have it have each description width, and the
    // widest of those. A change then costs as many steps as lines it moves across a power of
    // ten, and the widest row is found without measuring or adding up every row again.
    bool sameDigits_ = false;
    std::int32_t digitWidth_ = 0;
    struct Band {
        std::vector<std::int32_t> counts; // by description width
        std::int32_t widest = -1;         // -1 while the band holds no row
    };
    std::vector<Band> bands_; // [d - 1] for the rows whose numbers have d digits
    void Count(std::size_t band, std::int32_t width, int step);
    void CountRows(std::size_t band, const std::vector<std::int32_t>& widths, std::size_t from,
                   std::size_t to, int step);
    void KeepBands(std::size_t from, std::size_t gone, std::size_t come, std::size_t before,
                   std::size_t after, const std::vector<std::int32_t>& old,
                   const std::vector<std::int32_t>& fresh);
    Widest KeptWidest() const;
};

} // namespace zunavrex
