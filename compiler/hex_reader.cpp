#include "compiler/hex_reader.h"

#include "compiler/compiler_texts.h"

#include <bitset>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace zunavrex {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Hex2(unsigned value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

// "0x" and at least four digits, more for an address past 0xFFFF.
std::string HexAddress(std::uint32_t value) {
    std::string digits;
    for (int shift = 0; shift < 16 || (value >> shift) != 0; shift += 8)
        digits.insert(0, Hex2(value >> shift));
    return "0x" + digits;
}

HexReadResult Failure(UserMessage error) {
    HexReadResult r;
    r.error = std::move(error);
    return r;
}

HexReadResult LineFailure(int line, const std::string& why) {
    return Failure(HexLineMessage(line, why));
}

// One record's bytes, count to checksum, decoded from the line's hex digits.
struct Record {
    std::uint8_t bytes[5 + 255];
    int size = 0;
    unsigned count() const { return bytes[0]; }
    std::uint32_t offset() const { return static_cast<std::uint32_t>(bytes[1] << 8 | bytes[2]); }
    unsigned type() const { return bytes[3]; }
    const std::uint8_t* data() const { return bytes + 4; }
};

// Empty when the line is a well-formed record, else the reason in French.
std::string ParseRecord(std::string_view line, Record& r) {
    if (line[0] != ':') return HexNoColonReason();
    const std::size_t digits = line.size() - 1;
    if (digits % 2 != 0 || digits < 10 || digits > 2 * sizeof r.bytes) return HexLengthReason();
    r.size = static_cast<int>(digits / 2);
    unsigned sum = 0;
    for (int i = 0; i < r.size; ++i) {
        const int hi = HexDigit(line[1 + 2 * i]);
        const int lo = HexDigit(line[2 + 2 * i]);
        if (hi < 0 || lo < 0) return HexDigitReason();
        r.bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
        sum += r.bytes[i];
    }
    if (static_cast<unsigned>(r.size) != 5 + r.count()) return HexCountReason(r.count());
    if ((sum & 0xFF) != 0) {
        const unsigned wanted = (0x100 - ((sum - r.bytes[r.size - 1]) & 0xFF)) & 0xFF;
        return HexChecksumReason(Hex2(r.bytes[r.size - 1]), Hex2(wanted));
    }
    return {};
}

// Holds the 0x7F00..0xFFFF window the reader keeps, and which of its bytes a record filled.
class Memory {
  public:
    Memory() { table_.fill(0xFF); }

    // False when the byte was already given another value.
    bool Put(std::uint32_t address, std::uint8_t value, HexReadResult& out) {
        std::uint8_t* cell = nullptr;
        std::size_t index = 0;
        if (address >= kImageAddress) {
            index = address - kImageAddress;
            cell = &out.image.bytes[index];
            index += kTableBytes;
        } else if (address >= kTableAddress && address < kTableAddress + kTableBytes) {
            index = address - kTableAddress;
            cell = &table_[index];
        } else {
            return true;
        }
        if (filled_[index] && *cell != value) return false;
        filled_[index] = true;
        *cell = value;
        return true;
    }

    void FillStarts(StartTable& starts) const {
        for (int i = 0; i < kProgramCount; ++i)
            starts[i] = static_cast<std::uint16_t>(table_[2 * i] << 8 | table_[2 * i + 1]);
    }

  private:
    std::array<std::uint8_t, kTableBytes> table_;
    std::bitset<kTableBytes + kImageSize> filled_;
};

} // namespace

HexReadResult ReadHex(std::string_view text) {
    HexReadResult result;
    Memory memory;
    Record record;
    std::uint32_t base = 0; // from the last extended address record
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::string why = ParseRecord(line, record);
        if (!why.empty()) return LineFailure(lineNumber, why);
        const unsigned count = record.count();
        switch (record.type()) {
        case 0x00:
            for (unsigned i = 0; i < count; ++i) {
                const std::uint32_t address = base + record.offset() + i;
                if (address >= kMemoryEnd)
                    return LineFailure(lineNumber, HexOutsideReason(HexAddress(address)));
                if (!memory.Put(address, record.data()[i], result))
                    return LineFailure(lineNumber, HexSecondValueReason(HexAddress(address)));
            }
            break;
        case 0x01:
            if (count != 0) return LineFailure(lineNumber, HexEndDataReason());
            memory.FillStarts(result.starts);
            result.ok = true;
            return result;
        case 0x02:
        case 0x04:
            if (count != 2) return LineFailure(lineNumber, HexExtendedSizeReason());
            base = static_cast<std::uint32_t>(record.data()[0] << 8 | record.data()[1]);
            base <<= record.type() == 0x02 ? 4 : 16;
            break;
        case 0x03:
        case 0x05:
            if (count != 4) return LineFailure(lineNumber, HexStartSizeReason());
            break;
        default:
            return LineFailure(lineNumber, HexUnknownTypeReason(Hex2(record.type())));
        }
    }
    return Failure(HexNoEndMessage());
}

HexReadResult ReadHexFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return Failure(HexCannotOpenMessage());
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure(HexCannotOpenMessage());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Failure(HexCannotOpenMessage());
    return ReadHex(text);
}

} // namespace zunavrex
