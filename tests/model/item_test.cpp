// The 64-byte record, byte for byte, and the sixteen programs' insert and delete positions.

#include "model/program_set.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

// Pins down the binary form of a program line and the way lines are held in the sixteen programs.
// The record tests encode and decode in turn, then check that decoded bytes come back unchanged,
// including those that carry no meaning. The program tests give each line a number as a tag,
// insert or delete, and compare the order of the tags. The insert and delete positions are tables
// of cases run by parameterized tests, and a last test fixes the editor's starting state.
TEST(ItemTest, EncodePutsEveryFieldAtItsOffsetLittleEndian) {
    item it;
    it.code = 0x04030201;
    it.number = -2; // FE FF FF FF
    it.steps = -1;
    it.speed = 0xC8;
    it.dc1 = 1;
    it.dc1Plus = 0;
    it.dc2 = 1;
    it.dc2Plus = 1;
    it.stepper = 1;
    it.delay = 0xA1B2C3D4;
    SetLabel(it, "Ab\xE9");
    it.debugOn = 1;

    // Starts at zero, so bytes not set below, such as the unused end of the label, must be encoded
    // as zero.
    ItemBytes expected{};
    const std::uint8_t head[] = {0x01, 0x02, 0x03, 0x04, 0xFE, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xC8, 0x01, 0x00, 0x01, 0x01, 0x01, 0x00,
                                 0xD4, 0xC3, 0xB2, 0xA1, 'A',  'b',  0xE9};
    std::copy(std::begin(head), std::end(head), expected.begin());
    // The label takes 41 bytes from offset 20, that is 20 to 60, which puts the debug flag at 61.
    expected[61] = 0x01;
    EXPECT_EQ(EncodeItem(it), expected);
}

TEST(ItemTest, DecodeReadsEveryFieldFromItsOffset) {
    ItemBytes b;
    // Each byte differs from the others and has its top bit set, so a wrong offset, byte order or
    // signedness gives a wrong value. The byte at offset 61 is 0x3D + 0x80 = 0xBD.
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i + 0x80);
    const item it = DecodeItem(b.data());
    EXPECT_EQ(it.code, static_cast<std::int32_t>(0x83828180));
    EXPECT_EQ(it.number, static_cast<std::int32_t>(0x87868584));
    // The step count is signed, so 0x88 reads as -120; the speed byte after it is unsigned and
    // 0x89 stays 137.
    EXPECT_EQ(it.steps, static_cast<std::int8_t>(0x88));
    EXPECT_EQ(it.speed, 0x89);
    EXPECT_EQ(it.dc1, 0x8A);
    EXPECT_EQ(it.dc1Plus, 0x8B);
    EXPECT_EQ(it.dc2, 0x8C);
    EXPECT_EQ(it.dc2Plus, 0x8D);
    EXPECT_EQ(it.stepper, 0x8E);
    EXPECT_EQ(it.reserved15, 0x8F);
    EXPECT_EQ(it.delay, 0x93929190u);
    for (std::size_t i = 0; i < kLabelField; ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(it.labelText[i]), 0x94 + i) << i;
    EXPECT_EQ(it.debugOn, 0xBD);
    EXPECT_EQ(it.reserved62[0], 0xBE);
    EXPECT_EQ(it.reserved62[1], 0xBF);
    // Every byte, reserved ones and those after the label's terminator included, comes back.
    EXPECT_EQ(EncodeItem(it), b);
}

TEST(ItemTest, BytesAfterTheLabelTerminatorAreKept) {
    ItemBytes b{};
    b[0] = acLabel;
    const char text[] = "ab\0cd";
    // Five bytes are copied because the text has a NUL in the middle; a string copy would stop
    // after "ab" and lose the part under test.
    std::copy(text, text + 5, b.begin() + 20);
    const item it = DecodeItem(b.data());
    EXPECT_EQ(LabelOf(it), "ab");
    EXPECT_EQ(EncodeItem(it), b);
}

TEST(ItemTest, LabelWithoutTerminatorIsReadWithinItsFortyOneBytes) {
    ItemBytes b;
    b.fill('Z'); // the debug flag and the reserved bytes after the field are not NUL either
    const item it = DecodeItem(b.data());
    EXPECT_EQ(LabelOf(it), std::string(41, 'Z'));
    EXPECT_EQ(LabelView(it).size(), 41u);
}

TEST(ItemTest, SetLabelKeepsFortyBytesAndZeroesTheRest) {
    item it;
    // Filling the field first makes any byte that SetLabel leaves untouched visible.
    it.labelText.fill('q');
    SetLabel(it, std::string(45, 'x'));
    EXPECT_EQ(LabelOf(it), std::string(40, 'x'));
    EXPECT_EQ(it.labelText[40], '\0');
    // A short label after a long one: no x of the former label may remain from index 2 on.
    SetLabel(it, "ab");
    EXPECT_EQ(LabelOf(it), "ab");
    for (std::size_t i = 2; i < kLabelField; ++i)
        EXPECT_EQ(it.labelText[i], '\0') << i;
}

TEST(ItemTest, DefaultItemIsAllZero) {
    EXPECT_EQ(EncodeItem(item{}), ItemBytes{});
}

// Programs hold lines numbered by their original position, so a position check reads the
// numbers in order.
std::vector<int> Numbers(const ProgramSet& set, int program) {
    std::vector<int> n;
    for (const item& it : set.Items(program))
        n.push_back(it.number);
    return n;
}

// An end line whose number serves only as a tag to follow its position.
item Numbered(int n) {
    item it = End();
    it.number = n;
    return it;
}

struct InsertCase {
    int count;    // lines 1..count before the insertion
    int position; // where line 99 goes
    std::vector<int> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; otherwise failures print the raw bytes of the case.
void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << c.count << " lines, position " << c.position;
}

class InsertTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertTest, Position) {
    const InsertCase& c = GetParam();
    ProgramSet set;
    // Position n - 1 equals the current count, so each line is appended.
    for (int n = 1; n <= c.count; ++n)
        set.InsertItem(5, n - 1, Numbered(n));
    set.InsertItem(5, c.position, Numbered(99));
    EXPECT_EQ(Numbers(set, 5), c.expected);
    for (int p = 0; p < kProgramCount; ++p) {
        if (p != 5) {
            EXPECT_EQ(set.Count(p), 0) << p;
        }
    }
}

// A position beyond the end appends: with three lines, 3, 4 and 7 all put 99 last.
INSTANTIATE_TEST_SUITE_P(
    Positions, InsertTest,
    ::testing::Values(InsertCase{0, 0, {99}}, InsertCase{0, 3, {99}},
                      InsertCase{3, 0, {99, 1, 2, 3}}, InsertCase{3, 1, {1, 99, 2, 3}},
                      InsertCase{3, 2, {1, 2, 99, 3}}, InsertCase{3, 3, {1, 2, 3, 99}},
                      InsertCase{3, 4, {1, 2, 3, 99}}, InsertCase{3, 7, {1, 2, 3, 99}}));

struct DeleteCase {
    int index;
    std::vector<int> expected;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << "index " << c.index;
}

class DeleteTest : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteTest, Index) {
    ProgramSet set;
    for (int n = 1; n <= 3; ++n)
        set.InsertItem(15, n - 1, Numbered(n));
    set.DeleteItem(15, GetParam().index);
    EXPECT_EQ(Numbers(set, 15), GetParam().expected);
}

// Indexes 3, 5 and -1 lie outside the three lines and must leave them as they are.
INSTANTIATE_TEST_SUITE_P(Indexes, DeleteTest,
                         ::testing::Values(DeleteCase{0, {2, 3}}, DeleteCase{1, {1, 3}},
                                           DeleteCase{2, {1, 2}}, DeleteCase{3, {1, 2, 3}},
                                           DeleteCase{5, {1, 2, 3}}, DeleteCase{-1, {1, 2, 3}}));

TEST(ProgramSetTest, DeleteFromAnEmptyProgramChangesNothing) {
    ProgramSet set;
    set.DeleteItem(0, 0);
    EXPECT_EQ(set.Count(0), 0);
}

TEST(ProgramSetTest, ProgramsAreIndependentAndClearAllEmptiesThemAll) {
    ProgramSet set;
    // Program p receives p + 1 lines, so a mix-up between programs shows in the counts, and the
    // total is 1 + 2 + ... + 16 = 136.
    for (int p = 0; p < kProgramCount; ++p)
        for (int n = 0; n <= p; ++n)
            set.InsertItem(p, 0, Numbered(p));
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(set.Count(p), p + 1) << p;
    EXPECT_EQ(set.TotalLines(), 136u);
    set.ClearAll();
    for (int p = 0; p < kProgramCount; ++p)
        EXPECT_EQ(set.Count(p), 0) << p;
    EXPECT_EQ(set.TotalLines(), 0u);
}

TEST(ProgramSetTest, InsertedItemIsKeptWholeByValue) {
    ProgramSet set;
    item it = Call("Sous_pgm");
    it.number = 5;
    it.reserved62 = {7, 8};
    set.InsertItem(2, 0, it);
    // Changed after the insertion: the stored line must keep 5, which shows that the set holds its
    // own copy.
    it.number = 6;
    ASSERT_EQ(set.Count(2), 1);
    EXPECT_EQ(set.Items(2)[0].number, 5);
    EXPECT_EQ(LabelOf(set.Items(2)[0]), "Sous_pgm");
    EXPECT_EQ(set.Items(2)[0].reserved62[1], 8);
}

TEST(EditorStateTest, Initial) {
    const EditorState state;
    EXPECT_EQ(state.CurrentProgram, 0);
    EXPECT_EQ(state.NextNumber, 1);
    EXPECT_FALSE(state.Modified);
}

} // namespace
} // namespace zunavrex
