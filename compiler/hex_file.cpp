#include "compiler/hex_file.h"

#include "compiler/compiler_texts.h"
#include "compiler/template_copy.h"
#include "model/cp1252.h"
#include "model/texts.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"
#include "zunavrex_version.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace zunavrex {

namespace {

// The two upper-case hexadecimal digits of every byte value, so a record is written with one
// table look-up per byte instead of character by character.
struct HexPairs {
    char digits[256][2];
    constexpr HexPairs() : digits{} {
        constexpr char kDigits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            digits[b][0] = kDigits[b >> 4];
            digits[b][1] = kDigits[b & 0x0F];
        }
    }
};
constexpr HexPairs kHex;

constexpr std::size_t kRecordChars = 45; // ":10" + address + "00" + 32 digits + checksum + CR LF

char* PutByte(char* out, std::uint8_t b) {
    out[0] = kHex.digits[b][0];
    out[1] = kHex.digits[b][1];
    return out + 2;
}

// Writes one 16-byte data record at `out` and returns its end; writes nothing when every byte
// is 0xFF. The checksum is the two's complement of the sum of the count, the address bytes and
// the data bytes.
char* PutRecord(char* out, std::uint16_t address, const std::uint8_t* data) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, data, 8);
    std::memcpy(&high, data + 8, 8);
    if ((low & high) == ~std::uint64_t{0}) return out;
    const auto addressHigh = static_cast<std::uint8_t>(address >> 8);
    const auto addressLow = static_cast<std::uint8_t>(address);
    unsigned sum = 0x10 + addressHigh + addressLow;
    *out++ = ':';
    *out++ = '1';
    *out++ = '0';
    out = PutByte(out, addressHigh);
    out = PutByte(out, addressLow);
    *out++ = '0';
    *out++ = '0';
    for (int i = 0; i < 16; ++i) {
        out = PutByte(out, data[i]);
        sum += data[i];
    }
    out = PutByte(out, static_cast<std::uint8_t>(0x100 - (sum & 0xFF)));
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

} // namespace

char* PutHexRecords(char* p, const StartTable& starts, const Image& image) {
    std::uint8_t table[32];
    for (int i = 0; i < kProgramCount; ++i) {
        table[2 * i] = static_cast<std::uint8_t>(starts[i] >> 8);
        table[2 * i + 1] = static_cast<std::uint8_t>(starts[i]);
    }
    static constexpr char kEnd[] = ":00000001FF\r\n";
    static_assert(kHexRecordsMaxSize == kRecordChars * (2 + kImageSize / 16) + sizeof kEnd - 1);
    p = PutRecord(p, kTableAddress, table);
    p = PutRecord(p, kTableAddress + 16, table + 16);
    for (int k = 0; k < kImageSize / 16; ++k)
        p = PutRecord(p, static_cast<std::uint16_t>(kImageAddress + 16 * k),
                      image.bytes.data() + 16 * k);
    std::memcpy(p, kEnd, sizeof kEnd - 1);
    return p + sizeof kEnd - 1;
}

namespace {

// Only a regular file is read: a FIFO would block the compile, a directory has no content.
// Opening does not wait for a FIFO's writer, so that it can be refused. -1 with `error` set
// when it cannot be read.
int OpenTemplate(const std::string& path, int& error, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : ReplacementFile::kNotRegularFile;
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(st.st_size);
    return fd;
}

// A failure with the file it is about, as given, and the cause of an errno value.
UserMessage WithFile(UserMessage message, const std::string& path, int error) {
    message.file = path;
    if (error != 0) message.cause = FileCause(error);
    return message;
}

// The template's own message names robot.hxx, as the editor's template always is; the
// command line names a template given with -t itself, from the file kept beside.
UserMessage NoTemplate(const std::string& path, int error) {
    return WithFile(NoTemplateMessage(), path, error);
}

// The template's name in a message: as given, in Windows-1252 where it can be.
std::string ShownName(const std::string& path) {
    return Utf8ToCp1252(path).value_or(path);
}

UserMessage TemplateFault(const std::string& path, const TemplateCopy& copy) {
    if (copy.FirstFault() == TemplateCopy::Fault::EndOfFileRecord)
        return TemplateEndRecordMessage(ShownName(path), copy.FaultLine());
    return TemplateReservedDataMessage(ShownName(path), copy.FaultLine());
}

} // namespace

std::string TemplatePath(const std::string& executableDir) {
    const std::string beside = executableDir + "/robot.hxx";
    const std::string installed = executableDir + "/" + kDataDirFromExecutableDir + "/robot.hxx";
    // Whatever stands next to the executable is the template meant, even one that cannot be
    // read, so that its error is the one shown.
    struct stat st {};
    if (::lstat(beside.c_str(), &st) == 0 || ::stat(installed.c_str(), &st) != 0) return beside;
    return installed;
}

std::string CopyTemplate(std::string_view text) {
    std::string out;
    TemplateCopy copy;
    copy.Copy(text, out);
    copy.Finish(out);
    return out;
}

std::string HexRecords(const StartTable& starts, const Image& image) {
    std::string out(kHexRecordsMaxSize, '\0');
    out.resize(static_cast<std::size_t>(PutHexRecords(out.data(), starts, image) - out.data()));
    return out;
}

Result WriteHexFile(const std::string& outputPath, const std::string& templatePath,
                    const StartTable& starts, const Image& image) {
    Result result;
    if (SameFile(outputPath, templatePath)) {
        result.errors.push_back(OutputIsInputMessage(outputPath, InputKind::Template));
        return result;
    }
    int templateError = 0;
    std::size_t templateSize = 0;
    const int templ = OpenTemplate(templatePath, templateError, templateSize);
    ReplacementFile output(outputPath);
    if (templ < 0) result.errors.push_back(NoTemplate(templatePath, templateError));
    if (!output.IsOpen())
        result.errors.push_back(WithFile(HexCannotCreateMessage(), outputPath, output.Error()));
    if (!result.errors.empty()) {
        if (templ >= 0) ::close(templ);
        return result;
    }

    // The template is copied a piece at a time, so a template of any size takes the same
    // memory; a fault in it is found before anything takes the output's place. Its copy is
    // written out only once it outgrows a piece, so a template of usual size goes out with the
    // records in one write.
    constexpr std::size_t kPiece = 1 << 16;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    std::string text;
    text.reserve(2 * std::min(templateSize, kPiece) + 2);
    TemplateCopy copy;
    int readError = 0;
    bool writeFailed = false;
    for (;;) {
        const ssize_t n = ::read(templ, piece.get(), kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n < 0) readError = errno;
            break;
        }
        copy.Copy(std::string_view(piece.get(), static_cast<std::size_t>(n)), text);
        if (copy.FirstFault() != TemplateCopy::Fault::None) break;
        if (text.size() >= kPiece) {
            if (!output.Write(text)) {
                writeFailed = true;
                break;
            }
            text.clear();
        }
    }
    ::close(templ);
    if (readError != 0) {
        result.errors.push_back(NoTemplate(templatePath, readError));
        return result;
    }
    if (!writeFailed) copy.Finish(text);
    if (copy.FirstFault() != TemplateCopy::Fault::None) {
        result.errors.push_back(TemplateFault(templatePath, copy));
        return result;
    }
    // The rest of the template's copy and the records, in one buffer that nothing fills first.
    const auto out = std::make_unique_for_overwrite<char[]>(text.size() + kHexRecordsMaxSize);
    std::memcpy(out.get(), text.data(), text.size());
    const char* end = PutHexRecords(out.get() + text.size(), starts, image);
    const std::string_view bytes(out.get(), static_cast<std::size_t>(end - out.get()));
    if (writeFailed || !output.Commit(bytes)) {
        result.errors.push_back(WithFile(HexWriteFailedMessage(), outputPath, output.Error()));
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace zunavrex
