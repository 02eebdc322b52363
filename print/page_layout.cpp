#include "print/page_layout.h"

#include "model/texts.h"

namespace zunavrex {

std::string PrintedText(const item& it) {
    return IsKnownCode(it.code) ? Describe(it) : UnknownCodeMessage(it.code);
}

bool PageLayout::RunsPastPage(float at, TextStyle style) const {
    const int height = surface_.PageHeight();
    const int y = static_cast<int>(height * at);
    return y > 0 && y + surface_.LineHeight(style) > height;
}

bool PageLayout::StartNewPage() {
    if (!surface_.NewPage()) {
        ok_ = false;
        return false;
    }
    PrintY = 0.0f;
    return true;
}

void PageLayout::Draw(TextStyle style, const std::string& text) {
    if (!ok_) return;
    // A line that would run past the bottom of the page goes to the top of the next one, so a
    // long program prints whole instead of losing its end below the printable area.
    if (RunsPastPage(PrintY, style) && !StartNewPage()) return;
    const int x = static_cast<int>(surface_.PageWidth() * kLeftMargin);
    surface_.DrawText(x, static_cast<int>(surface_.PageHeight() * PrintY), style, text);
}

void PageLayout::PrintColumns(const std::vector<std::pair<double, std::string>>& cells,
                               TextStyle style) {
    if (!ok_) return;
    if (RunsPastPage(PrintY, style) && !StartNewPage()) return;
    const int y = static_cast<int>(surface_.PageHeight() * PrintY);
    for (const auto& [x, text] : cells)
        surface_.DrawText(static_cast<int>(surface_.PageWidth() * x), y, style, text);
    AdvanceLine();
}

void PageLayout::BreakPage() {
    if (ok_ && PrintY > 0.0f) StartNewPage();
}

void PageLayout::PrintHeader(const std::string& text) {
    Draw(TextStyle::Header, text);
    AdvanceLine();
}

void PageLayout::PrintText(const std::string& text) {
    Draw(TextStyle::Line, text);
}

void PageLayout::AdvanceLine() {
    PrintY += kLineAdvance;
}

void PageLayout::PrintHeadedProgram(const std::string& header, const ProgramSet& programs,
                                    int program) {
    // The first line sits two advances below the header: the header's own and the empty line,
    // added one at a time as AdvanceLine does, so that the check lands where the line will.
    float firstLine = PrintY;
    firstLine += kLineAdvance;
    firstLine += kLineAdvance;
    if (ok_ && programs.Count(program) > 0 && !RunsPastPage(PrintY, TextStyle::Header) &&
        RunsPastPage(firstLine, TextStyle::Line) && !StartNewPage())
        return;
    PrintHeader(header);
    AdvanceLine();
    PrintProgram(programs, program);
}

void PageLayout::PrintProgram(const ProgramSet& programs, int program) {
    for (const item& it : programs.Items(program)) {
        PrintText(PrintedText(it));
        AdvanceLine();
    }
}

} // namespace zunavrex
