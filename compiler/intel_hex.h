#pragma once
// Intel HEX records, the one codec that the HEX writer, the HEX reader and the template's
// check share: hexadecimal digits, records read and written with their checksum, the address
// extensions, and lines ended by CR, LF or CR LF read from a text given in pieces.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace zunavrex::intel_hex {

enum RecordType : std::uint8_t {
    kData = 0x00,
    kEndOfFile = 0x01,
    kExtendedSegmentAddress = 0x02,
    kStartSegmentAddress = 0x03,
    kExtendedLinearAddress = 0x04,
    kStartLinearAddress = 0x05,
};

inline constexpr std::size_t kMaxData = 255;
inline constexpr std::size_t kMaxRecordBytes = 4 + kMaxData + 1; // count to checksum
// ':' and the digits of the longest record.
inline constexpr std::size_t kMaxRecordChars = 1 + 2 * kMaxRecordBytes;

// A digit's value, -1 for a character that is no hexadecimal digit (either case).
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The two upper-case digits of every byte value, so that a record is written with one table
// look-up per byte.
struct DigitPairs {
    char digits[256][2];
    constexpr DigitPairs() : digits{} {
        constexpr char kDigits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            digits[b][0] = kDigits[b >> 4];
            digits[b][1] = kDigits[b & 0x0F];
        }
    }
};
inline constexpr DigitPairs kDigitPairs;

inline char* PutByte(char* out, std::uint8_t b) {
    out[0] = kDigitPairs.digits[b][0];
    out[1] = kDigitPairs.digits[b][1];
    return out + 2;
}

// The checksum that makes the record's bytes, count to checksum, add up to 0 modulo 256.
inline std::uint8_t Checksum(unsigned sum) {
    return static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

// The characters a record of `count` data bytes takes, CR LF included.
inline constexpr std::size_t RecordChars(std::size_t count) {
    return 1 + 2 * (5 + count) + 2;
}

// Writes the record at `out`, ended by CR LF, and returns its end.
inline char* PutRecord(char* out, std::uint8_t type, std::uint16_t address,
                       const std::uint8_t* data, std::size_t count) {
    const auto addressHigh = static_cast<std::uint8_t>(address >> 8);
    const auto addressLow = static_cast<std::uint8_t>(address);
    unsigned sum = static_cast<unsigned>(count) + addressHigh + addressLow + type;
    *out++ = ':';
    out = PutByte(out, static_cast<std::uint8_t>(count));
    out = PutByte(out, addressHigh);
    out = PutByte(out, addressLow);
    out = PutByte(out, type);
    for (std::size_t i = 0; i < count; ++i) {
        out = PutByte(out, data[i]);
        sum += data[i];
    }
    out = PutByte(out, Checksum(sum));
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// The record that sets the extended linear address back to 0.
inline constexpr std::string_view kLinearAddressZero = ":020000040000FA\r\n";
inline constexpr std::string_view kEndOfFileRecord = ":00000001FF\r\n";

// A record's bytes, count to checksum, as far as a line's digits gave them.
struct Record {
    std::uint8_t bytes[kMaxRecordBytes];
    std::size_t size = 0;

    unsigned Count() const { return bytes[0]; }
    std::uint16_t Address() const { return static_cast<std::uint16_t>(bytes[1] << 8 | bytes[2]); }
    unsigned Type() const { return bytes[3]; }
    const std::uint8_t* Data() const { return bytes + 4; }
    std::uint8_t GivenChecksum() const { return bytes[size - 1]; }
    // The checksum that fits the record's other bytes.
    std::uint8_t WantedChecksum() const;
    // Count, address, type, the data and a checksum byte are all there.
    bool Complete() const { return size >= 5 && size >= 5 + Count(); }
};

// Reads the digit pairs after a line's ':' into `record`, as far as they are pairs of
// hexadecimal digits and the record has room; returns how many it read.
std::size_t ReadPairs(std::string_view line, Record& record);

enum class RecordFault { None, NoColon, Length, Digit, Count, Checksum };
// A line read as one whole record: ':', then count, address, type, the data and the checksum
// that fits them, in hexadecimal digits, and nothing else. The first fault found, in this order:
// no ':', a number of digits that is odd or fits no record, a character that is no digit, a
// count that does not match the length, a wrong checksum.
RecordFault ReadRecord(std::string_view line, Record& record);

// The address base an extended segment address record (the value times 16) or an extended
// linear address record (the upper 16 bits) puts in force; nothing for any other record, or
// for one whose count is not 2.
std::optional<std::uint32_t> ExtensionBase(const Record& record);

// The address of a data record's byte `i` under the extension `base`: the offset wraps within
// the 64 KB the extension selects.
inline std::uint32_t DataAddress(std::uint32_t base, std::uint16_t offset, unsigned i) {
    return base + ((offset + i) & 0xFFFF);
}

// Cuts a text given in pieces into lines: CR, LF and CR LF each end a line, so that a CR LF
// split between two pieces still ends one. Of each line it keeps the first kMaxRecordChars
// bytes, which hold any record, and counts the others.
class LineReader {
  public:
    // Calls onLine(head, length) for each line that ends within `bytes`, in order, until it
    // returns false; false then, true when every line was taken.
    template <class OnLine> bool Feed(std::string_view bytes, OnLine&& onLine);
    // The last line, when the text does not end with a line end.
    template <class OnLine> bool Finish(OnLine&& onLine);

  private:
    void Keep(std::string_view part) {
        if (head_.size() < kMaxRecordChars)
            head_.append(part.substr(0, kMaxRecordChars - head_.size()));
        length_ += part.size();
    }
    template <class OnLine> bool EndLine(OnLine& onLine) {
        const bool go = onLine(std::string_view(head_), length_);
        head_.clear();
        length_ = 0;
        return go;
    }

    std::string head_;
    std::size_t length_ = 0;
    bool afterCr_ = false; // the last byte was a CR, so an LF now only completes its line end
    bool open_ = false;    // bytes of a line not yet ended
};

template <class OnLine> bool LineReader::Feed(std::string_view bytes, OnLine&& onLine) {
    std::size_t at = 0;
    const std::size_t n = bytes.size();
    while (at < n) {
        if (afterCr_) {
            afterCr_ = false;
            if (bytes[at] == '\n') {
                ++at;
                continue;
            }
        }
        // The line's end: its first CR, or else its LF, each found by memchr.
        const char* from = bytes.data() + at;
        const void* lf = std::memchr(from, '\n', n - at);
        const std::size_t beforeLf = lf ? static_cast<const char*>(lf) - from : n - at;
        const void* cr = std::memchr(from, '\r', beforeLf);
        const std::size_t end = at + (cr ? static_cast<const char*>(cr) - from : beforeLf);
        const std::string_view part = bytes.substr(at, end - at);
        if (end == n) {
            Keep(part);
            open_ = true;
            return true;
        }
        afterCr_ = bytes[end] == '\r';
        at = end + 1;
        bool go = true;
        if (open_) {
            // The line began in an earlier piece.
            Keep(part);
            open_ = false;
            go = EndLine(onLine);
        } else {
            go = onLine(part.substr(0, kMaxRecordChars), part.size());
        }
        if (!go) return false;
    }
    return true;
}

template <class OnLine> bool LineReader::Finish(OnLine&& onLine) {
    if (!open_) return true;
    open_ = false;
    return EndLine(onLine);
}

} // namespace zunavrex::intel_hex
