// Any bytes as the template robot.hxx: long lines, CR alone, NUL bytes, no line break at the
// end. The HEX file must start with the template copied as CopyTemplate promises (LF and CR LF
// become CR LF, a last line without a break gets one, every other byte is kept), and the
// records after it must still read back as the image and the start table, after a record that
// sets the extension back to zero when the template leaves one in force. A template whose
// records would spoil the file (an end-of-file record, data at 0x7F00 to 0xFFFF with the
// address extension in force), its lines ended by CR, LF or CR LF alike, is refused at its
// first such line and the output left as it was; copying in pieces of any size gives the same
// text and the same verdict.

#include "compiler/hex_file.h"
#include "compiler/image.h"
#include "compiler/template_copy.h"
#include "fuzz_support.h"
#include "intel_hex_reader.h"

#include <cctype>
#include <string>
#include <vector>

using namespace zunavrex;
using zunavrex::fuzz::ReadFile;
using zunavrex::fuzz::WorkPath;
using zunavrex::fuzz::WriteFile;

namespace {

// The copy rule, byte by byte.
std::string CopiedTemplate(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
        if (in[i] == '\n')
            out += "\r\n";
        else
            out += in[i];
    }
    if (!in.empty() && in.back() != '\n') out += "\r\n";
    return out;
}

// A small compile result: program 0 at the start, program 15 at the very end of the image.
struct Compiled {
    Image image;
    StartTable starts;
    Compiled() {
        starts.fill(kNoProgram);
        const std::uint8_t first[] = {0x02, 0x07, 0x03, 0x03, 0xE8, 0x00, 0x03, 0xFF};
        for (std::size_t i = 0; i < sizeof first; ++i)
            image.bytes[i] = first[i];
        starts[0] = 0;
        image.bytes[0x7FFE] = 0x05;
        image.bytes[0x7FFF] = 0xFF;
        starts[15] = 0x7FFE;
    }
};

// The verdict by the record rules, line by line (CR, LF and CR LF each end one): the first
// line (from 1) that is an end-of-file record (kind 1) or puts a byte at 0x7F00..0xFFFF
// (kind 2); 0 when none; and the address extension left in force at the end.
struct Verdict {
    std::size_t line = 0;
    int kind = 0;
    std::uint32_t base = 0;
};

Verdict Judge(std::string_view text) {
    Verdict v;
    std::uint32_t& base = v.base;
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        std::size_t skip = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++skip;
        text.remove_prefix(skip);
        if (line.empty() || line[0] != ':') continue;
        std::vector<unsigned> b;
        for (std::size_t i = 1; i + 1 < line.size(); i += 2) {
            const std::string pair(line.substr(i, 2));
            if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
                !std::isxdigit(static_cast<unsigned char>(pair[1])))
                break;
            b.push_back(static_cast<unsigned>(std::stoul(pair, nullptr, 16)));
        }
        if (b.size() < 5 || b.size() < 5 + b[0]) continue;
        const unsigned type = b[3];
        if (type == 1) return {number, 1, base};
        if (type == 2 && b[0] == 2) base = (b[4] * 256 + b[5]) * 16;
        if (type == 4 && b[0] == 2) base = (b[4] * 256 + b[5]) * 65536;
        if (type == 0)
            for (unsigned k = 0; k < b[0]; ++k) {
                const std::uint32_t at = base + (b[1] * 256 + b[2] + k) % 65536;
                if (at >= 0x7F00 && at <= 0xFFFF) return {number, 2, base};
            }
    }
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Compiled compiled;
    const std::string_view templ(reinterpret_cast<const char*>(data), size);
    const std::string expectedHead = CopiedTemplate(templ);
    FUZZ_CHECK(CopyTemplate(templ) == expectedHead);

    const Verdict verdict = Judge(templ);

    // The same copy and verdict in pieces of 1 to 7 bytes.
    TemplateCopy pieces;
    std::string copied;
    const std::size_t step = 1 + size % 7;
    for (std::size_t at = 0; at < size; at += step)
        pieces.Copy(templ.substr(at, step), copied);
    pieces.Finish(copied);
    FUZZ_CHECK(copied == expectedHead);
    FUZZ_CHECK(pieces.FaultLine() == verdict.line);
    FUZZ_CHECK(static_cast<int>(pieces.FirstFault()) == verdict.kind);

    const std::string templatePath = WorkPath("robot.hxx");
    const std::string output = WorkPath("out.hex");
    WriteFile(templatePath, templ);
    const std::string before = ReadFile(output);
    const Result r = WriteHexFile(output, templatePath, compiled.starts, compiled.image);
    if (verdict.line != 0) {
        FUZZ_CHECK(!r.ok && r.errors.size() == 1);
        FUZZ_CHECK(r.errors[0].caption == "Erreur dans le mod\xE8le");
        FUZZ_CHECK(r.errors[0].text.find(" \xE0 la ligne " + std::to_string(verdict.line) + " ") !=
                   std::string::npos);
        FUZZ_CHECK(ReadFile(output) == before);
        return 0;
    }
    FUZZ_CHECK(r.ok && r.errors.empty());
    const std::string text = ReadFile(output);
    FUZZ_CHECK(text.size() >= expectedHead.size());
    FUZZ_CHECK(text.compare(0, expectedHead.size(), expectedHead) == 0);

    // A template that leaves an extension in force is followed by one back to zero.
    std::string_view tail = std::string_view(text).substr(expectedHead.size());
    if (verdict.base != 0) {
        constexpr std::string_view kReset = ":020000040000FA\r\n";
        FUZZ_CHECK(tail.substr(0, kReset.size()) == kReset);
        tail.remove_prefix(kReset.size());
    }
    const auto records = fuzz::ReadHexRecords(tail);
    FUZZ_CHECK(records.has_value());
    const auto content = fuzz::ReadCompiledRecords(*records);
    FUZZ_CHECK(content.has_value());
    FUZZ_CHECK(content->starts == compiled.starts);
    FUZZ_CHECK(
        std::equal(content->image.begin(), content->image.end(), compiled.image.bytes.begin()));
    return 0;
}
