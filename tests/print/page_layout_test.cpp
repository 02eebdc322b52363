// The page layout on a recording surface: exact device positions, the page break that keeps a
// long program whole, and a refused page.

#include "model/texts.h"
#include "print/page_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zunavrex {
namespace {

struct Drawn {
    int page;
    int x;
    int y;
    TextStyle style;
    std::string text;
};

class RecordingSurface final : public PrintSurface {
  public:
    RecordingSurface(int width, int height, int lineHeight, int pagesAllowed = 1000)
        : width_(width), height_(height), lineHeight_(lineHeight), pagesAllowed_(pagesAllowed) {}
    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int LineHeight(TextStyle) const override { return lineHeight_; }
    void DrawText(int x, int y, TextStyle style, const std::string& text) override {
        drawn.push_back({page, x, y, style, text});
    }
    bool NewPage() override {
        if (page + 1 >= pagesAllowed_) return false;
        ++page;
        return true;
    }

    int page = 0;
    std::vector<Drawn> drawn;

  private:
    int width_, height_, lineHeight_, pagesAllowed_;
};

item Wait(std::uint32_t ms) {
    item it;
    it.code = acWait;
    it.delay = ms;
    return it;
}

ProgramSet OneProgram(int program, int lines) {
    ProgramSet set;
    for (int i = 0; i < lines; ++i)
        set.Append(program, Wait(static_cast<std::uint32_t>(i)));
    return set;
}

// A4 at 600 dpi, where 7.5 % of the width is not a whole number of device units.
constexpr int kWidth = 4961;
constexpr int kHeight = 7016;

TEST(PageLayout, HeaderEmptyLineThenLinesAtTruncatedDevicePositions) {
    RecordingSurface surface(kWidth, kHeight, 110);
    PageLayout layout(surface);
    ProgramSet set = OneProgram(3, 3);
    item unknown;
    unknown.code = 42;
    set.Append(3, unknown);

    layout.PrintHeader("Programme:3");
    layout.AdvanceLine();
    layout.PrintProgram(set, 3);

    ASSERT_EQ(surface.drawn.size(), 5u);
    EXPECT_EQ(surface.drawn[0].style, TextStyle::Header);
    EXPECT_EQ(surface.drawn[0].text, "Programme:3");
    EXPECT_EQ(surface.drawn[0].y, 0);
    const char* texts[] = {"Attente : 0 (ms)", "Attente : 1 (ms)", "Attente : 2 (ms)",
                           "Erreur de logique interne (Code inconnu:42)"};
    for (int i = 1; i <= 4; ++i) {
        const Drawn& d = surface.drawn[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.x, 372); // trunc(4961 * 0.075) = trunc(372.075)
        EXPECT_EQ(d.style, TextStyle::Line);
        EXPECT_EQ(d.text, texts[i - 1]);
        // Line i sits i + 1 advances of 0.012 below the top, truncated toward zero.
        EXPECT_NEAR(d.y, std::trunc(kHeight * 0.012 * (i + 1)), 1.0);
        EXPECT_LE(d.y, kHeight * 0.012 * (i + 1) + 0.01);
    }
    EXPECT_EQ(surface.page, 0);
    EXPECT_FLOAT_EQ(layout.PrintY, 0.012f * 6);
}

TEST(PageLayout, LongProgramContinuesAtTheTopOfNewPagesAndLosesNoLine) {
    constexpr int kLineHeight = 77; // about 8 pt at 600 dpi
    RecordingSurface surface(kWidth, kHeight, kLineHeight);
    PageLayout layout(surface);
    const ProgramSet set = OneProgram(0, 300);

    layout.PrintHeader("Programme:0");
    layout.AdvanceLine();
    layout.PrintProgram(set, 0);

    ASSERT_TRUE(layout.Ok());
    ASSERT_EQ(surface.drawn.size(), 301u);
    int previousPage = 0;
    int previousY = -1;
    std::vector<int> linesPerPage(1, 0);
    for (std::size_t i = 1; i < surface.drawn.size(); ++i) {
        const Drawn& d = surface.drawn[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(d.text, "Attente : " + std::to_string(i - 1) + " (ms)");
        EXPECT_LE(d.y + kLineHeight, kHeight); // every line lies wholly on its page
        if (d.page != previousPage) {
            EXPECT_EQ(d.page, previousPage + 1);
            EXPECT_EQ(d.y, 0);
            // The break comes only when the next advance would not fit.
            EXPECT_GT(previousY + static_cast<int>(kHeight * 0.012) + kLineHeight, kHeight);
            linesPerPage.push_back(0);
        } else {
            EXPECT_GT(d.y, previousY);
        }
        ++linesPerPage.back();
        previousPage = d.page;
        previousY = d.y;
    }
    // 83 advances fit on a page; the first page also holds the header and its empty line.
    EXPECT_EQ(linesPerPage, (std::vector<int>{81, 83, 83, 53}));
}

TEST(PageLayout, RefusedNewPageStopsTheJob) {
    RecordingSurface surface(kWidth, kHeight, 77, 1);
    PageLayout layout(surface);
    layout.PrintProgram(OneProgram(0, 100), 0);
    EXPECT_FALSE(layout.Ok());
    EXPECT_EQ(surface.drawn.size(), 83u);
}

} // namespace
} // namespace zunavrex
