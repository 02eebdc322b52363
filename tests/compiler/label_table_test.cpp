// The label table's index: the first definition of every name is found among thousands, across
// the index's growth, for names of every length the label field can hold.

#include "compiler/label_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace zunavrex {
namespace {

std::string Name(int i, std::size_t length) {
    std::string s = std::to_string(i);
    s.resize(std::max(length, s.size()), 'x');
    return s;
}

TEST(LabelTableTest, FirstDefinitionWinsAmongThousands) {
    LabelTable table;
    constexpr int kNames = 5000;
    for (int round = 0; round < 2; ++round) // every name defined twice
        for (int i = 0; i < kNames; ++i)
            table.Add(Name(i, static_cast<std::size_t>(i % 42)), 10 * i + round);
    ASSERT_EQ(table.Entries().size(), 2u * kNames);
    for (int i = 0; i < kNames; ++i) {
        int offset = -1;
        ASSERT_TRUE(table.Find(Name(i, static_cast<std::size_t>(i % 42)), offset)) << i;
        EXPECT_EQ(offset, 10 * i) << i;
    }
    int offset = -1;
    EXPECT_FALSE(table.Find("absent", offset));
    EXPECT_FALSE(table.Find(Name(7, 7) + "y", offset));
}

TEST(LabelTableTest, NamesAreComparedByteForByte) {
    LabelTable table;
    table.Add("", 1);
    table.Add("Boucle", 2);
    table.Add("boucle", 3);
    table.Add(std::string("a\0b", 3), 4);
    table.Add("Boucle ", 5);
    const struct {
        std::string name;
        int offset;
    } cases[] = {
        {"", 1}, {"Boucle", 2}, {"boucle", 3}, {std::string("a\0b", 3), 4}, {"Boucle ", 5}};
    for (const auto& c : cases) {
        int offset = -1;
        ASSERT_TRUE(table.Find(c.name, offset)) << c.name;
        EXPECT_EQ(offset, c.offset) << c.name;
    }
    int offset = -1;
    EXPECT_FALSE(table.Find("a", offset));
    EXPECT_FALSE(table.Find("BOUCLE", offset));
}

// A label field's key is the name's, whatever the field holds past the name's terminator, for
// names ending in each of the field's words and filling it whole.
TEST(LabelKeyTest, FieldKeyIsTheNamesKey) {
    for (const std::size_t length : {0, 1, 7, 8, 15, 16, 23, 24, 25, 31, 32, 39, 40, 41}) {
        SCOPED_TRACE(length);
        const std::string name = Name(static_cast<int>(length), length).substr(0, length);
        std::array<char, kLabelField> field;
        field.fill('\xAA');
        std::copy(name.begin(), name.end(), field.begin());
        if (length < kLabelField) field[length] = '\0';
        const LabelKey fromField = LabelKey::OfField(field.data());
        const LabelKey fromName = LabelKey::Of(name);
        EXPECT_EQ(fromField.length, length);
        EXPECT_EQ(fromField.name, name);
        EXPECT_EQ(fromField.words, fromName.words);
        EXPECT_EQ(fromField.Hash(), fromName.Hash());
        LabelTable table;
        table.Add(name, 7);
        int offset = -1;
        EXPECT_TRUE(table.Find(fromField, offset));
        EXPECT_EQ(offset, 7);
    }
}

TEST(LabelTableTest, ClearForgetsEverything) {
    LabelTable table;
    for (int i = 0; i < 300; ++i)
        table.Add(Name(i, 3), i);
    table.Clear();
    int offset = -1;
    EXPECT_TRUE(table.Entries().empty());
    EXPECT_FALSE(table.Find(Name(5, 3), offset));
    table.Add(Name(5, 3), 99);
    ASSERT_TRUE(table.Find(Name(5, 3), offset));
    EXPECT_EQ(offset, 99);
}

} // namespace
} // namespace zunavrex
