// The two-pass compiler: byte code of every line, labels, unknown codes and the image limit.

#include "compiler/compile.h"
#include "model/cp1252.h"
#include "model/program_file.h"
#include "model/texts.h"
#include "random_programs.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <random>

namespace zunavrex {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

// Holds what the two passes gave for one program set, with the messages of each pass kept apart so
// a test can tell which pass reported what. Messages are converted from Windows-1252 to UTF-8 on
// the way in, so they compare equal to the literals of this source.
struct Compiled {
    LabelTable labels;
    Image image;
    StartTable starts{};
    std::vector<std::string> pass1; // UTF-8
    std::vector<std::string> pass2; // UTF-8
    bool ok = false;

    // Copies n bytes from offset on. The range is not checked, so offset + n must stay within the
    // image; At(0x7FF8, 8) ends exactly at its last byte.
    Bytes At(int offset, int n) const {
        return Bytes(image.bytes.begin() + offset, image.bytes.begin() + offset + n);
    }
};

// Both passes one after the other, each with its own report; the one compile call must give
// the same result, with both reports in one.
Compiled Compile(const ProgramSet& set) {
    // A test that goes through here also runs the comparisons below. They are EXPECT checks, so a
    // mismatch fails the calling test while the result is still returned to it.
    Compiled c;
    // Pass 1 has to come first: pass 2 takes the finished label table to turn the target names of
    // calls and jumps into offsets.
    BuildLabelTable(set, c.labels,
                    [&c](const std::string& s) { c.pass1.push_back(Cp1252ToUtf8(s)); });
    c.ok = CompileImage(set, c.labels, c.image, c.starts,
                        [&c](const std::string& s) { c.pass2.push_back(Cp1252ToUtf8(s)); });

    std::vector<std::string> lines;
    const Compilation whole =
        CompilePrograms(set, [&lines](const std::string& s) { lines.push_back(Cp1252ToUtf8(s)); });
    // CompilePrograms has a single report, so its expected messages are those of pass 1 followed
    // by those of pass 2, also when a pass stopped early.
    std::vector<std::string> both = c.pass1;
    both.insert(both.end(), c.pass2.begin(), c.pass2.end());
    EXPECT_EQ(whole.ok, c.ok);
    EXPECT_EQ(lines, both);
    EXPECT_EQ(whole.labels.Entries().size(), c.labels.Entries().size());
    EXPECT_TRUE(whole.image->bytes == c.image.bytes);
    EXPECT_EQ(whole.starts, c.starts);

    // The same from the program file's records as the compile command reads them.
    const TempDir dir;
    WriteAll(dir.File("p.pgm"), EncodeProgramFile(set));
    ProgramFileView view;
    EXPECT_TRUE(ReadProgramFile(dir.File("p.pgm"), view).ok);
    // The next call reports into the same vector; without the clear, the messages of the first
    // CompilePrograms call would be compared a second time.
    lines.clear();
    const Compilation fromFile =
        CompilePrograms(view, [&lines](const std::string& s) { lines.push_back(Cp1252ToUtf8(s)); });
    EXPECT_EQ(fromFile.ok, c.ok);
    EXPECT_EQ(lines, both);
    EXPECT_TRUE(fromFile.image->bytes == c.image.bytes);
    EXPECT_EQ(fromFile.starts, c.starts);
    for (const Compilation* compiled : {&whole, &fromFile}) {
        const std::vector<label> got = compiled->labels.Entries();
        const std::vector<label> expected = c.labels.Entries();
        EXPECT_EQ(got.size(), expected.size());
        // The shorter length bounds the loop because the size check above does not stop the
        // function; a missing entry is then reported instead of read past the end.
        for (std::size_t i = 0; i < std::min(got.size(), expected.size()); ++i) {
            EXPECT_EQ(got[i].name, expected[i].name) << i;
            EXPECT_EQ(got[i].offset, expected[i].offset) << i;
        }
    }
    return c;
}

const std::string kSize =
    "La taille des programmes dépasse les capacités de la mémoire de l'appareil";

// Builds the text from a full int, so codes outside a byte keep their value: -3 and 300 are
// expected to be printed as such.
std::string Unknown(int code) {
    return "Erreur de logique interne (Code inconnu:" + std::to_string(code) + ")";
}

TEST(ItemSizeTest, EveryCode) {
    // A label has size 0, which is a valid size, while -1 means unknown. The codes 256 and -1 have
    // the low bytes 0x00 and 0xFF, which are the code bytes of a stop and an end, so they catch a
    // code cut down to a byte before it is looked up.
    const std::pair<std::int32_t, int> cases[] = {
        {acStop, 2},   {acStepper, 3}, {acDcStart, 2}, {acWait, 3},      {acCall, 3},
        {acReturn, 1}, {acJump, 3},    {acDebug, 2},   {acFreewheel, 2}, {acLabel, 0},
        {acEnd, 1},    {10, -1},       {254, -1},      {256, -1},        {-1, -1},
    };
    for (const auto& [code, size] : cases)
        EXPECT_EQ(ItemSize(code), size) << code;
}

TEST(SizeMessageTest, Text) {
    EXPECT_EQ(Cp1252ToUtf8(SizeMessage()), kSize);
}

struct ByteCodeCase {
    const char* name;
    item line;
    Bytes expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of its raw contents.
void PrintTo(const ByteCodeCase& c, std::ostream* os) {
    *os << c.name;
}

class ByteCodeTest : public ::testing::TestWithParam<ByteCodeCase> {};

// Program 0 ends with the label "Cible" at offset 0x0125, behind waits and a stop, so a
// call or jump to it shows both offset bytes; the line under test is program 1.
TEST_P(ByteCodeTest, Bytes) {
    ProgramSet set;
    for (int i = 0; i < 97; ++i)
        set.Append(0, Wait(0));
    set.Append(0, Stop(false, false, false));
    set.Append(0, Label("Cible"));
    // 97 waits of 3 bytes and a stop of 2 give 293, which is 0x0125. The two bytes differ and
    // neither is zero, so a swapped or dropped offset byte shows up in the call and jump cases.
    const int at = 97 * 3 + 2;
    ASSERT_EQ(at, 0x0125);
    set.Append(1, GetParam().line);
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    EXPECT_TRUE(c.pass1.empty());
    EXPECT_TRUE(c.pass2.empty());
    const int n = static_cast<int>(GetParam().expected.size());
    // Pass 1 depends on sizes to place labels, so the size of a line must equal the number of
    // bytes that pass 2 emits for it.
    EXPECT_EQ(ItemSize(GetParam().line.code), n);
    EXPECT_EQ(c.At(at, n), GetParam().expected);
    // The byte behind the line must still be blank. For the label case n is 0, so this is the
    // check that a label emits nothing.
    EXPECT_EQ(c.image.bytes[at + n], 0xFF);
    EXPECT_EQ(c.starts[1], at);
}

item DcStartFromFile() {
    // The last flag, 200, is even: keeping just the lowest bit of the flags would give 0x07, not
    // the expected 0x0F.
    item it = DcStart(5, 7, 9, 200); // non-zero flags other than 1 still set one bit each
    return it;
}

// Flags add up as bits 1, 2, 4 and 8. Signed steps are two's complement, so -127 is 0x81. Waits
// and offsets put the high byte first: 1000 is 0x03E8 and becomes 03 E8.
INSTANTIATE_TEST_SUITE_P(
    EveryCode, ByteCodeTest,
    ::testing::Values(ByteCodeCase{"StopNone", Stop(false, false, false), {0x00, 0x00}},
                      ByteCodeCase{"StopDc1", Stop(true, false, false), {0x00, 0x01}},
                      ByteCodeCase{"StopDc2", Stop(false, true, false), {0x00, 0x02}},
                      ByteCodeCase{"StopStepper", Stop(false, false, true), {0x00, 0x04}},
                      ByteCodeCase{"StopAll", Stop(true, true, true), {0x00, 0x07}},
                      ByteCodeCase{"StepperMinusOne", Stepper(-1, 10), {0x01, 0xFF, 0x0A}},
                      ByteCodeCase{"StepperMax", Stepper(127, 255), {0x01, 0x7F, 0xFF}},
                      ByteCodeCase{"StepperMin", Stepper(-127, 0), {0x01, 0x81, 0x00}},
                      ByteCodeCase{"DcNone", DcStart(0, 0, 0, 0), {0x02, 0x00}},
                      ByteCodeCase{"Dc1", DcStart(1, 0, 0, 0), {0x02, 0x01}},
                      ByteCodeCase{"Dc1PlusAlone", DcStart(0, 1, 0, 0), {0x02, 0x02}},
                      ByteCodeCase{"Dc2", DcStart(0, 0, 1, 0), {0x02, 0x04}},
                      ByteCodeCase{"Dc2PlusAlone", DcStart(0, 0, 0, 1), {0x02, 0x08}},
                      ByteCodeCase{"DcAll", DcStart(1, 1, 1, 1), {0x02, 0x0F}},
                      ByteCodeCase{"DcFlagsFromFile", DcStartFromFile(), {0x02, 0x0F}},
                      ByteCodeCase{"Wait1000", Wait(1000), {0x03, 0x03, 0xE8}},
                      ByteCodeCase{"Wait1", Wait(1), {0x03, 0x00, 0x01}},
                      ByteCodeCase{"Wait32767", Wait(32767), {0x03, 0x7F, 0xFF}},
                      ByteCodeCase{"Call", Call("Cible"), {0x04, 0x01, 0x25}},
                      ByteCodeCase{"Return", Return(), {0x05}},
                      ByteCodeCase{"Jump", Jump("Cible"), {0x06, 0x01, 0x25}},
                      ByteCodeCase{"DebugOn", Debug(true), {0x07, 0x01}},
                      ByteCodeCase{"DebugOff", Debug(false), {0x07, 0x00}},
                      ByteCodeCase{"FreewheelNone", Freewheel(false, false, false), {0x08, 0x00}},
                      ByteCodeCase{
                          "FreewheelDc1Stepper", Freewheel(true, false, true), {0x08, 0x05}},
                      ByteCodeCase{"FreewheelAll", Freewheel(true, true, true), {0x08, 0x07}},
                      ByteCodeCase{"Label", Label("Autre"), {}},
                      ByteCodeCase{"End", End(), {0xFF}}),
    [](const auto& info) { return std::string(info.param.name); });

// The label table holds the offset those cases expect.
TEST(LabelOffsetTest, CallTargetUsesTheLabelsOffset) {
    ProgramSet set;
    for (int i = 0; i < 97; ++i)
        set.Append(0, Wait(0));
    set.Append(0, Stop(false, false, false));
    set.Append(0, Label("Cible"));
    const Compiled c = Compile(set);
    int offset = -1;
    ASSERT_TRUE(c.labels.Find("Cible", offset));
    EXPECT_EQ(offset, 0x0125);
}

TEST(CompileTest, EmptyProgramsGiveABlankImage) {
    const Compiled c = Compile(ProgramSet{});
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.labels.Entries().empty());
    // ASSERT ends the test at the first wrong byte; EXPECT could print a failure for tens of
    // thousands of positions.
    for (int j = 0; j < kImageSize; ++j)
        ASSERT_EQ(c.image.bytes[j], 0xFF) << j;
    // 0x7FFF is the start value of a program without lines. It cannot be told apart by zero, since
    // 0 is a real start, that of the first code in the image.
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(c.starts[p], 0x7FFF) << p;
}

TEST(CompileTest, WorkedExample) {
    const Compiled c = Compile(WorkedExample());
    ASSERT_TRUE(c.ok);
    // The lines take 2, 3, 2 and 1 bytes, so the code fills offsets 0 to 7; the ninth byte is the
    // first blank one.
    EXPECT_EQ(c.At(0, 9), (Bytes{0x02, 0x07, 0x03, 0x03, 0xE8, 0x00, 0x03, 0xFF, 0xFF}));
    EXPECT_EQ(c.starts[0], 0);
    for (int p = 1; p < kProgramCount; ++p)
        EXPECT_EQ(c.starts[p], 0x7FFF) << p;
    for (int j = 8; j < kImageSize; ++j)
        ASSERT_EQ(c.image.bytes[j], 0xFF) << j;
}

TEST(CompileTest, LabelAfterTheWorkedExampleHasOffsetEight) {
    ProgramSet set = WorkedExample();
    set.Append(1, Label("Sous"));
    set.Append(1, Return());
    set.Append(2, Call("Sous"));
    set.Append(2, End());
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    ASSERT_EQ(c.labels.Entries().size(), 1u);
    EXPECT_EQ(c.labels.Entries()[0].name, "Sous");
    EXPECT_EQ(c.labels.Entries()[0].offset, 8);
    EXPECT_EQ(c.starts[1], 8);
    // The label at 8 takes no room, so the return also stands at 8 and program 2 begins one byte
    // later, at 9.
    EXPECT_EQ(c.starts[2], 9);
    EXPECT_EQ(c.At(8, 5), (Bytes{0x05, 0x04, 0x00, 0x08, 0xFF}));
}

TEST(CompileTest, ProgramOfOnlyLabelsGetsTheOffsetOfWhatFollows) {
    ProgramSet set = WorkedExample();
    set.Append(1, Label("A"));
    set.Append(1, Label("B"));
    set.Append(4, Return());
    set.Append(15, Label("Dernier"));
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    // Program 1 has lines but no bytes, so its start is the offset reached so far, the same 8
    // where program 4 puts its return. Program 2 has no lines at all and keeps 0x7FFF.
    EXPECT_EQ(c.starts[1], 8);
    EXPECT_EQ(c.starts[2], 0x7FFF);
    EXPECT_EQ(c.starts[4], 8);
    // The last label has nothing behind it; its program starts at 9, on a blank byte.
    EXPECT_EQ(c.starts[15], 9);
    EXPECT_EQ(c.image.bytes[8], 0x05);
    EXPECT_EQ(c.image.bytes[9], 0xFF);
}

TEST(CompileTest, DuplicateLabelsGoToTheFirstInProgramOrder) {
    ProgramSet set;
    set.Append(0, Return());
    set.Append(0, Label("X")); // offset 1
    set.Append(0, Return());
    set.Append(3, Label("X")); // offset 2
    set.Append(3, Jump("X"));
    set.Append(5, Call("X"));
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    ASSERT_EQ(c.labels.Entries().size(), 2u);
    EXPECT_EQ(c.labels.Entries()[1].offset, 2);
    // The jump stands right behind the second X in its own program, yet both targets are 00 01:
    // the lookup takes the first entry of the table, not the nearest one. The second entry stays
    // in the table unused.
    EXPECT_EQ(c.At(2, 6), (Bytes{0x06, 0x00, 0x01, 0x04, 0x00, 0x01}));
}

TEST(CompileTest, LabelsDifferingInCaseAreDifferent) {
    ProgramSet set;
    set.Append(0, Label("Boucle"));
    set.Append(0, Return());
    set.Append(0, Label("boucle"));
    set.Append(0, Jump("boucle"));
    set.Append(0, Jump("Boucle"));
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    // The label boucle is at 1, behind the return, and Boucle at 0, so the two jumps end in 00 01
    // and 00 00.
    EXPECT_EQ(c.At(1, 6), (Bytes{0x06, 0x00, 0x01, 0x06, 0x00, 0x00}));
    int offset = 0;
    // Find compares the whole name: other case, a trailing space or an empty name gives no match.
    EXPECT_FALSE(c.labels.Find("BOUCLE", offset));
    EXPECT_FALSE(c.labels.Find("Boucle ", offset));
    EXPECT_FALSE(c.labels.Find("", offset));
}

TEST(CompileTest, UndefinedTargetStopsPassTwo) {
    ProgramSet set = WorkedExample();
    set.Append(2, Label("Ici"));
    set.Append(2, Return());
    set.Append(2, Line(77)); // every line counts for the line number
    set.Append(2, Jump("Ici"));
    // Names are held in Windows-1252, where E9 is the accented e. The escape ends before the p,
    // which is not a hex digit.
    set.Append(2, Call("D\xE9part"));
    set.Append(2, End());
    set.Append(3, End());
    const Compiled c = Compile(set);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.pass1, std::vector<std::string>{Unknown(77)});
    EXPECT_EQ(c.pass2, (std::vector<std::string>{
                           Unknown(77), "Le label <Départ> n'est pas défini (pgm:2 ligne:5)"}));
    // The lines before the failure were emitted; nothing after.
    EXPECT_EQ(c.At(8, 5), (Bytes{0x05, 0x06, 0x00, 0x08, 0xFF}));
}

TEST(CompileTest, UnknownCodes) {
    ProgramSet set;
    set.Append(0, Line(42));
    set.Append(0, Label("Apres")); // missing: pass 1 stops at the first unknown code
    set.Append(0, Line(-3));
    set.Append(0, Return());
    set.Append(1, Line(300));
    set.Append(2, Call("Apres"));
    const Compiled c = Compile(set);
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.labels.Entries().empty());
    EXPECT_EQ(c.pass1, std::vector<std::string>{Unknown(42)});
    // Pass 2 goes on after an unknown code and reports each one, until the call fails because pass
    // 1 stopped before it could record Apres.
    EXPECT_EQ(c.pass2,
              (std::vector<std::string>{Unknown(42), Unknown(-3), Unknown(300),
                                        "Le label <Apres> n'est pas défini (pgm:2 ligne:1)"}));
    // Unknown lines emit nothing; a program of only unknown lines still has a start.
    EXPECT_EQ(c.image.bytes[0], 0x05);
    EXPECT_EQ(c.starts[0], 0);
    // The return of program 0 is the single byte emitted so far, so program 1 starts at 1.
    EXPECT_EQ(c.starts[1], 1);
}

TEST(CompileTest, UnknownCodeWithoutCallsStillCompiles) {
    ProgramSet set;
    set.Append(0, Line(10));
    set.Append(0, Line(10));
    set.Append(0, Debug(true));
    const Compiled c = Compile(set);
    // An unknown code alone does not make the compile fail. It is reported once by pass 1, which
    // stops there, and once per line by pass 2, which skips it.
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.pass1, std::vector<std::string>{Unknown(10)});
    EXPECT_EQ(c.pass2, (std::vector<std::string>{Unknown(10), Unknown(10)}));
    EXPECT_EQ(c.At(0, 3), (Bytes{0x07, 0x01, 0xFF}));
}

TEST(CompileTest, LabelTableIsRebuiltAtEveryCompile) {
    LabelTable labels;
    ProgramSet first;
    first.Append(0, Label("Vieux"));
    BuildLabelTable(first, labels, [](const std::string&) {});
    ProgramSet second;
    second.Append(0, Label("Neuf"));
    // The same table is passed again without being emptied by the caller; a name left from the
    // first set would resolve to an offset of old code.
    BuildLabelTable(second, labels, [](const std::string&) {});
    ASSERT_EQ(labels.Entries().size(), 1u);
    int offset = 0;
    EXPECT_FALSE(labels.Find("Vieux", offset));
    EXPECT_TRUE(labels.Find("Neuf", offset));
}

// `bytes` bytes of code in program 0 made of waits (3 bytes) and ends (1 byte), then `tail`.
ProgramSet Filled(int bytes, const std::vector<item>& tail = {}) {
    // For 0x8000 bytes this gives 10922 waits and 2 ends. The tail goes to program 1, so it starts
    // exactly at offset `bytes`.
    ProgramSet set;
    for (; bytes >= 3; bytes -= 3)
        set.Append(0, Wait(0x0102));
    for (; bytes > 0; --bytes)
        set.Append(0, End());
    for (const item& it : tail)
        set.Append(1, it);
    return set;
}

// `filled` is the number of code bytes in front of the tail, and the last two fields are the
// messages expected from each pass.
struct BoundaryCase {
    const char* name;
    int filled;
    std::vector<item> tail;
    bool ok;
    std::vector<std::string> pass1;
    std::vector<std::string> pass2;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) {
    *os << c.name;
}

class BoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(BoundaryTest, Reports) {
    const BoundaryCase& b = GetParam();
    const Compiled c = Compile(Filled(b.filled, b.tail));
    EXPECT_EQ(c.ok, b.ok);
    EXPECT_EQ(c.pass1, b.pass1);
    EXPECT_EQ(c.pass2, b.pass2);
}

// Pass 1 checks where a line starts, pass 2 whether the whole line fits. A wait at 0x7FFE
// therefore passes the first and fails the second, while a line starting at 0x8000 fails both,
// even a label of size 0. There the limit is reported in place of an unknown code, so it is
// checked first.
INSTANTIATE_TEST_SUITE_P(
    FullImage, BoundaryTest,
    ::testing::Values(
        BoundaryCase{"ExactlyFull", 0x8000, {}, true, {}, {}},
        BoundaryCase{"ExactlyFullEndingInAThreeByteLine", 0x7FFD, {Wait(5)}, true, {}, {}},
        BoundaryCase{"OneByteMore", 0x8000, {End()}, false, {kSize}, {kSize}},
        BoundaryCase{"ALabelPastTheEnd", 0x8000, {Label("L")}, false, {kSize}, {kSize}},
        BoundaryCase{"ThreeBytesOverlappingTheEnd", 0x7FFE, {Wait(5)}, false, {}, {kSize}},
        BoundaryCase{"TwoBytesOverlappingTheEnd", 0x7FFF, {Debug(true)}, false, {}, {kSize}},
        BoundaryCase{"LastByteFree", 0x7FFF, {End()}, true, {}, {}},
        BoundaryCase{"ExactlyFullEndingInATwoByteLine", 0x7FFE, {Debug(true)}, true, {}, {}},
        BoundaryCase{
            "TwoByteLineLeavingTheLastByte", 0x7FFD, {Stop(true, true, true)}, true, {}, {}},
        BoundaryCase{"LabelInTheLastThreeBytes", 0x7FFC, {Return(), Label("Fin")}, true, {}, {}},
        BoundaryCase{"UnknownCodePastTheEnd", 0x8000, {Line(12)}, false, {kSize}, {kSize}},
        BoundaryCase{"FarPastTheEnd", 0x8003, {}, false, {kSize}, {kSize}}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets whose fields hold any byte, some ending at the image's end or just before it: the one
// compile call, from the editor's lines and from the file's records, gives what the two passes
// give (Compile compares them).
TEST(CompileTest, RandomSetsCompileAsTheTwoPassesDo) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        // The draws come straight from the generator, whose sequence the C++ standard fixes, so a
        // seed gives the same numbers on other platforms.
        const ProgramSet set = RandomCompilableSet([&](std::uint32_t n) { return rng() % n; });
        // Adds the seed to the failures raised inside Compile as well, which would otherwise not
        // show which set caused them.
        SCOPED_TRACE(seed);
        EXPECT_TRUE(Compile(set).ok);
    }
}

TEST(FullImageTest, LastBytesOfAFullImageAreWritten) {
    ProgramSet set = Filled(0x7FFD, {Call("Ici")});
    // A label takes no bytes, so inserting it leaves the call at 0x7FFD.
    set.InsertItem(0, 1, Label("Ici")); // after the first wait: offset 3
    const Compiled c = Compile(set);
    ASSERT_TRUE(c.ok);
    // The last wait is at 0x7FF8, the two ends at 0x7FFB and 0x7FFC, and the call takes the three
    // bytes up to 0x7FFF.
    EXPECT_EQ(c.At(0x7FF8, 8), (Bytes{0x03, 0x01, 0x02, 0xFF, 0xFF, 0x04, 0x00, 0x03}));
    EXPECT_EQ(c.starts[1], 0x7FFD);
}

// A label that starts at 0x8000 is past the image: pass 1 stops before recording it.
TEST(FullImageTest, LabelAtTheVeryEndIsNotRecorded) {
    ProgramSet set = Filled(0x8000);
    set.Append(1, Label("Fin"));
    LabelTable labels;
    std::vector<std::string> lines;
    BuildLabelTable(set, labels, [&lines](const std::string& s) { lines.push_back(s); });
    EXPECT_TRUE(labels.Entries().empty());
    // The text is compared unconverted here, as both sides are Windows-1252.
    EXPECT_EQ(lines, std::vector<std::string>{SizeMessage()});
}

} // namespace
} // namespace zunavrex
