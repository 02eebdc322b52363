// Any bytes as the template robot.hxx: long lines, CR alone, NUL bytes, no line break at the
// end. The HEX file must start with the template copied as CopyTemplate promises (LF and CR LF
// end a line and become CR LF, a last line without a break gets one, every other byte is kept),
// and the records after it must still read back as the image and the start table.

#include "fuzz_support.h"
#include "hex_file.h"
#include "image.h"
#include "intel_hex_reader.h"

#include <string>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Compiled compiled;
    const std::string_view templ(reinterpret_cast<const char*>(data), size);
    const std::string expectedHead = CopiedTemplate(templ);
    FUZZ_CHECK(CopyTemplate(templ) == expectedHead);

    const std::string templatePath = WorkPath("robot.hxx");
    const std::string output = WorkPath("out.hex");
    WriteFile(templatePath, templ);
    const HexResult r = WriteHexFile(output, templatePath, compiled.starts, compiled.image);
    FUZZ_CHECK(r.ok && r.errors.empty());
    const std::string text = ReadFile(output);
    FUZZ_CHECK(text.size() >= expectedHead.size());
    FUZZ_CHECK(text.compare(0, expectedHead.size(), expectedHead) == 0);

    const auto records = fuzz::ReadHexRecords(std::string_view(text).substr(expectedHead.size()));
    FUZZ_CHECK(records.has_value());
    const auto content = fuzz::ReadCompiledRecords(*records);
    FUZZ_CHECK(content.has_value());
    FUZZ_CHECK(content->starts == compiled.starts);
    FUZZ_CHECK(
        std::equal(content->image.begin(), content->image.end(), compiled.image.bytes.begin()));
    return 0;
}
