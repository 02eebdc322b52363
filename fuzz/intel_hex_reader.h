#pragma once
// A small Intel HEX reader written apart from the writer, so that the fuzz targets check the
// writer's output against its own reading of the records instead of against the writer's code.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace zunavrex::fuzz {

struct HexRecord {
    std::uint16_t address = 0;
    std::uint8_t type = 0;
    std::vector<std::uint8_t> data;
};

namespace detail {

inline int UpperHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1; // lower case counts as an error: the writer promises upper-case digits
}

} // namespace detail

// Every line is one record ending with CR LF; nothing when any line is not a well-formed
// record with a correct checksum, or when the text does not end with a line end.
inline std::optional<std::vector<HexRecord>> ReadHexRecords(std::string_view text) {
    std::vector<HexRecord> records;
    while (!text.empty()) {
        const auto lf = text.find('\n');
        if (lf == std::string_view::npos || lf == 0 || text[lf - 1] != '\r') return std::nullopt;
        const std::string_view line = text.substr(0, lf - 1);
        text.remove_prefix(lf + 1);
        if (line.size() < 11 || line[0] != ':' || (line.size() - 1) % 2 != 0) return std::nullopt;
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 1; i < line.size(); i += 2) {
            const int hi = detail::UpperHexDigit(line[i]);
            const int lo = detail::UpperHexDigit(line[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
        }
        if (bytes.size() != 5u + bytes[0]) return std::nullopt;
        std::uint8_t sum = 0;
        for (std::uint8_t b : bytes)
            sum = static_cast<std::uint8_t>(sum + b);
        if (sum != 0) return std::nullopt;
        HexRecord r;
        r.address = static_cast<std::uint16_t>(bytes[1] << 8 | bytes[2]);
        r.type = bytes[3];
        r.data.assign(bytes.begin() + 4, bytes.end() - 1);
        records.push_back(std::move(r));
    }
    return records;
}

// What the records of one compile must hold, read back from the records alone.
struct HexContent {
    std::array<std::uint16_t, 16> starts{};
    std::vector<std::uint8_t> image; // 0x8000 bytes, 0xFF where no record was written
};

// Accepts only what the writer promises: 16-byte data records at 0x7F00, 0x7F10 and
// 0x8000 + 16k in increasing address order, none of them all 0xFF, then one end-of-file
// record and nothing after it.
inline std::optional<HexContent> ReadCompiledRecords(const std::vector<HexRecord>& records) {
    if (records.empty()) return std::nullopt;
    const HexRecord& eof = records.back();
    if (eof.type != 1 || eof.address != 0 || !eof.data.empty()) return std::nullopt;
    std::array<std::uint8_t, 32> table;
    table.fill(0xFF);
    HexContent content;
    content.image.assign(0x8000, 0xFF);
    long previous = -1;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const HexRecord& r = records[i];
        if (r.type != 0 || r.data.size() != 16 || r.address % 16 != 0) return std::nullopt;
        if (static_cast<long>(r.address) <= previous) return std::nullopt;
        previous = r.address;
        bool blank = true;
        for (std::uint8_t b : r.data)
            blank = blank && b == 0xFF;
        if (blank) return std::nullopt;
        if (r.address == 0x7F00 || r.address == 0x7F10) {
            for (int k = 0; k < 16; ++k)
                table[(r.address - 0x7F00) + k] = r.data[k];
        } else if (r.address >= 0x8000) {
            for (int k = 0; k < 16; ++k)
                content.image[r.address - 0x8000 + k] = r.data[k];
        } else {
            return std::nullopt;
        }
    }
    for (int i = 0; i < 16; ++i)
        content.starts[i] = static_cast<std::uint16_t>(table[2 * i] << 8 | table[2 * i + 1]);
    return content;
}

} // namespace zunavrex::fuzz
