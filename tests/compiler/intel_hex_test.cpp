// The Intel HEX codec and what the writer, the template check and the reader make of it:
// lines ended by CR, LF or CR LF alike in any pieces, a template that leaves an address
// extension in force, and every HEX file the writer produces read back, by the reader and by
// srec_cat.

#include "compiler/hex_file.h"
#include "compiler/hex_reader.h"
#include "compiler/image_decoder.h"
#include "compiler/intel_hex.h"
#include "compiler/template_copy.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zunavrex {
namespace {

using namespace test;

using Lines = std::vector<std::pair<std::string, std::size_t>>;

Lines ReadLines(std::string_view text, std::size_t step) {
    Lines lines;
    intel_hex::LineReader reader;
    const auto take = [&](std::string_view head, std::size_t length) {
        lines.emplace_back(std::string(head), length);
        return true;
    };
    for (std::size_t at = 0; at < text.size(); at += step)
        reader.Feed(text.substr(at, step), take);
    reader.Finish(take);
    return lines;
}

TEST(IntelHexLineReaderTest, CrLfAndCrLfEndALineAlikeInAnyPieces) {
    const std::string text = "a\rb\nc\r\nd\r\re\n\nf";
    const Lines expected = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1},
                            {"", 0},  {"e", 1}, {"", 0},  {"f", 1}};
    for (std::size_t step = 1; step <= text.size(); ++step)
        EXPECT_EQ(ReadLines(text, step), expected) << "pieces of " << step;
    EXPECT_EQ(ReadLines("x\r\n", 2), (Lines{{"x", 1}})); // CR LF split between two pieces
    EXPECT_EQ(ReadLines("", 1), Lines{});
}

TEST(IntelHexLineReaderTest, KeepsTheHeadOfALongLineAndCountsItAll) {
    const std::string text = std::string(3000, 'x') + "\n";
    const Lines lines = ReadLines(text, 700);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, std::string(intel_hex::kMaxRecordChars, 'x'));
    EXPECT_EQ(lines[0].second, 3000u);
}

TEST(IntelHexRecordTest, WritesAndReadsBackEveryType) {
    const std::uint8_t data[] = {0x12, 0x34, 0xAB, 0xCD};
    char out[64];
    char* end = intel_hex::PutRecord(out, intel_hex::kData, 0x7F10, data, 4);
    EXPECT_EQ(std::string(out, end), ":047F10001234ABCDAF\r\n");
    end = intel_hex::PutRecord(out, intel_hex::kExtendedLinearAddress, 0, data + 4, 0);
    EXPECT_EQ(std::string(out, end), ":00000004FC\r\n");
    const std::uint8_t zero[] = {0, 0};
    end = intel_hex::PutRecord(out, intel_hex::kExtendedLinearAddress, 0, zero, 2);
    EXPECT_EQ(std::string(out, end), intel_hex::kLinearAddressZero);

    intel_hex::Record r;
    ASSERT_EQ(intel_hex::ReadRecord(":047f10001234abcdaf", r), intel_hex::RecordFault::None);
    EXPECT_EQ(r.Count(), 4u);
    EXPECT_EQ(r.Address(), 0x7F10);
    EXPECT_EQ(r.Type(), intel_hex::kData);
    EXPECT_EQ(r.Data()[3], 0xCD);
    EXPECT_EQ(intel_hex::ExtensionBase(r), std::nullopt);
    ASSERT_EQ(intel_hex::ReadRecord(":020000040001F9", r), intel_hex::RecordFault::None);
    EXPECT_EQ(intel_hex::ExtensionBase(r), 0x10000u);
    ASSERT_EQ(intel_hex::ReadRecord(":020000021000EC", r), intel_hex::RecordFault::None);
    EXPECT_EQ(intel_hex::ExtensionBase(r), 0x10000u);
    EXPECT_EQ(intel_hex::ReadRecord(":020000021000ED", r), intel_hex::RecordFault::Checksum);
    EXPECT_EQ(r.WantedChecksum(), 0xEC);
}

struct Content {
    StartTable starts{};
    Image image;
};

// Program 0 at the start and program 15 at the image's very end, so that records go up to
// 0xFFFF.
Content SomeContent() {
    Content c;
    c.starts.fill(kNoProgram);
    const std::uint8_t first[] = {0x02, 0x07, 0x03, 0x03, 0xE8, 0x00, 0x03, 0xFF};
    std::copy(std::begin(first), std::end(first), c.image.bytes.begin());
    c.starts[0] = 0;
    c.image.bytes[0x7FFE] = 0x05;
    c.starts[15] = 0x7FFE;
    return c;
}

struct TemplateCase {
    const char* name;
    const char* text;
    bool reset; // the template leaves an extension other than zero in force
};

class TemplateExtensionTest : public testing::TestWithParam<TemplateCase> {};

// The records after the template land at 0x7F00 and 0x8000 whatever extension the template
// leaves: the reader, the import and srec_cat all find the table and the image there.
TEST_P(TemplateExtensionTest, TheTableAndTheImageStayAtTheirAddresses) {
    const TemplateCase& t = GetParam();
    TempDir dir;
    WriteAll(dir.File("robot.hxx"), t.text);
    const Content c = SomeContent();
    const Result written =
        WriteHexFile(dir.File("out.hex"), dir.File("robot.hxx"), c.starts, c.image);
    ASSERT_TRUE(written.ok) << written.errors.front().text;
    const std::string reset = t.reset ? std::string(intel_hex::kLinearAddressZero) : "";
    EXPECT_EQ(ReadAll(dir.File("out.hex")),
              CopyTemplate(t.text) + reset + HexRecords(c.starts, c.image));

    const HexReadResult read = ReadHexFile(dir.File("out.hex"));
    ASSERT_TRUE(read.ok) << read.Error().text;
    EXPECT_EQ(read.value.starts, c.starts);
    EXPECT_TRUE(read.value.image.bytes == c.image.bytes);
    const DecodeResult imported = ImportHexFile(dir.File("out.hex"));
    EXPECT_TRUE(imported.ok) << imported.Error().text;

    const auto srecCat = FindOnPath("srec_cat");
    if (!srecCat) GTEST_SKIP() << "srec_cat is not installed";
    // CR alone ends no line for srec_cat; those templates are read by our reader alone.
    if (std::string_view(t.text).find("\r:") != std::string_view::npos) return;
    ASSERT_EQ(RunProcess(*srecCat,
                         {dir.File("out.hex"), "-Intel", "-crop", "0x7F00", "0x10000", "-fill",
                          "0xFF", "0x7F00", "0x10000", "-offset", "-0x7F00", "-o",
                          dir.File("out.bin"), "-Binary"},
                         dir.File("out"), dir.File("err")),
              0)
        << ReadAll(dir.File("err"));
    const std::string bin = ReadAll(dir.File("out.bin"));
    ASSERT_EQ(bin.size(), 0x100u + kImageSize);
    EXPECT_EQ(static_cast<std::uint8_t>(bin[30]), 0x7F);
    EXPECT_EQ(static_cast<std::uint8_t>(bin[31]), 0xFE);
    EXPECT_EQ(bin.substr(0x100), std::string(c.image.bytes.begin(), c.image.bytes.end()));
}

// clang-format off
const TemplateCase kTemplates[] = {
    {"None", ":0400000001020304F2\n", false},
    {"LinearLeftInForce", ":0400000001020304F2\n:020000040001F9\n", true},
    {"SegmentLeftInForce", ":020000021000EC\r\n", true},
    {"LinearWithDataAbove", ":020000040001F9\n:0400000001020304F2\n", true},
    {"LinearBackToZero", ":020000040001F9\n:0400000001020304F2\n:020000040000FA\n", false},
    {"SegmentZero", ":020000020000FC\n", false},
    {"LastLineWithoutBreak", ":020000040001F9", true},
    {"CrAloneLines", ":0400000001020304F2\r:020000040001F9\r", true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, TemplateExtensionTest, testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

struct CheckCase {
    const char* name;
    const char* text;
    TemplateCopy::Fault fault;
    std::size_t line;
};

class TemplateCheckTest : public testing::TestWithParam<CheckCase> {};

// Lines ended by CR alone are checked as lines of their own, in pieces of any size, and the
// copy keeps their bytes.
TEST_P(TemplateCheckTest, FindsTheFaultWhateverEndsTheLines) {
    const CheckCase& c = GetParam();
    const std::string_view text = c.text;
    for (std::size_t step = 1; step <= text.size(); ++step) {
        TemplateCopy copy;
        std::string out;
        for (std::size_t at = 0; at < text.size(); at += step)
            copy.Copy(text.substr(at, step), out);
        copy.Finish(out);
        EXPECT_EQ(copy.FirstFault(), c.fault) << "pieces of " << step;
        EXPECT_EQ(copy.FaultLine(), c.line) << "pieces of " << step;
        EXPECT_EQ(out, CopyTemplate(text));
    }
}

// clang-format off
const CheckCase kChecks[] = {
    {"EndRecordAfterCr", ":0400000001020304F2\r:00000001FF\r", TemplateCopy::Fault::EndOfFileRecord, 2},
    {"ImageRecordAfterCr", ":0400000001020304F2\r:01800000007F\r", TemplateCopy::Fault::ReservedAddress, 2},
    {"AfterCrLfAndCr", "x\r\ny\r:00000001FF", TemplateCopy::Fault::EndOfFileRecord, 3},
    {"ExtensionAfterCr", ":020000040000FA\r:020000020800F4\r:0100000000FF\r", TemplateCopy::Fault::ReservedAddress, 3},
    {"EmptyCrLines", "\r\r\r:00000001FF\n", TemplateCopy::Fault::EndOfFileRecord, 4},
    {"CrAloneClean", ":0400000001020304F2\r:020000040001F9\r", TemplateCopy::Fault::None, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, TemplateCheckTest, testing::ValuesIn(kChecks),
                         [](const auto& info) { return std::string(info.param.name); });

// The records that follow a template whose last line ends with CR alone still start a line of
// their own for the reader.
TEST(HexReaderStreamTest, ReadsTheSameInPiecesAsWhole) {
    TempDir dir;
    const Content c = SomeContent();
    const std::string text =
        CopyTemplate(":0400000001020304F2\r:10000000000102030405060708090A0B0C0D0E0F78\r") +
        HexRecords(c.starts, c.image);
    // Pieces are 64 KB: a file larger than several of them, its lines crossing their ends.
    std::string big;
    while (big.size() < 300000)
        big += ":10000000000102030405060708090A0B0C0D0E0F78\r";
    WriteAll(dir.File("big.hex"), big + text);
    const HexReadResult read = ReadHexFile(dir.File("big.hex"));
    ASSERT_TRUE(read.ok) << read.Error().text;
    EXPECT_EQ(read.value.starts, c.starts);
    EXPECT_TRUE(read.value.image.bytes == c.image.bytes);
    EXPECT_TRUE(ReadHex(big + text).ok);
}

} // namespace
} // namespace zunavrex
