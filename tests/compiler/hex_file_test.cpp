// The Intel HEX output: the records, the copied template and the file errors, and one full
// image read back by srec_cat.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "model/cp1252.h"
#include "run_process.h"
#include "test_lines.h"
#include "zunavrex_version.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

// The last byte of a record brings the sum of its bytes to 0 modulo 256: 04+01+02+03+04 is 0x0E,
// so the first line ends in F2. These records lie at addresses 0x0000 and 0x0010, away from the
// tables and the image.
const char* const kTemplate = ":0400000001020304F2\n:02001000ABCD76\n";
const char* const kTemplateCrLf = ":0400000001020304F2\r\n:02001000ABCD76\r\n";
// The sixteen start offsets as two records at 0x7F00 and 0x7F10, high byte first, for a set in
// which no program has a line.
const char* const kEmptyTables = ":107F00007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF81\r\n"
                                 ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n";

struct Output {
    Image image;
    StartTable starts{};
};

// Compiles a set that is expected to succeed and drops the messages. Image and starts are copied
// out because the Compilation ends with this function.
Output CompileSet(const ProgramSet& set) {
    const Compilation compiled = CompilePrograms(set, [](const std::string&) {});
    EXPECT_TRUE(compiled.ok);
    Output o;
    o.image = *compiled.image;
    o.starts = compiled.starts;
    return o;
}

// Gives 8 bytes of code in program 0: 02 07, 03 03 E8, 00 03 and FF.
Output WorkedExample() {
    ProgramSet set;
    set.Append(0, DcStart(1, 1, 1, 0));
    set.Append(0, Wait(1000));
    set.Append(0, Stop(true, true, false));
    set.Append(0, End());
    return CompileSet(set);
}

TEST(HexRecordsTest, WorkedExample) {
    const Output o = WorkedExample();
    // Image offset 0 is written at address 0x8000. The code fills half of its record and the rest
    // is FF; the blank records behind it are absent, and the end record closes the text.
    EXPECT_EQ(HexRecords(o.starts, o.image), ":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n"
                                             ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n"
                                             ":1080000002070303E80003FFFFFFFFFFFFFFFFFF7F\r\n"
                                             ":00000001FF\r\n");
}

TEST(HexRecordsTest, EmptyProgramsGiveTheTwoTablesAndTheEnd) {
    const Output o = CompileSet(ProgramSet{});
    EXPECT_EQ(HexRecords(o.starts, o.image), std::string(kEmptyTables) + ":00000001FF\r\n");
}

TEST(HexRecordsTest, BlankRecordsAreLeftOutAndAddressesAreUpperCaseHex) {
    // A new Image is blank, so just the bytes set below can produce image records.
    Output o;
    o.starts.fill(0xFFFF); // a table of all 0xFF is left out too
    // Entry 9 is the second word of the second table record, so the record at 0x7F10 appears and
    // the one at 0x7F00 does not.
    o.starts[9] = 0xABCD;
    // The two bytes are set in descending order, while the records must come out by ascending
    // address: 0x8AB0 for offset 0x0AB0, then 0xFFF0 for the record that holds 0x7FFF.
    o.image.bytes[0x7FFF] = 0x00;
    o.image.bytes[0x0AB0] = 0x5A;
    EXPECT_EQ(HexRecords(o.starts, o.image), ":107F1000FFFFABCDFFFFFFFFFFFFFFFFFFFFFFFFF7\r\n"
                                             ":108AB0005AFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF6B\r\n"
                                             ":10FFF000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0010\r\n"
                                             ":00000001FF\r\n");
}

struct TemplateCase {
    const char* name;
    std::string in;
    std::string out;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

class CopyTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(CopyTemplateTest, LinesEndInCrLf) {
    EXPECT_EQ(CopyTemplate(GetParam().in), GetParam().out);
}

// 301 characters, and not a valid record: the copy works on lines and does not look at their
// contents.
const std::string kLong = ":" + std::string(300, 'A');

// A missing final line break is added, so that the records written after the template begin on a
// line of their own, but empty input stays empty. A CR counts as part of the line break just
// before an LF; elsewhere it is data and is kept.
INSTANTIATE_TEST_SUITE_P(
    Templates, CopyTemplateTest,
    ::testing::Values(TemplateCase{"Empty", "", ""}, TemplateCase{"Lf", kTemplate, kTemplateCrLf},
                      TemplateCase{"CrLf", kTemplateCrLf, kTemplateCrLf},
                      TemplateCase{"Mixed", ":01\r\n:02\n:03\r\n", ":01\r\n:02\r\n:03\r\n"},
                      TemplateCase{"NoFinalLineBreak", ":01\n:02", ":01\r\n:02\r\n"},
                      TemplateCase{"SingleLineNoBreak", ":01", ":01\r\n"},
                      TemplateCase{"EmptyLines", "\n\r\n:01\n", "\r\n\r\n:01\r\n"},
                      TemplateCase{"LongLine", kLong + "\n" + kLong,
                                   kLong + "\r\n" + kLong + "\r\n"},
                      TemplateCase{"LoneCrKept", ":0\r1\n", ":0\r1\r\n"},
                      TemplateCase{"EightBitBytesKept", "\xE9\xFF\x80\n", "\xE9\xFF\x80\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class WriteHexFileTest : public ::testing::Test {
  protected:
    // Must stay declared before the two paths: members are initialised in declaration order and
    // both paths are built from it.
    TempDir dir;
    std::string templ = dir.File("robot.hxx");
    std::string out = dir.File("sortie.hex");
};

TEST_F(WriteHexFileTest, TemplateThenRecords) {
    WriteAll(templ, kTemplate);
    const Output o = WorkedExample();
    const Result r = WriteHexFile(out, templ, o.starts, o.image);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(ReadAll(out), std::string(kTemplateCrLf) +
                                ":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n"
                                ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n"
                                ":1080000002070303E80003FFFFFFFFFFFFFFFFFF7F\r\n"
                                ":00000001FF\r\n");
    EXPECT_EQ(ReadAll(templ), kTemplate); // the template is only read
}

TEST_F(WriteHexFileTest, TemplateWithoutFinalLineBreakAndLongLines) {
    WriteAll(templ, kLong + "\r\n:00000000");
    // The template ends without a line break, so its last line would run into the first table
    // record if none were added.
    const Output o = CompileSet(ProgramSet{});
    ASSERT_TRUE(WriteHexFile(out, templ, o.starts, o.image).ok);
    EXPECT_EQ(ReadAll(out),
              kLong + "\r\n:00000000\r\n" + std::string(kEmptyTables) + ":00000001FF\r\n");
}

TEST_F(WriteHexFileTest, ReplacesAnEarlierFileAndLeavesNoTemporaryFile) {
    WriteAll(templ, kTemplate);
    // The earlier file is far longer than the new text, so a write that did not drop the old
    // contents would leave a tail of z behind.
    WriteAll(out, std::string(100000, 'z'));
    const Output o = CompileSet(ProgramSet{});
    ASSERT_TRUE(WriteHexFile(out, templ, o.starts, o.image).ok);
    EXPECT_EQ(ReadAll(out), std::string(kTemplateCrLf) + kEmptyTables + ":00000001FF\r\n");
    // The full directory listing is compared, so a leftover temporary file under whatever name
    // fails the test.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"robot.hxx", "sortie.hex"}));
}

TEST_F(WriteHexFileTest, OutputUnderTheLongestFileName) {
    WriteAll(templ, kTemplate);
    const std::string name = std::string(251, 'h') + ".hex"; // 255 bytes, the system's limit
    const Output o = WorkedExample();
    // The name has no room left: a temporary file named by adding a suffix to it could not be
    // created.
    ASSERT_TRUE(WriteHexFile(dir.File(name), templ, o.starts, o.image).ok);
    EXPECT_EQ(ReadAll(dir.File(name)), CopyTemplate(kTemplate) + HexRecords(o.starts, o.image));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{name, "robot.hxx"}));
}

// The text names robot.hxx whatever path was given; the cases below pass absent.hxx or a directory
// and still expect it.
const char* const kNoTemplate = "Impossible d'ouvrir le fichier 'robot.hxx'";
const char* const kCannotCreate = "Impossible de créer le fichier demandé";

// The two flags choose which paths cannot be opened; `texts` lists the messages in the order they
// must come.
struct HexFailure {
    const char* name;
    bool templateMissing;
    bool outputDirMissing;
    std::vector<std::string> texts; // UTF-8, in order
};

void PrintTo(const HexFailure& c, std::ostream* os) {
    *os << c.name;
}

class HexFailureTest : public ::testing::TestWithParam<HexFailure> {};

TEST_P(HexFailureTest, ErrorsInOrderAndEarlierFileUntouched) {
    const HexFailure& f = GetParam();
    TempDir dir;
    const std::string templ = f.templateMissing ? dir.File("absent.hxx") : dir.File("robot.hxx");
    if (!f.templateMissing) WriteAll(templ, kTemplate);
    const std::string out =
        f.outputDirMissing ? dir.File("absent/sortie.hex") : dir.File("sortie.hex");
    if (!f.outputDirMissing) WriteAll(out, "ancien contenu");
    // Taken after the setup and compared at the end, so a failed write may neither add a file nor
    // remove one.
    const auto before = dir.Entries();

    const Output o = WorkedExample();
    const Result r = WriteHexFile(out, templ, o.starts, o.image);
    EXPECT_FALSE(r.ok);
    std::vector<std::string> texts;
    for (const UserMessage& m : r.errors) {
        // The message with the accented letter is Windows-1252 and has to be converted before it
        // can equal the UTF-8 literal.
        texts.push_back(Cp1252ToUtf8(m.text));
        EXPECT_EQ(m.caption, "Erreur d'ouverture du fichier");
    }
    // With both paths bad, both messages are expected: a missing template does not end the call
    // before the output is tried.
    EXPECT_EQ(texts, f.texts);
    // Without the output directory there is no earlier file to read back.
    if (!f.outputDirMissing) {
        EXPECT_EQ(ReadAll(out), "ancien contenu");
    }
    EXPECT_EQ(dir.Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HexFailureTest,
    ::testing::Values(HexFailure{"TemplateMissing", true, false, {kNoTemplate}},
                      HexFailure{"OutputDirectoryMissing", false, true, {kCannotCreate}},
                      HexFailure{"Both", true, true, {kNoTemplate, kCannotCreate}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HexFileDirectoryTest, DirectoriesAreNeitherTemplateNorOutput) {
    TempDir dir;
    const Output o = WorkedExample();
    // On POSIX systems a directory can be opened for reading and fails at the read itself, so a
    // successful open alone does not prove that there is a template.
    const Result r = WriteHexFile(dir.Path().string(), dir.Path().string(), o.starts, o.image);
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].text, kNoTemplate);
    EXPECT_EQ(Cp1252ToUtf8(r.errors[1].text), kCannotCreate);
}

// The default template: whatever stands next to the executable, else the installed one in the
// data folder beside the executables' bin directory.
enum class Beside { Nothing, File, Directory, DanglingLink };
// `beside` is what stands next to the executable, `installed` whether the data folder has a
// template, and `wantInstalled` which of the two paths must be returned.
struct TemplatePlace {
    const char* name;
    Beside beside;
    bool installed;
    bool wantInstalled;
};

class TemplatePathTest : public ::testing::TestWithParam<TemplatePlace> {};

TEST_P(TemplatePathTest, NextToTheExecutableThenInstalled) {
    const TemplatePlace& c = GetParam();
    TempDir dir;
    const std::filesystem::path bin = dir.Path() / "bin";
    const std::filesystem::path beside = bin / "robot.hxx";
    const std::filesystem::path installed = bin / kDataDirFromExecutableDir / "robot.hxx";
    std::filesystem::create_directories(bin);
    if (c.beside == Beside::File) WriteAll(beside.string(), kTemplate);
    if (c.beside == Beside::Directory) std::filesystem::create_directory(beside);
    // The link's target is not created, so a check that follows links finds nothing here although
    // the name is taken.
    if (c.beside == Beside::DanglingLink) std::filesystem::create_symlink(bin / "none", beside);
    if (c.installed) {
        std::filesystem::create_directories(installed.parent_path());
        WriteAll(installed.string(), kTemplate);
    }
    const std::string path = TemplatePath(bin.string());
    // The installed path may be spelled differently, for instance with a parent step in it, so the
    // files are compared and not the strings. The other branch compares strings because equivalent
    // needs existing files, and some of its cases have none.
    if (c.wantInstalled)
        EXPECT_TRUE(std::filesystem::equivalent(path, installed)) << path;
    else
        EXPECT_EQ(path, beside.string());
}

// The installed template is chosen just when the name beside the executable is free. A directory
// or a dangling link there still wins, and with no template anywhere the path beside the
// executable is returned.
INSTANTIATE_TEST_SUITE_P(
    Places, TemplatePathTest,
    ::testing::Values(TemplatePlace{"NextToTheExecutable", Beside::File, false, false},
                      TemplatePlace{"NextToTheExecutableFirst", Beside::File, true, false},
                      TemplatePlace{"Installed", Beside::Nothing, true, true},
                      TemplatePlace{"Neither", Beside::Nothing, false, false},
                      TemplatePlace{"DirectoryNextToIt", Beside::Directory, true, false},
                      TemplatePlace{"DanglingLinkNextToIt", Beside::DanglingLink, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// "P" + k, the label that starts program k.
std::string ProgramLabel(int k) {
    std::string s = "P";
    s += std::to_string(k);
    return s;
}

// Sixteen programs of every code that fill the whole image, with calls and jumps across
// programs.
ProgramSet FullSet() {
    ProgramSet set;
    int total = 0;
    int n = 0;
    // Keeps `total` equal to the code size so far, using the compiler's own sizes; a label adds 0.
    const auto add = [&](int p, const item& it) {
        set.Append(p, it);
        total += ItemSize(it.code);
    };
    for (int p = 0; p < kProgramCount; ++p) {
        add(p, Label(ProgramLabel(p)));
        // Gives each program about 2048 bytes. A line has at most 3 bytes, so program 0 ends
        // between 2032 and 2034, and program 15 between 32752 and 32754, short of the image's end.
        while (total < 2048 * (p + 1) - 16) {
            // The switch sees n before the increment and the cases see it after, so the first stop
            // is built with n = 1. As n is not reset between programs, the cycle of ten codes runs
            // on across them.
            switch (n++ % 10) {
            case 0:
                add(p, Stop(n & 1, n & 2, n & 4));
                break;
            case 1:
                // Keeps the steps within -127 to 127 and the second operand within 0 to 255; n = 2
                // gives -125 and 2.
                add(p, Stepper((n % 255) - 127, n % 256));
                break;
            case 2:
                add(p, DcStart(n & 1, n & 2, n & 4, n & 8));
                break;
            case 3:
                add(p, Wait(static_cast<std::uint32_t>(n * 7 % 32768)));
                break;
            case 4:
                // Programs 0 to 10 call a later program, whose label has not been passed yet, and
                // 11 to 15 wrap round to 0 to 4.
                add(p, Call(ProgramLabel((p + 5) % 16)));
                break;
            case 5:
                add(p, Return());
                break;
            case 6:
                add(p, Jump(ProgramLabel(n % 16)));
                break;
            case 7:
                add(p, Debug(n & 1));
                break;
            case 8:
                add(p, Freewheel(n & 2, n & 4, n & 1));
                break;
            default:
                add(p, End());
                break;
            }
        }
    }
    // Tops the image up to its exact size with one-byte lines, so no remainder can overshoot it.
    while (total < kImageSize)
        add(15, End());
    EXPECT_EQ(total, kImageSize);
    return set;
}

TEST(SrecCatTest, FullImageReadsBackAsTheImage) {
    const auto srecCat = FindOnPath("srec_cat");
    if (!srecCat) GTEST_SKIP() << "srec_cat is not installed";
    TempDir dir;
    const ProgramSet set = FullSet();
    const Output o = CompileSet(set);
    const std::string templ = dir.File("robot.hxx");
    const std::string hex = dir.File("plein.hex");
    WriteAll(templ, kTemplate);
    ASSERT_TRUE(WriteHexFile(hex, templ, o.starts, o.image).ok);

    // srec_cat checks every record's checksum while it reads.
    const std::string image = dir.File("image.bin");
    const std::string table = dir.File("table.bin");
    // The crop drops the template's records and the tables, and the offset moves 0x8000 to 0. The
    // fill puts back the FF bytes of blank records, which the file leaves out.
    ASSERT_EQ(RunProcess(*srecCat,
                         {hex, "-Intel", "-crop", "0x8000", "0x10000", "-offset", "-0x8000",
                          "-fill", "0xFF", "0", "0x8000", "-o", image, "-Binary"},
                         dir.File("out1"), dir.File("err1")),
              0)
        << ReadAll(dir.File("err1"));
    ASSERT_EQ(RunProcess(*srecCat,
                         {hex, "-Intel", "-crop", "0x7F00", "0x7F20", "-offset", "-0x7F00", "-o",
                          table, "-Binary"},
                         dir.File("out2"), dir.File("err2")),
              0)
        << ReadAll(dir.File("err2"));

    const std::string imageBytes = ReadAll(image);
    ASSERT_EQ(imageBytes.size(), static_cast<std::size_t>(kImageSize));
    for (int j = 0; j < kImageSize; ++j)
        ASSERT_EQ(static_cast<std::uint8_t>(imageBytes[j]), o.image.bytes[j]) << j;
    const std::string tableBytes = ReadAll(table);
    // Sixteen offsets of two bytes. No fill is used for the table, so a missing record would show
    // as a wrong size or wrong bytes.
    ASSERT_EQ(tableBytes.size(), 32u);
    for (int p = 0; p < kProgramCount; ++p) {
        EXPECT_EQ(static_cast<std::uint8_t>(tableBytes[2 * p]), o.starts[p] >> 8) << p;
        EXPECT_EQ(static_cast<std::uint8_t>(tableBytes[2 * p + 1]), o.starts[p] & 0xFF) << p;
        if (p > 0) {
            // Programs here all emit code, so their starts must rise strictly.
            EXPECT_GT(o.starts[p], o.starts[p - 1]) << p;
        }
    }
    EXPECT_EQ(o.starts[0], 0);

    // The template comes first, then one line per non-blank record, each ending CR LF.
    const std::string text = ReadAll(hex);
    // rfind with position 0 can match just at the beginning, which makes this a prefix test.
    EXPECT_EQ(text.rfind(std::string(kTemplateCrLf) + ":107F0000", 0), 0u);
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++lines;
            // Guards the look at the character before, which does not exist for a line feed at
            // index 0.
            ASSERT_GT(i, 0u);
            ASSERT_EQ(text[i - 1], '\r') << i;
        }
    }
    std::size_t records = 0;
    for (int k = 0; k < kImageSize / 16; ++k)
        for (int i = 0; i < 16; ++i)
            if (o.image.bytes[16 * k + i] != 0xFF) {
                // One byte other than FF is enough for a record to be written, so the scan of
                // these 16 bytes ends here.
                ++records;
                break;
            }
    // Of 2048 possible records nearly all must hold code, or the comparison would say little about
    // a full image.
    EXPECT_GT(records, 2000u);
    // Two template lines, two table records, the image records and the end record.
    EXPECT_EQ(lines, 2u + 2u + records + 1u);
}

} // namespace
} // namespace zunavrex
