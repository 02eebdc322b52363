// Decoding an image back to lines: the lines it gives, the faults it refuses with their exact
// message, and the round trip through the HEX text over random program sets.

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "compiler/image_decoder.h"
#include "model/texts.h"
#include "random_programs.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <random>

namespace zunavrex {
namespace {

using namespace test;

// Result of one compile in memory. The hand-built decoder test also uses it as a plain holder for
// a start table and an image, leaving ok unread.
struct Output {
    bool ok = false;
    Image image;
    // The braces make every entry 0, which is a real start at offset 0 and not kNoProgram, so a
    // test that fills the table by hand must first set all entries to kNoProgram.
    StartTable starts{};
};

// Runs the two compiler passes in their order: labels get their offsets first, because
// CompileImage needs the table to turn the names in calls and jumps into addresses. The messages
// of both passes are dropped, so a caller learns of a failure through ok alone.
Output Compile(const ProgramSet& set) {
    Output o;
    LabelTable labels;
    const Report ignore = [](const std::string&) {};
    BuildLabelTable(set, labels, ignore);
    o.ok = CompileImage(set, labels, o.image, o.starts, ignore);
    return o;
}

// The lines as the listing shows them, one program after another.
std::vector<std::string> Listing(const ProgramSet& set) {
    // The program index in front of each line tells apart equal lines of different programs, and
    // shows which program a label was given to when several could hold it.
    std::vector<std::string> out;
    for (int p = 0; p < kProgramCount; ++p)
        for (int i = 0; i < set.Count(p); ++i)
            out.push_back(std::to_string(p) + ":" + ListingLine(i + 1, set.Items(p)[i]));
    return out;
}

// Sets the line number that takes part in comparing two items. The parameter is a copy, so the
// caller's item keeps its own number.
item Numbered(item it, int number) {
    it.number = number;
    return it;
}

TEST(ImageDecoderTest, TheWorkedExampleComesBackAsTheEditorWritesIt) {
    const Output o = Compile(WorkedExample());
    const DecodeResult r = DecodeImage(o.starts, o.image);
    ASSERT_TRUE(r.ok) << r.Error().text;
    // As bytes these lines are 02 07, 03 03 E8, 00 03 and FF: the wait of 1000 is 0x03E8, and each
    // motor flag is one bit of its mask. The decoded lines must also be numbered from 1.
    const std::vector<item> expected = {Numbered(DcStart(1, 1, 1, 0), 1), Numbered(Wait(1000), 2),
                                        Numbered(Stop(true, true, false), 3), Numbered(End(), 4)};
    EXPECT_EQ(r.value.Items(0), expected);
    for (int p = 1; p < kProgramCount; ++p)
        EXPECT_EQ(r.value.Count(p), 0) << p;
}

// Labels take no byte, so the offsets are: call at 0, jump at 3, programs 1 and 2 both at 6,
// return at 9, program 3 at 0x0A. Only offsets survive in the image, hence names such as L0006,
// and a label nobody calls or jumps to is lost.
TEST(ImageDecoderTest, TargetsGetALabelNamedAfterTheirOffset) {
    ProgramSet set;
    set.Append(0, Label("Debut"));
    set.Append(0, Call("Sous"));
    set.Append(0, Jump("Debut"));
    set.Append(1, Label("Seul")); // shares its start with program 2
    set.Append(2, Label("Sous"));
    set.Append(2, Stepper(-1, 20));
    set.Append(2, Return());
    set.Append(2, Label("Apres"));
    set.Append(3, Jump("Apres"));
    set.Append(3, Debug(true));
    set.Append(3, Freewheel(false, true, true));
    set.Append(3, End());
    const Output o = Compile(set);
    ASSERT_TRUE(o.ok);
    const DecodeResult r = DecodeImage(o.starts, o.image);
    ASSERT_TRUE(r.ok) << r.Error().text;
    // A target shared by several places gets one label, in the first program that starts there:
    // L0006 goes to program 1, although "Sous" stood in program 2. "Apres" closed program 2, but
    // its offset 0x0A is where program 3 starts, so L000A becomes the first line of program 3.
    EXPECT_EQ(Listing(r.value), (std::vector<std::string>{
                                       "0:" + ListingLine(1, Label("L0000")),
                                       "0:" + ListingLine(2, Call("L0006")),
                                       "0:" + ListingLine(3, Jump("L0000")),
                                       "1:" + ListingLine(1, Label("L0006")),
                                       "2:" + ListingLine(1, Stepper(-1, 20)),
                                       "2:" + ListingLine(2, Return()),
                                       "3:" + ListingLine(1, Label("L000A")),
                                       "3:" + ListingLine(2, Jump("L000A")),
                                       "3:" + ListingLine(3, Debug(true)),
                                       "3:" + ListingLine(4, Freewheel(false, true, true)),
                                       "3:" + ListingLine(5, End()),
                                   }));
    // The listing differs from the set that was compiled, in names and in label positions, yet
    // neither reaches the bytes, so table and image must be equal.
    const Output again = Compile(r.value);
    EXPECT_TRUE(again.image.bytes == o.image.bytes);
    EXPECT_EQ(again.starts, o.starts);
}

// 0xFF fills the image and is also the end instruction: the last program keeps one end line,
// and end lines reach as far as a jump into the blank tail.
TEST(ImageDecoderTest, TheLastProgramEndsAfterItsLastCode) {
    Output o;
    o.starts.fill(kNoProgram);
    o.starts[0] = 0;
    // Wait(255) holds an 0xFF at offset 2 that is an operand and no end line. The jump at 3 aims
    // at 8, two bytes beyond the last code at 5, so the blank bytes at 6 and 7 come back as end
    // lines, followed by the label and one end line at 8.
    const std::uint8_t code[] = {0x03, 0x00, 0xFF, 0x06, 0x00, 0x08};
    std::copy(std::begin(code), std::end(code), o.image.bytes.begin());
    const DecodeResult r = DecodeImage(o.starts, o.image);
    ASSERT_TRUE(r.ok) << r.Error().text;
    EXPECT_EQ(Listing(r.value), (std::vector<std::string>{
                                       "0:" + ListingLine(1, Wait(255)),
                                       "0:" + ListingLine(2, Jump("L0008")),
                                       "0:" + ListingLine(3, End()),
                                       "0:" + ListingLine(4, End()),
                                       "0:" + ListingLine(5, Label("L0008")),
                                       "0:" + ListingLine(6, End()),
                                   }));

    // The start of program 0 is still 0 here, so a wholly blank image is a program of one end line
    // and not an empty one.
    o.image.bytes.fill(0xFF);
    const DecodeResult onlyEnd = DecodeImage(o.starts, o.image);
    ASSERT_TRUE(onlyEnd.ok) << onlyEnd.Error().text;
    EXPECT_EQ(Listing(onlyEnd.value), (std::vector<std::string>{"0:" + ListingLine(1, End())}));
}

// A blank image without any start is a valid empty set. The same table with code in the image is
// refused, as the CodeWithoutAProgram row below shows.
TEST(ImageDecoderTest, NoProgramAndNoCodeIsAnEmptySet) {
    StartTable starts;
    starts.fill(kNoProgram);
    const DecodeResult r = DecodeImage(starts, Image{});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.value.TotalLines(), 0u);
}

struct Fault {
    const char* name;
    // Kept as int pairs so that a row can give any 16-bit value. An entry of 0xFFFF differs from
    // 0x7FFF: it is what the reader leaves where no record filled the table, so the NoTable row
    // has to spell out all sixteen.
    std::vector<std::pair<int, int>> starts; // program, start; the others are 0x7FFF
    // May be shorter than the last instruction needs or even empty, since the bytes after it stay
    // 0xFF.
    std::vector<std::uint8_t> code;          // from offset 0
    // Accented letters are single bytes written as hex escapes. A literal is split where the next
    // letter is itself a hex digit, as in "\xE9" "crit", because the escape would otherwise take
    // in the c.
    const char* message;
};

class ImageDecoderFaultTest : public testing::TestWithParam<Fault> {};

// Each row becomes one image with one expected refusal. In JumpInsideAnInstruction, for instance,
// 03 00 10 is a wait covering offsets 0 to 2, and the jump at 3 aims at 1, the wait's first
// operand byte.
TEST_P(ImageDecoderFaultTest, GivesTheMessage) {
    StartTable starts;
    starts.fill(kNoProgram);
    for (auto [p, s] : GetParam().starts)
        starts[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(s);
    Image image;
    std::copy(GetParam().code.begin(), GetParam().code.end(), image.bytes.begin());
    const DecodeResult r = DecodeImage(starts, image);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.Error().text, GetParam().message);
    // This caption belongs to the decoder; faults in the HEX text carry the reader's caption
    // instead.
    EXPECT_EQ(r.Error().caption, "Erreur lors de l'importation");
}

// clang-format off
const Fault kFaults[] = {
    {"NotAnInstruction", {{0, 0}}, {0x05, 0x2A}, "L'octet 0x2A \xE0 l'offset 0x0001 (programme 0) n'est pas une instruction"},
    {"LabelCodeIsNoByte", {{3, 0}}, {0x09}, "L'octet 0x09 \xE0 l'offset 0x0000 (programme 3) n'est pas une instruction"},
    {"MotorMask", {{0, 0}}, {0x00, 0x08}, "L'instruction \xE0 l'offset 0x0000 (programme 0) porte l'octet 0x08, que le compilateur n'\xE9" "crit jamais"},
    {"DcMask", {{0, 0}}, {0x02, 0x10}, "L'instruction \xE0 l'offset 0x0000 (programme 0) porte l'octet 0x10, que le compilateur n'\xE9" "crit jamais"},
    {"DebugValue", {{0, 0}}, {0x07, 0x02}, "L'instruction \xE0 l'offset 0x0000 (programme 0) porte l'octet 0x02, que le compilateur n'\xE9" "crit jamais"},
    {"StartInsideAnInstruction", {{0, 0}, {1, 2}}, {0x01, 0x05, 0x05, 0xFF}, "Le d\xE9part du programme 1 (offset 0x0002) tombe au milieu de l'instruction \xE0 l'offset 0x0000 (programme 0)"},
    {"JumpInsideAnInstruction", {{0, 0}}, {0x03, 0x00, 0x10, 0x06, 0x00, 0x01}, "Le saut \xE0 l'offset 0x0003 (programme 0) vise l'offset 0x0001, qui n'est pas le d\xE9" "but d'une instruction"},
    {"CallPastTheImage", {{0, 0}}, {0x04, 0x80, 0x00}, "L'appel \xE0 l'offset 0x0000 (programme 0) vise l'offset 0x8000, hors de l'image"},
    {"CallInsideAnInstruction", {{0, 0}}, {0x03, 0x00, 0x10, 0x04, 0x00, 0x01}, "L'appel \xE0 l'offset 0x0003 (programme 0) vise l'offset 0x0001, qui n'est pas le d\xE9" "but d'une instruction"},
    {"JumpPastTheImage", {{0, 0}}, {0x06, 0x80, 0x00}, "Le saut \xE0 l'offset 0x0000 (programme 0) vise l'offset 0x8000, hors de l'image"},
    {"FirstStartIsNotZero", {{2, 4}}, {}, "La table des d\xE9parts ne correspond pas \xE0 l'image : le programme 2 commence \xE0 l'offset 0x0004, alors que le premier programme commence \xE0 l'offset 0x0000"},
    {"StartsOutOfOrder", {{0, 0}, {1, 4}, {2, 2}}, {0x05, 0x05, 0x05, 0x05, 0xFF}, "La table des d\xE9parts ne correspond pas \xE0 l'image : le programme 2 commence \xE0 l'offset 0x0002, avant le programme 1 (0x0004)"},
    {"StartPastTheImage", {{0, 0}, {1, 0xFFFF}}, {0xFF}, "La table des d\xE9parts ne correspond pas \xE0 l'image : le programme 1 commence \xE0 l'offset 0xFFFF, hors de l'image"},
    {"NoTable", {{0, 0xFFFF}, {1, 0xFFFF}, {2, 0xFFFF}, {3, 0xFFFF}, {4, 0xFFFF}, {5, 0xFFFF}, {6, 0xFFFF}, {7, 0xFFFF}, {8, 0xFFFF}, {9, 0xFFFF}, {10, 0xFFFF}, {11, 0xFFFF}, {12, 0xFFFF}, {13, 0xFFFF}, {14, 0xFFFF}, {15, 0xFFFF}}, {0x05}, "La table des d\xE9parts (adresses 0x7F00 \xE0 0x7F1F) manque dans le fichier"},
    {"CodeWithoutAProgram", {}, {0xFF, 0x05}, "La table des d\xE9parts ne correspond pas \xE0 l'image : aucun programme n'y commence, mais l'image contient du code \xE0 l'offset 0x0001"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, ImageDecoderFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageDecoderTest, AnInstructionCutByTheEndOfTheImage) {
    StartTable starts;
    starts.fill(kNoProgram);
    starts[0] = 0;
    Image image;
    // 0x05 is the one-byte return, so decoding advances one offset at a time and is sure to arrive
    // at the last byte as the start of an instruction. The wait placed there needs three bytes and
    // has one.
    image.bytes.fill(0x05);
    image.bytes[kImageSize - 1] = 0x03;
    const DecodeResult r = DecodeImage(starts, image);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.Error().text, "L'instruction \xE0 l'offset 0x7FFF (programme 0) d\xE9passe la fin "
                            "de l'image");
}

TEST(ImageDecoderTest, ImportGivesTheReadersMessageForABrokenFile) {
    const DecodeResult r = ImportHex(":0100000042BC\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.Error().text, "Fichier HEX non valide, ligne 1 : somme de contr\xF4le BC incorrecte "
                            "(attendue BD)");
    EXPECT_EQ(r.Error().caption, "Erreur lors de la lecture");
}

// Images of instructions, with starts and targets at boundaries, inside instructions or
// anywhere: whatever the decoder accepts compiles back to the very table and image.
TEST(ImageDecoderTest, WhatItAcceptsCompilesBackToTheSameBytes) {
    // Counts the images that reach the comparison, because a refused image proves nothing about
    // the round trip.
    int accepted = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The standard fixes the output of mt19937, and plain remainders are used instead of
        // distributions, so a seed printed by a failure rebuilds the same image anywhere.
        std::mt19937 rng(seed);
        Image image;
        std::vector<int> boundaries;
        int offset = 0;
        const int length = static_cast<int>(rng() % 200);
        while (offset < length) {
            static const std::uint8_t kCodes[] = {0x00, 0x01, 0x02, 0x03, 0x04,
                                                  0x05, 0x06, 0x07, 0x08, 0xFF};
            const std::uint8_t code = kCodes[rng() % 10];
            const int size = ItemSize(code);
            if (offset + size > kImageSize) break;
            // Recorded before the operands are chosen, so the list is never empty when a target is
            // drawn from it, and a call or jump may aim at itself.
            boundaries.push_back(offset);
            std::uint8_t* b = image.bytes.data() + offset;
            b[0] = code;
            // Operands stay within the bits the compiler writes: 0 to 7 here, 0 to 15 for the DC
            // mask, 0 or 1 for debug. A larger value would have the image refused before its flow
            // is looked at. Stepper and wait accept any two bytes.
            if (code == 0x00 || code == 0x08) b[1] = static_cast<std::uint8_t>(rng() % 8);
            if (code == 0x02) b[1] = static_cast<std::uint8_t>(rng() % 16);
            if (code == 0x07) b[1] = static_cast<std::uint8_t>(rng() % 2);
            if (code == 0x01 || code == 0x03) {
                b[1] = static_cast<std::uint8_t>(rng());
                b[2] = static_cast<std::uint8_t>(rng());
            }
            if (code == 0x04 || code == 0x06) {
                // One target in eight is any offset from 0 to 299, which can fall inside an
                // instruction or in the blank tail; the others are starts of instructions already
                // written, this one included.
                const int target = rng() % 8 == 0 ? static_cast<int>(rng() % 300)
                                                  : boundaries[rng() % boundaries.size()];
                // High byte first: a target of 299, or 0x012B, is stored as 01 2B.
                b[1] = static_cast<std::uint8_t>(target >> 8);
                b[2] = static_cast<std::uint8_t>(target);
            }
            offset += size;
        }
        StartTable starts;
        starts.fill(kNoProgram);
        int previous = 0;
        // With no instruction at all the table stays without programs, which also avoids a
        // remainder by zero below.
        for (int p = 0; p < kProgramCount && !boundaries.empty(); ++p) {
            if (rng() % 2) continue;
            // Program 0, when present, starts at 0 as the decoder demands of the first program.
            // Later starts are mostly boundaries no lower than the previous one; one in ten is any
            // offset below 200, so that starts out of order or inside an instruction occur as
            // well.
            const int start = p == 0 ? 0
                              : rng() % 10 == 0
                                  ? static_cast<int>(rng() % 200)
                                  : std::max(previous, boundaries[rng() % boundaries.size()]);
            starts[static_cast<std::size_t>(p)] = static_cast<std::uint16_t>(start);
            previous = start;
        }
        const DecodeResult r = DecodeImage(starts, image);
        if (!r.ok) {
            // A refusal is a legitimate outcome here, but it must say why.
            EXPECT_FALSE(r.Error().text.empty()) << seed;
            continue;
        }
        ++accepted;
        const Output again = Compile(r.value);
        ASSERT_TRUE(again.ok) << seed;
        // The table is compared apart from the image because programs sharing a start, or holding
        // only labels, leave no trace in the bytes.
        ASSERT_EQ(again.starts, starts) << seed;
        ASSERT_TRUE(again.image.bytes == image.bytes) << seed;
    }
    // Keeps the test from passing emptily if a change to the generator or the decoder had nearly
    // every image refused.
    EXPECT_GT(accepted, 30);
}

// Whatever set compiles, its HEX text imported and compiled again gives the same bytes.
TEST(ImageDecoderTest, RoundTripThroughTheHexText) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        // The callback must return a number from 0 to n - 1, and n must not be 0. Unlike the test
        // above, this one starts from lines and not from bytes, so each set has to compile and
        // each import has to succeed.
        const ProgramSet set = RandomCompilableSet([&](std::uint32_t n) { return rng() % n; });
        const Output first = Compile(set);
        ASSERT_TRUE(first.ok) << seed;
        // The records are imported without any template in front of them.
        const DecodeResult imported = ImportHex(HexRecords(first.starts, first.image));
        ASSERT_TRUE(imported.ok) << seed << ": " << imported.Error().text;
        // The imported set has offset labels in place of the random names, so the two sets are not
        // compared; the second compile brings both back to bytes.
        const Output second = Compile(imported.value);
        ASSERT_TRUE(second.ok) << seed;
        ASSERT_EQ(second.starts, first.starts) << seed;
        ASSERT_TRUE(second.image.bytes == first.image.bytes) << seed;
    }
}

} // namespace
} // namespace zunavrex
