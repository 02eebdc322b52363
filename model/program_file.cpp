#include "model/program_file.h"

#include "model/texts.h"
#include "posix/input_file.h"
#include "posix/mapped_file.h"
#include "posix/replacement_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <vector>

namespace zunavrex {

namespace {

void Append32(std::string& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 24) & 0xFF);
}

// Exactly `n` bytes from the file's position, fewer only at its end or on a failed read.
std::size_t ReadUpTo(InputFile& file, std::uint8_t* to, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const std::ptrdiff_t r = file.Read(to + got, n - got);
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    return got;
}

bool Read32(InputFile& file, std::int32_t& value) {
    std::uint8_t b[4];
    if (ReadUpTo(file, b, 4) != 4) return false;
    value = static_cast<std::int32_t>(Get32(b));
    return true;
}

// The failure with the file it is about and, from an errno value, its cause.
Result Failure(UserMessage error, const std::string& file = {}, int cause = 0) {
    error.file = file;
    if (cause != 0) error.cause = FileCause(cause);
    return Result::Failure(std::move(error));
}

// The start of an open file, read into one buffer as far as a reader asks. The first read asks
// for the whole file (up to a bound), so a file is usually read with one call; a file that is
// longer than its blocks need is read no further than the bound, and a count larger than the
// file makes the buffer grow only as far as the file's bytes go.
class FileStart {
  public:
    FileStart(InputFile& file, std::size_t sizeHint) : file_(file), hint_(sizeHint) {}

    // True once the first `n` bytes are in the buffer; false when the file ends before.
    bool Holds(std::uint64_t n) {
        while (filled_ < n) {
            if (filled_ == capacity_ && !Grow()) return false;
            const std::ptrdiff_t got = file_.Read(buffer_.get() + filled_, capacity_ - filled_);
            if (got <= 0) return false;
            filled_ += static_cast<std::size_t>(got);
        }
        return true;
    }
    std::unique_ptr<std::uint8_t[]> Take() { return std::move(buffer_); }
    const std::uint8_t* At(std::size_t offset) const { return buffer_.get() + offset; }

  private:
    static constexpr std::size_t kFirstReadLimit = std::size_t{16} << 20;

    bool Grow() {
        std::size_t capacity = capacity_ == 0
                                   ? std::min(std::max<std::size_t>(hint_, 4096), kFirstReadLimit)
                                   : 2 * capacity_;
        if (capacity <= capacity_) return false;
        auto bigger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
        if (filled_ > 0) std::copy_n(buffer_.get(), filled_, bigger.get());
        buffer_ = std::move(bigger);
        capacity_ = capacity;
        return true;
    }

    InputFile& file_;
    std::size_t hint_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t filled_ = 0;
};

// A mapped file's bytes, which hold the first `n` bytes when it is that long.
struct MappedBytes {
    const std::uint8_t* data;
    std::size_t size;
    bool Holds(std::uint64_t n) const { return n <= size; }
    const std::uint8_t* At(std::size_t offset) const { return data + offset; }
};

// Where each of the sixteen blocks' records start and how many there are; false when the
// blocks are not in order or the file ends before their records do.
template <class Bytes>
bool FindBlocks(Bytes& file, std::array<ProgramFileView::Block, kProgramCount>& blocks) {
    std::uint64_t at = 0;
    for (int i = 0; i < kProgramCount; ++i) {
        if (!file.Holds(at + 8) || Get32(file.At(static_cast<std::size_t>(at))) != std::uint32_t(i))
            return false;
        const auto count =
            static_cast<std::int32_t>(Get32(file.At(static_cast<std::size_t>(at) + 4)));
        at += 8;
        const std::uint64_t lines = count > 0 ? static_cast<std::uint64_t>(count) : 0;
        if (!file.Holds(at + lines * kItemBytes)) return false;
        blocks[static_cast<std::size_t>(i)] = {static_cast<std::size_t>(at),
                                               static_cast<std::size_t>(lines)};
        at += lines * kItemBytes;
    }
    return true;
}

// The bytes from the file's start to the end of the last block's records.
std::size_t UsedBytes(const std::array<ProgramFileView::Block, kProgramCount>& blocks) {
    const ProgramFileView::Block& last = blocks.back();
    return last.offset + last.count * kItemBytes;
}

// The sixteen block headers, each read where the counts before it put it, so that no record
// is read: false when they are not in order or a block's records would end past `size`.
bool BlocksFit(InputFile& file, std::uint64_t size) {
    std::uint64_t at = 0;
    for (int i = 0; i < kProgramCount; ++i) {
        std::uint8_t header[8];
        if (at + 8 > size || !file.ReadAt(at, header, 8) || Get32(header) != std::uint32_t(i))
            return false;
        const auto count = static_cast<std::int32_t>(Get32(header + 4));
        at += 8 + static_cast<std::uint64_t>(std::max(count, 0)) * kItemBytes;
        if (at > size) return false;
    }
    return true;
}

Result CannotOpen(const InputFile& file, const std::string& path) {
    return Failure(LoadCannotOpenMessage(), path, file.Error());
}

} // namespace

std::string EncodeProgramFile(const ProgramSet& programs) {
    std::string out;
    out.reserve(8 * kProgramCount + kItemBytes * programs.TotalLines());
    EncodeProgramFile(programs, [&out](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return out;
}

bool EncodeProgramFile(const ProgramSet& programs,
                       const std::function<bool(std::string_view)>& piece) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::string out;
    out.reserve(kPiece);
    for (int i = 0; i < kProgramCount; ++i) {
        Append32(out, i);
        Append32(out, programs.Count(i));
        for (const item& it : programs.Items(i)) {
            if (out.size() + kItemBytes > kPiece) {
                if (!piece(out)) return false;
                out.clear();
            }
            const ItemBytes b = EncodeItem(it);
            out.append(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    return out.empty() || piece(out);
}

Result SavePrograms(const ProgramSet& programs, const std::string& path) {
    ReplacementFile file(path);
    if (!file.IsOpen()) return Failure(SaveCannotCreateMessage(), path, file.Error());
    const bool written =
        EncodeProgramFile(programs, [&file](std::string_view piece) { return file.Write(piece); });
    if (!written || !file.Commit()) return Failure(SaveWriteFailedMessage(), path, file.Error());
    return {true, {}};
}

Result LoadPrograms(ProgramSet& programs, const std::string& path) {
    // Only a regular file is read: a FIFO would block the editor and a directory has no
    // content to read.
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(file, path);
    return LoadPrograms(programs, file, path);
}

Result LoadPrograms(ProgramSet& programs, InputFile& file, const std::string& path) {
    const std::uint64_t size = file.Size();
    std::uint64_t consumed = 0;
    constexpr std::size_t kChunkRecords = 512;
    std::vector<std::uint8_t> chunk(kChunkRecords * kItemBytes);
    for (int i = 0; i < kProgramCount; ++i) {
        std::int32_t index = 0;
        std::int32_t count = 0;
        if (!Read32(file, index) || index != i || !Read32(file, count))
            return Failure(LoadIncoherentMessage(), path);
        // Room for the lines the rest of the file can hold at most, so that a program does not
        // grow by copies and a count larger than the file reserves nothing it cannot fill; and
        // for a quarter more, so that the first lines added to a long program read in do not
        // copy it whole (room never written to takes no memory).
        consumed += 8;
        const std::size_t fileRoom =
            size > consumed ? static_cast<std::size_t>(size - consumed) / kItemBytes : 0;
        if (count > 0) {
            const std::size_t lines = std::min(static_cast<std::size_t>(count), fileRoom);
            programs.Reserve(i, lines + lines / 4);
        }
        consumed += static_cast<std::uint64_t>(std::max(count, 0)) * kItemBytes;
        // Records are read a chunk at a time and appended as they are decoded, so a huge
        // count over a short file allocates nothing beyond what the file holds, and the
        // records before a cut stay.
        for (std::int32_t left = count; left > 0;) {
            const std::size_t wanted =
                std::min<std::size_t>(static_cast<std::size_t>(left), kChunkRecords);
            const std::size_t got = ReadUpTo(file, chunk.data(), wanted * kItemBytes) / kItemBytes;
            for (std::size_t k = 0; k < got; ++k)
                programs.Append(i, DecodeItem(chunk.data() + k * kItemBytes));
            if (got != wanted) return Failure(LoadIncoherentMessage(), path);
            left -= static_cast<std::int32_t>(got);
        }
    }
    return {true, {}};
}

Result LoadWholePrograms(ProgramSet& programs, const std::string& path) {
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(file, path);
    return LoadWholePrograms(programs, file, path);
}

Result LoadWholePrograms(ProgramSet& programs, InputFile& file, const std::string& path) {
    if (!BlocksFit(file, file.Size())) {
        if (file.Error() != 0) return CannotOpen(file, path);
        return Failure(LoadIncoherentMessage(), path);
    }
    ProgramSet read;
    Result loaded = LoadPrograms(read, file, path);
    if (loaded.ok) programs = std::move(read);
    return loaded;
}

Result ReadProgramFile(const std::string& path, ProgramFileView& view) {
    view = ProgramFileView{};
    InputFile file(path);
    if (!file.IsOpen()) return CannotOpen(file, path);
    const int fd = file.Descriptor();

    ProgramFileView read;
    MappedFile mapped;
    if (mapped.Map(fd)) {
        const MappedBytes bytes{mapped.Data(), mapped.Size()};
        if (!FindBlocks(bytes, read.blocks_)) return Failure(LoadIncoherentMessage(), path);
        read.used_ = UsedBytes(read.blocks_);
        read.digest_ = mapped.Digest(read.used_);
        read.bytes_ = mapped.Data();
        read.mapping_ = std::move(mapped);
    } else {
        // Where the file cannot be mapped (a limit on the address space), the block headers
        // are checked against its size first, so that counts that do not fit read nothing.
        if (!BlocksFit(file, file.Size())) {
            if (file.Error() != 0) return CannotOpen(file, path);
            return Failure(LoadIncoherentMessage(), path);
        }
        // The size and times before the bytes, so that a write begun after them moves them.
        if (!read.check_.Start(fd)) return Failure(LoadCannotOpenMessage(), path, errno);
        FileStart start(file, static_cast<std::size_t>(file.Size()));
        if (!FindBlocks(start, read.blocks_)) return Failure(LoadIncoherentMessage(), path);
        read.used_ = UsedBytes(read.blocks_);
        read.buffer_ = start.Take();
        read.bytes_ = read.buffer_.get();
    }
    view = std::move(read);
    return {true, {}};
}

} // namespace zunavrex
