// The compile's source map: where each emitting line's bytes lie, and the look-up by offset.

#include "compiler/compile.h"
#include "test_lines.h"

#include <gtest/gtest.h>

namespace zunavrex {
namespace {

using namespace test;

bool operator==(const SourceLine& a, const SourceLine& b) {
    return a.offset == b.offset && a.size == b.size && a.program == b.program && a.line == b.line;
}

// Labels and unknown codes emit nothing and get no entry; empty programs are passed over.
TEST(SourceMapTest, EveryEmittingLineInOffsetOrder) {
    ProgramSet set;
    set.Append(0, Label("A"));
    set.Append(0, DcStart(1, 1, 0, 0));
    set.Append(0, Wait(10));
    item unknown = Line(42);
    set.Append(0, unknown);
    set.Append(0, Jump("A"));
    set.Append(3, Return());
    set.Append(3, End());
    const Compilation c = CompilePrograms(set, [](const std::string&) {});
    ASSERT_TRUE(c.ok);
    const std::vector<SourceLine> expected = {
        {0, 2, 0, 2}, {2, 3, 0, 3}, {5, 3, 0, 5}, {8, 1, 3, 1}, {9, 1, 3, 2}};
    ASSERT_EQ(c.sources.Lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(c.sources.Lines()[i] == expected[i]) << i;
}

TEST(SourceMapTest, FindTakesAnyByteOfALine) {
    const Compilation c = CompilePrograms(WorkedExample(), [](const std::string&) {});
    struct Case {
        int offset;
        int line; // 0: no line
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 3}, {7, 4}, {8, 0}, {-1, 0}, {0x7FFF, 0}};
    for (const Case& k : cases) {
        const SourceLine* found = c.sources.Find(k.offset);
        EXPECT_EQ(found ? found->line : 0, k.line) << k.offset;
    }
}

// The map is an added output: the same bytes, starts and report lines with it and without it.
TEST(SourceMapTest, LeavesTheCompileAsItWas) {
    ProgramSet set = WorkedExample();
    set.Append(1, Call("nowhere"));
    std::vector<std::string> withMap, without;
    const Compilation c =
        CompilePrograms(set, [&withMap](const std::string& l) { withMap.push_back(l); });
    LabelTable labels;
    Image image;
    StartTable starts{};
    const Report report = [&without](const std::string& l) { without.push_back(l); };
    BuildLabelTable(set, labels, report);
    const bool ok = CompileImage(set, labels, image, starts, report);
    EXPECT_EQ(c.ok, ok);
    EXPECT_EQ(c.image->bytes, image.bytes);
    EXPECT_EQ(c.starts, starts);
    EXPECT_EQ(withMap, without);
    EXPECT_EQ(c.sources.Lines().size(), 4u);
}

} // namespace
} // namespace zunavrex
