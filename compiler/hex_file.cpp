#include "compiler/hex_file.h"

#include "compiler/compiler_texts.h"
#include "compiler/intel_hex.h"
#include "compiler/template_copy.h"
#include "model/cp1252.h"
#include "model/texts.h"
#include "posix/file_names.h"
#include "posix/input_file.h"
#include "posix/replacement_file.h"
#include "posix/same_file.h"
#include "zunavrex_version.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zunavrex {

namespace {

// Writes one 16-byte data record at `out` and returns its end; writes nothing when every byte
// is 0xFF.
char* PutRecord(char* out, std::uint32_t address, const std::uint8_t* data) {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::memcpy(&low, data, 8);
    std::memcpy(&high, data + 8, 8);
    if ((low & high) == ~std::uint64_t{0}) return out;
    return intel_hex::PutRecord(out, intel_hex::kData, static_cast<std::uint16_t>(address), data,
                                16);
}

} // namespace

char* PutHexRecords(char* p, const StartTable& starts, const Image& image) {
    std::uint8_t table[32];
    for (int i = 0; i < kProgramCount; ++i) {
        table[2 * i] = static_cast<std::uint8_t>(starts[i] >> 8);
        table[2 * i + 1] = static_cast<std::uint8_t>(starts[i]);
    }
    constexpr std::string_view kEnd = intel_hex::kEndOfFileRecord;
    static_assert(kHexRecordsMaxSize ==
                  intel_hex::RecordChars(16) * (2 + kImageSize / 16) + kEnd.size());
    p = PutRecord(p, kTableAddress, table);
    p = PutRecord(p, kTableAddress + 16, table + 16);
    for (int k = 0; k < kImageSize / 16; ++k)
        p = PutRecord(p, kImageAddress + 16 * static_cast<std::uint32_t>(k),
                      image.bytes.data() + 16 * k);
    std::memcpy(p, kEnd.data(), kEnd.size());
    return p + kEnd.size();
}

namespace {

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
    if (NameIsTaken(beside) || !NameLeadsToAFile(installed)) return beside;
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
    // Only a regular file is read: a FIFO would block the compile, a directory has no
    // content. Opening does not wait for a FIFO's writer, so that it can be refused.
    InputFile templ(templatePath);
    ReplacementFile output(outputPath);
    if (!templ.IsOpen()) result.errors.push_back(NoTemplate(templatePath, templ.Error()));
    if (!output.IsOpen())
        result.errors.push_back(WithFile(HexCannotCreateMessage(), outputPath, output.Error()));
    if (!result.errors.empty()) return result;
    const std::size_t templateSize = static_cast<std::size_t>(templ.Size());

    // The template is copied a piece at a time, so a template of any size takes the same
    // memory; a fault in it is found before anything takes the output's place. Its copy is
    // written out only once it outgrows a piece, so a template of usual size goes out with the
    // records in one write.
    constexpr std::size_t kPiece = InputFile::kPiece;
    std::string text;
    text.reserve(2 * std::min(templateSize, kPiece) + 2);
    TemplateCopy copy;
    bool writeFailed = false;
    const bool read = templ.ReadPieces([&](std::string_view piece) {
        copy.Copy(piece, text);
        if (copy.FirstFault() != TemplateCopy::Fault::None) return false;
        if (text.size() >= kPiece) {
            if (!output.Write(text)) {
                writeFailed = true;
                return false;
            }
            text.clear();
        }
        return true;
    });
    if (!read) {
        result.errors.push_back(NoTemplate(templatePath, templ.Error()));
        return result;
    }
    if (!writeFailed) copy.Finish(text);
    if (copy.FirstFault() != TemplateCopy::Fault::None) {
        result.errors.push_back(TemplateFault(templatePath, copy));
        return result;
    }
    // A template that leaves an address extension in force would move the records away from
    // the table's and the image's addresses: the extension goes back to zero first.
    if (copy.LeavesExtension()) text += intel_hex::kLinearAddressZero;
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
