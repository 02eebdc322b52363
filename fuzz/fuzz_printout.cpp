// Any program set laid out as print jobs over any page size and line heights, on a surface
// that may refuse a new page: every header and line is drawn once and in order, each inside
// the page at the left margin, going down the page, and each job starts at the top of a page.
// When the surface refuses a page, what was drawn is the start of that order and nothing
// follows. The jobs are laid out as the two print commands do.
//
// Input: width (2 bytes), height (2 bytes), header and line heights (1 byte each, scaled to a
// quarter of the page), the new page the surface refuses (1 byte, 0 for none), the number of
// jobs (1 byte, low two bits + 1) and one byte per job (0xF0 and above: print all, else print
// program byte % 16); then pairs of a program (low nibble) and a count of lines to add to it.

#include "fuzz_support.h"
#include "model/program_set.h"
#include "print/page_layout.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace zunavrex;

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
    RecordingSurface(int width, int height, int header, int line, int refusedPage)
        : width_(width), height_(height), header_(header), line_(line), refusedPage_(refusedPage) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    int LineHeight(TextStyle style) const override {
        return style == TextStyle::Header ? header_ : line_;
    }
    void DrawText(int x, int y, TextStyle style, const std::string& text) override {
        drawn.push_back({page_, x, y, style, text});
    }
    bool NewPage() override {
        ++newPages_;
        if (refusedPage_ != 0 && newPages_ >= refusedPage_) return false;
        ++page_;
        return true;
    }
    // A job starts on a page of its own, as a printer job does.
    void StartJob() { ++page_; }
    int Page() const { return page_; }

    std::vector<Drawn> drawn;

  private:
    int width_, height_, header_, line_, refusedPage_;
    int page_ = 0;
    int newPages_ = 0;
};

struct Expected {
    TextStyle style;
    std::string text;
};

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return pos_ < size_; }
    unsigned Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    unsigned Word() { return Byte() << 8 | Byte(); }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

constexpr int kMaxLines = 1500;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const int width = 100 + static_cast<int>(in.Word() % 19901);
    const int height = 100 + static_cast<int>(in.Word() % 19901);
    const int header = 1 + static_cast<int>(in.Byte() * (height / 4) / 255);
    const int line = 1 + static_cast<int>(in.Byte() * (height / 4) / 255);
    const int refusedPage = static_cast<int>(in.Byte());
    std::vector<int> jobs(1 + (in.Byte() & 3));
    for (int& job : jobs) {
        const unsigned b = in.Byte();
        job = b >= 0xF0 ? -1 : static_cast<int>(b % kProgramCount);
    }
    ProgramSet programs;
    int lines = 0;
    while (in.More() && lines < kMaxLines) {
        const int program = static_cast<int>(in.Byte() & 0x0F);
        for (unsigned n = in.Byte(); n > 0 && lines < kMaxLines; --n, ++lines) {
            item it;
            // Distinct texts, so that a line drawn twice or out of place shows; now and then
            // an unknown code, which prints its message.
            it.code = lines % 7 == 6 ? 200 : acWait;
            it.delay = static_cast<std::uint32_t>(lines);
            programs.Append(program, it);
        }
    }

    RecordingSurface surface(width, height, header, line, refusedPage);
    const int left = static_cast<int>(width * kLeftMargin);
    for (const int job : jobs) {
        std::vector<Expected> expected;
        auto headed = [&](const std::string& title, int p) {
            expected.push_back({TextStyle::Header, title});
            for (const item& it : programs.Items(p))
                expected.push_back({TextStyle::Line, PrintedText(it)});
        };
        surface.StartJob();
        surface.drawn.clear();
        const int firstPage = surface.Page();
        PageLayout layout(surface);
        if (job >= 0) {
            headed("Programme:" + std::to_string(job), job);
            layout.PrintHeadedProgram("Programme:" + std::to_string(job), programs, job);
        } else {
            for (int i = 0; i < kProgramCount; ++i) {
                if (programs.Count(i) == 0) continue;
                headed("Programme:" + std::to_string(i + 1), i);
                layout.PrintHeadedProgram("Programme:" + std::to_string(i + 1), programs, i);
                layout.AdvanceLine();
            }
        }

        const std::vector<Drawn>& drawn = surface.drawn;
        // Once, in order: everything, or the start of it when a page was refused.
        FUZZ_CHECK(layout.Ok() ? drawn.size() == expected.size() : drawn.size() < expected.size());
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            FUZZ_CHECK(drawn[k].style == expected[k].style);
            FUZZ_CHECK(drawn[k].text == expected[k].text);
            FUZZ_CHECK(drawn[k].x == left);
            // Inside the page; only a line taller than the whole page can reach past it, and
            // then it sits at the top.
            const int h = surface.LineHeight(drawn[k].style);
            FUZZ_CHECK(drawn[k].y >= 0);
            FUZZ_CHECK(drawn[k].y + h <= height || (drawn[k].y == 0 && h > height));
            if (k == 0) {
                // A job starts at the top of its first page.
                FUZZ_CHECK(drawn[k].page == firstPage && drawn[k].y == 0);
            } else if (drawn[k].page == drawn[k - 1].page) {
                FUZZ_CHECK(drawn[k].y > drawn[k - 1].y);
            } else {
                // A new page follows the last one and starts at its top.
                FUZZ_CHECK(drawn[k].page == drawn[k - 1].page + 1);
                FUZZ_CHECK(drawn[k].y == 0);
            }
        }
        if (!layout.Ok()) break;
    }
    return 0;
}
