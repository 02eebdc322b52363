#pragma once
// The page layout of a printout: where each header and line goes, as a fraction of the page
// height that is turned into device units just before the line is drawn. It draws through a
// small surface so that the arithmetic is the same on a printer, a PDF file and in tests.

#include "model/program_set.h"

#include <string>
#include <utility>
#include <vector>

namespace zunavrex {

enum class TextStyle {
    Header, // Arial 10 pt bold
    Line,   // Arial 8 pt regular
};

class PrintSurface {
  public:
    virtual ~PrintSurface() = default;
    // The printable page, in device units.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // The height of the box of one line of text in `style`, in device units.
    virtual int LineHeight(TextStyle style) const = 0;
    // Draws Windows-1252 `text` with the top-left corner of its box at (x, y).
    virtual void DrawText(int x, int y, TextStyle style, const std::string& text) = 0;
    // Ends the current page and starts the next one; false when the device refuses.
    virtual bool NewPage() = 0;
};

inline constexpr double kLeftMargin = 0.075;  // of the page width
inline constexpr double kLineAdvance = 0.012; // of the page height

// One print job. A job starts at the top of its page, so a second job in the same run is laid
// out like the first.
class PageLayout {
  public:
    explicit PageLayout(PrintSurface& surface) : surface_(surface) {}

    void PrintHeader(const std::string& text);
    void PrintText(const std::string& text);
    void AdvanceLine();
    // Each line's text (or the unknown-code message), one line advance after each.
    void PrintProgram(const ProgramSet& programs, int program);
    // The header, an empty line, then the program's lines. A header never ends a page: when the
    // program's first line would not fit below it, the header starts the next page.
    void PrintHeadedProgram(const std::string& header, const ProgramSet& programs, int program);

    // One line of cells, each at its fraction of the page width, then one line advance: the
    // whole line goes to the next page when it would not fit.
    void PrintColumns(const std::vector<std::pair<double, std::string>>& cells,
                      TextStyle style = TextStyle::Line);
    // Starts the next page, unless nothing is printed yet on this one.
    void BreakPage();

    // False once the surface refused a new page; nothing is drawn after that.
    bool Ok() const { return ok_; }

    // The vertical position of the next line, as a fraction of the page height.
    float PrintY = 0.0f;

  private:
    void Draw(TextStyle style, const std::string& text);
    // True when a line in `style` drawn at `at` (a fraction of the page height) runs past the
    // bottom of the page; a line at the very top always fits.
    bool RunsPastPage(float at, TextStyle style) const;
    bool StartNewPage();

    PrintSurface& surface_;
    bool ok_ = true;
};

// The text a program line prints as: its description, or the unknown-code message.
std::string PrintedText(const item& it);

} // namespace zunavrex
