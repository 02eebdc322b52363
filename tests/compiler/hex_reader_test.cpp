// Reading Intel HEX back: the writer's own output, files written by srec_cat, and a table of
// faulty texts with the exact message each one gives.

#include "compiler/hex_file.h"
#include "compiler/hex_reader.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zunavrex {
namespace {

using namespace test;

struct Content {
    StartTable starts{};
    Image image;
};

// Bytes of every kind, runs of 0xFF included so that some records are left out.
Content RandomContent(unsigned seed) {
    std::mt19937 rng(seed);
    Content c;
    for (auto& s : c.starts)
        s = static_cast<std::uint16_t>(rng() % 3 == 0 ? kNoProgram : rng() & 0x7FFF);
    for (int k = 0; k < kImageSize; ++k) {
        if (k % 512 == 0 && rng() % 2 == 0) k += 48 + static_cast<int>(rng() % 64);
        if (k < kImageSize) c.image.bytes[k] = static_cast<std::uint8_t>(rng());
    }
    return c;
}

void ExpectSame(const HexReadResult& r, const Content& c) {
    ASSERT_TRUE(r.ok) << r.Error().text;
    EXPECT_EQ(r.value.starts, c.starts);
    EXPECT_TRUE(r.value.image.bytes == c.image.bytes);
}

TEST(HexReaderTest, ReadsBackWhatTheWriterWrites) {
    const std::string templ = ":100000000C9434000C943E000C943E000C943E0082\n"
                              ":0C0020000C945000FFCF80E090E80895A1\n";
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const Content c = RandomContent(seed);
        ExpectSame(ReadHex(CopyTemplate(templ) + HexRecords(c.starts, c.image)), c);
    }
}

TEST(HexReaderTest, ReadsAFileWrittenWithTheTemplate) {
    TempDir dir;
    WriteAll(dir.File("robot.hxx"), ":0400000001020304F2\r\n");
    const Content c = RandomContent(99);
    ASSERT_TRUE(WriteHexFile(dir.File("out.hex"), dir.File("robot.hxx"), c.starts, c.image).ok);
    ExpectSame(ReadHexFile(dir.File("out.hex")), c);
}

TEST(HexReaderTest, EmptyProgramsGiveAnEmptyImage) {
    const HexReadResult r = ReadHex(":107F00007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF81\n"
                                    ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\n"
                                    ":00000001FF\n");
    ASSERT_TRUE(r.ok) << r.Error().text;
    for (std::uint16_t s : r.value.starts)
        EXPECT_EQ(s, kNoProgram);
    EXPECT_EQ(std::count(r.value.image.bytes.begin(), r.value.image.bytes.end(), 0xFF), kImageSize);
}

// Records of any length and any type the reader knows, in any order, lower-case digits, a
// record that starts in the template's range and runs into the table, and text after the end.
TEST(HexReaderTest, AcceptsWhatOtherToolsWrite) {
    const HexReadResult r = ReadHex(":020000040000FA\r\n"
                                    ":0400000300001234B3\r\n"
                                    ":047efe00aabb00011a\r\n"
                                    ":020000020800F4\n"
                                    ":0100000042BD\n"
                                    ":0100020017E6\n"
                                    "\n"
                                    ":0100020017E6\n"
                                    ":020000040000FA\r\n"
                                    ":03FFFD00010203FB\r\n"
                                    ":00000001FF\r\n"
                                    "anything after the end\r\n");
    ASSERT_TRUE(r.ok) << r.Error().text;
    EXPECT_EQ(r.value.starts[0], 0x0001);
    EXPECT_EQ(r.value.starts[1], 0xFFFF);
    EXPECT_EQ(r.value.image.bytes[0x0000], 0x42); // segment 0x0800 starts at 0x8000
    EXPECT_EQ(r.value.image.bytes[0x0002], 0x17); // given twice with the same value
    EXPECT_EQ(r.value.image.bytes[0x7FFD], 0x01);
    EXPECT_EQ(r.value.image.bytes[0x7FFF], 0x03);
    EXPECT_EQ(std::count(r.value.image.bytes.begin(), r.value.image.bytes.end(), 0xFF), kImageSize - 5);
}

// A template may hold data above the device's memory (with an extension in force), which the
// compile copies: the reader passes over it as over the template's data below 0x7F00, and a
// record's offset wraps within the extension's 64 KB.
TEST(HexReaderTest, PassesOverDataAboveTheMemory) {
    const HexReadResult r = ReadHex(":020000040001F9\n"
                                    ":0100000001FE\n"
                                    ":020000021000EC\n"
                                    ":02FFFF000102FD\n"
                                    ":020000020800F4\n"
                                    ":02FFFF00ABCD88\n"
                                    ":00000001FF\n");
    ASSERT_TRUE(r.ok) << r.Error().text;
    // Segment 0x0800 at offset 0xFFFF is 0x17FFF, outside; the next byte wraps to 0x8000.
    EXPECT_EQ(r.value.image.bytes[0x0000], 0xCD);
    EXPECT_EQ(std::count(r.value.image.bytes.begin(), r.value.image.bytes.end(), 0xFF), kImageSize - 1);
}

struct Fault {
    const char* name;
    const char* text;
    const char* message;
};

class HexReaderFaultTest : public testing::TestWithParam<Fault> {};

TEST_P(HexReaderFaultTest, GivesTheMessageAndNothingElse) {
    const HexReadResult r = ReadHex(GetParam().text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.Error().text, GetParam().message);
    EXPECT_EQ(r.Error().caption, "Erreur lors de la lecture");
}

// clang-format off
#define L1 "Fichier HEX non valide, ligne 1 : "
#define L2 "Fichier HEX non valide, ligne 2 : "
const Fault kFaults[] = {
    {"Empty", "", "Fichier HEX non valide : l'enregistrement de fin (:00000001FF) manque, le fichier est sans doute incomplet"},
    {"NoEnd", ":0100000042BD\r\n", "Fichier HEX non valide : l'enregistrement de fin (:00000001FF) manque, le fichier est sans doute incomplet"},
    {"NoColon", "00000001FF\n", L1 "elle ne commence pas par ':'"},
    {"OddDigits", ":00000001F\n", L1 "la longueur de l'enregistrement est incorrecte"},
    {"TooShort", ":000001FF\n", L1 "la longueur de l'enregistrement est incorrecte"},
    {"NotHex", ":0G000001FF\n", L1 "elle contient un caract\xE8re qui n'est pas hexad\xE9" "cimal"},
    {"Blank", ":00000001FF \n", L1 "la longueur de l'enregistrement est incorrecte"},
    {"CountMismatch", ":0200000001FF\n", L1 "le nombre d'octets annonc\xE9 (2) ne correspond pas \xE0 la longueur de l'enregistrement"},
    {"BadChecksum", ":0100000042BD\n:0280000001027C\n:00000001FF\n", L2 "somme de contr\xF4le 7C incorrecte (attendue 7B)"},
    {"UnknownType", ":00000006FA\n", L1 "le type d'enregistrement 06 est inconnu"},
    {"ExtendedWrongSize", ":0100000400FB\n", L1 "l'enregistrement d'adresse \xE9tendue doit porter 2 octets"},
    {"StartWrongSize", ":020000050000F9\n", L1 "l'enregistrement d'adresse de d\xE9part doit porter 4 octets"},
    {"EndWithData", ":0100000100FE\n", L1 "l'enregistrement de fin porte des donn\xE9" "es"},
    {"TwoValues", ":01800000017E\n:01800000027D\n:00000001FF\n", L2 "l'adresse 0x8000 re\xE7oit une seconde valeur diff\xE9rente"},
};
#undef L1
#undef L2
// clang-format on

INSTANTIATE_TEST_SUITE_P(Table, HexReaderFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HexReaderTest, AMissingFileCannotBeOpened) {
    TempDir dir;
    for (const std::string& path : {dir.File("none.hex"), dir.Path().string()}) {
        const HexReadResult r = ReadHexFile(path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.Error().text, "Impossible d'ouvrir le fichier demand\xE9");
    }
}

// srec_cat writes its own layout (32-byte records, an extended linear address record); the
// reader must find the same bytes in it.
TEST(HexReaderTest, ReadsWhatSrecCatWrites) {
    const auto srecCat = FindOnPath("srec_cat");
    if (!srecCat) GTEST_SKIP() << "srec_cat is not installed";
    TempDir dir;
    const Content c = RandomContent(7);
    std::string table;
    for (std::uint16_t s : c.starts) {
        table += static_cast<char>(s >> 8);
        table += static_cast<char>(s & 0xFF);
    }
    WriteAll(dir.File("table.bin"), table);
    WriteAll(dir.File("image.bin"), std::string(c.image.bytes.begin(), c.image.bytes.end()));
    ASSERT_EQ(RunProcess(*srecCat,
                         {dir.File("table.bin"), "-Binary", "-offset", "0x7F00",
                          dir.File("image.bin"), "-Binary", "-offset", "0x8000", "-o",
                          dir.File("out.hex"), "-Intel", "-Output_Block_Size", "32"},
                         dir.File("out"), dir.File("err")),
              0)
        << ReadAll(dir.File("err"));
    ExpectSame(ReadHexFile(dir.File("out.hex")), c);
}

} // namespace
} // namespace zunavrex
