#include "compiler/hex_reader.h"

#include "compiler/compiler_texts.h"
#include "compiler/intel_hex.h"
#include "model/texts.h"
#include "posix/input_file.h"

#include <bitset>
#include <cstdint>
#include <memory>

namespace zunavrex {

namespace {

using intel_hex::RecordFault;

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

// Holds the 0x7F00..0xFFFF window the reader keeps, and which of its bytes a record filled;
// bytes outside it are the template's, which the reader passes over.
class Memory {
  public:
    Memory() { table_.fill(0xFF); }

    // False when the byte was already given another value.
    bool Put(std::uint32_t address, std::uint8_t value, Image& image) {
        std::uint8_t* cell = nullptr;
        std::size_t index = 0;
        if (address >= kMemoryEnd) {
            return true;
        } else if (address >= kImageAddress) {
            index = address - kImageAddress;
            cell = &image.bytes[index];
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

// Reads the text a piece at a time, keeping only the table and the image.
class HexReader {
  public:
    // False once the reading is over: an end-of-file record or a fault was read.
    bool Feed(std::string_view bytes) {
        return lines_.Feed(bytes, [this](std::string_view head, std::size_t length) {
            return Line(head, length);
        });
    }

    HexReadResult Finish() {
        if (!over_) {
            lines_.Finish(
                [this](std::string_view head, std::size_t length) { return Line(head, length); });
        }
        if (!over_) Fail(HexNoEndMessage());
        return std::move(result_);
    }

  private:
    bool Fail(UserMessage error) {
        result_.ok = false;
        result_.errors = {std::move(error)};
        over_ = true;
        return false;
    }
    // The message for a line that is no whole record.
    UserMessage RecordFaultMessage(RecordFault fault) const {
        switch (fault) {
        case RecordFault::NoColon:
            return HexNoColonMessage(lineNumber_);
        case RecordFault::Length:
            return HexLengthMessage(lineNumber_);
        case RecordFault::Digit:
            return HexDigitMessage(lineNumber_);
        case RecordFault::Count:
            return HexCountMessage(lineNumber_, record_.Count());
        default:
            return HexChecksumMessage(lineNumber_, Hex2(record_.GivenChecksum()),
                                      Hex2(record_.WantedChecksum()));
        }
    }

    // One line, `head` its first bytes and `length` all of them; false ends the reading.
    bool Line(std::string_view head, std::size_t length) {
        ++lineNumber_;
        if (length == 0) return true;
        RecordFault fault = RecordFault::Length;
        if (head[0] != ':') fault = RecordFault::NoColon;
        if (length == head.size()) fault = intel_hex::ReadRecord(head, record_);
        if (fault != RecordFault::None) return Fail(RecordFaultMessage(fault));
        const unsigned count = record_.Count();
        switch (record_.Type()) {
        case intel_hex::kData:
            for (unsigned i = 0; i < count; ++i) {
                const std::uint32_t address = intel_hex::DataAddress(base_, record_.Address(), i);
                if (!memory_.Put(address, record_.Data()[i], result_.value.image))
                    return Fail(HexSecondValueMessage(lineNumber_, HexAddress(address)));
            }
            return true;
        case intel_hex::kEndOfFile:
            if (count != 0) return Fail(HexEndDataMessage(lineNumber_));
            memory_.FillStarts(result_.value.starts);
            result_.ok = true;
            over_ = true;
            return false;
        case intel_hex::kExtendedSegmentAddress:
        case intel_hex::kExtendedLinearAddress:
            if (count != 2) return Fail(HexExtendedSizeMessage(lineNumber_));
            base_ = *intel_hex::ExtensionBase(record_);
            return true;
        case intel_hex::kStartSegmentAddress:
        case intel_hex::kStartLinearAddress:
            if (count != 4) return Fail(HexStartSizeMessage(lineNumber_));
            return true;
        default:
            return Fail(HexUnknownTypeMessage(lineNumber_, Hex2(record_.Type())));
        }
    }

    HexReadResult result_;
    Memory memory_;
    intel_hex::LineReader lines_;
    intel_hex::Record record_;
    std::uint32_t base_ = 0; // from the last extended address record
    std::size_t lineNumber_ = 0;
    bool over_ = false;
};

HexReadResult FileFailure(UserMessage error, const std::string& path, int cause = 0) {
    error.file = path;
    if (cause != 0) error.cause = FileCause(cause);
    return HexReadResult::Failure(std::move(error));
}

} // namespace

HexReadResult ReadHex(std::string_view text) {
    const auto reader = std::make_unique<HexReader>();
    reader->Feed(text);
    return reader->Finish();
}

HexReadResult ReadHexFile(const std::string& path) {
    // Only a regular file is read: opening does not wait for a FIFO's writer, so that it can
    // be refused, and a directory has no content.
    InputFile file(path);
    if (!file.IsOpen()) return FileFailure(HexCannotOpenMessage(), path, file.Error());
    return ReadHexFile(file, path);
}

HexReadResult ReadHexFile(InputFile& file, const std::string& path,
                          const std::function<bool(std::string_view)>& eachPiece) {
    const auto reader = std::make_unique<HexReader>();
    // The reader is done at the first end-of-file record; the rest is read only for
    // `eachPiece`.
    bool feeding = true;
    const bool read = file.ReadPieces([&](std::string_view piece) {
        if (eachPiece && !eachPiece(piece)) return false;
        if (feeding) feeding = reader->Feed(piece);
        return feeding || static_cast<bool>(eachPiece);
    });
    if (!read) return FileFailure(HexCannotOpenMessage(), path, file.Error());
    HexReadResult result = reader->Finish();
    if (!result.ok) result.Error().file = path;
    return result;
}

} // namespace zunavrex
