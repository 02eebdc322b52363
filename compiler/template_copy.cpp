#include "compiler/template_copy.h"

#include "compiler/memory_map.h"

#include <array>

namespace zunavrex {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes written as hexadecimal digit pairs after the ':' of a record, as far as they go.
struct RecordBytes {
    std::array<std::uint8_t, 4 + 255 + 1> bytes{};
    std::size_t size = 0;

    explicit RecordBytes(std::string_view line) {
        for (std::size_t i = 1; i + 1 < line.size() && size < bytes.size(); i += 2) {
            const int high = HexDigit(line[i]);
            const int low = HexDigit(line[i + 1]);
            if (high < 0 || low < 0) break;
            bytes[size++] = static_cast<std::uint8_t>(high << 4 | low);
        }
    }
};

} // namespace

void TemplateCopy::Copy(std::string_view bytes, std::string& out) {
    out.reserve(out.size() + bytes.size() + bytes.size() / 16 + 2);
    while (!bytes.empty()) {
        empty_ = false;
        const std::size_t lf = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lf);
        if (!part.empty()) {
            out += part;
            if (head_.size() < kHeadBytes) head_ += part.substr(0, kHeadBytes - head_.size());
            afterCr_ = part.back() == '\r';
            afterLf_ = false;
        }
        if (lf == std::string_view::npos) return;
        // A CR belongs to the line end only before an LF; an LF alone gets one.
        if (!afterCr_) out += '\r';
        out += '\n';
        if (afterCr_ && !head_.empty() && head_.back() == '\r') head_.pop_back();
        EndLine();
        afterCr_ = false;
        afterLf_ = true;
        bytes.remove_prefix(lf + 1);
    }
}

void TemplateCopy::Finish(std::string& out) {
    if (empty_ || afterLf_) return;
    out += "\r\n";
    EndLine();
    afterLf_ = true;
}

void TemplateCopy::EndLine() {
    const std::size_t line = line_++;
    if (fault_ != Fault::None || head_.empty() || head_[0] != ':') {
        head_.clear();
        return;
    }
    const RecordBytes record(head_);
    head_.clear();
    const auto& b = record.bytes;
    // Count, address, type, the data and the checksum (whatever its value): a line without
    // all of them is not a record and is copied as it is.
    if (record.size < 5 || record.size < 5u + b[0]) return;
    const unsigned count = b[0];
    const unsigned address = b[1] << 8 | b[2];
    const unsigned type = b[3];
    auto fail = [&](Fault f) {
        fault_ = f;
        faultLine_ = line;
    };
    switch (type) {
    case 0x00:
        // Each byte's address wraps within the 64 KB the extension selects.
        for (unsigned i = 0; i < count; ++i) {
            const std::uint32_t at = base_ + ((address + i) & 0xFFFF);
            if (at >= kReservedFirst && at <= kReservedLast) return fail(Fault::ReservedAddress);
        }
        return;
    case 0x01:
        return fail(Fault::EndOfFileRecord);
    case 0x02: // extended segment address: the value times 16
        if (count == 2) base_ = static_cast<std::uint32_t>(b[4] << 8 | b[5]) << 4;
        return;
    case 0x04: // extended linear address: the upper 16 bits
        if (count == 2) base_ = static_cast<std::uint32_t>(b[4] << 8 | b[5]) << 16;
        return;
    default:
        return;
    }
}

} // namespace zunavrex
