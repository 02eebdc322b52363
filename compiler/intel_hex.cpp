/*
 * Checks lines of Intel HEX text and unpacks them into record bytes. ReadRecord has ReadPairs fill
 * the record, then tests the count and checksum on the result; ExtensionBase takes an address base
 * from a filled record.
 */
#include "compiler/intel_hex.h"

namespace zunavrex::intel_hex {

std::uint8_t Record::WantedChecksum() const {
    unsigned sum = 0;
    // The last byte is left out because it is the checksum itself: 02 00 00 04 00 00 add up to 6,
    // which gives 0xFA.
    for (std::size_t i = 0; i + 1 < size; ++i)
        sum += bytes[i];
    return Checksum(sum);
}

std::size_t ReadPairs(std::string_view line, Record& record) {
    record.size = 0;
    for (std::size_t i = 1; i + 1 < line.size() && record.size < kMaxRecordBytes; i += 2) {
        const int high = HexDigit(line[i]);
        const int low = HexDigit(line[i + 1]);
        if (high < 0 || low < 0) break;
        record.bytes[record.size++] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return record.size;
}

RecordFault ReadRecord(std::string_view line, Record& record) {
    record.size = 0;
    if (line.empty() || line[0] != ':') return RecordFault::NoColon;
    const std::size_t digits = line.size() - 1;
    // Ten digits are five bytes, so the count and checksum tested below were both read from this
    // line.
    if (digits % 2 != 0 || digits < 10 || digits > 2 * kMaxRecordBytes) return RecordFault::Length;
    if (ReadPairs(line, record) != digits / 2) return RecordFault::Digit;
    if (record.size != 5 + record.Count()) return RecordFault::Count;
    if (record.WantedChecksum() != record.GivenChecksum()) return RecordFault::Checksum;
    return RecordFault::None;
}

std::optional<std::uint32_t> ExtensionBase(const Record& record) {
    if (!record.Complete() || record.Count() != 2) return std::nullopt;
    const auto value = static_cast<std::uint32_t>(record.Data()[0] << 8 | record.Data()[1]);
    // 0x1000 gives base 0x10000 here.
    if (record.Type() == kExtendedSegmentAddress) return value << 4;
    if (record.Type() == kExtendedLinearAddress) return value << 16;
    return std::nullopt;
}

} // namespace zunavrex::intel_hex
