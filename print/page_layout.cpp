#include "page_layout.h"

#include "texts.h"

namespace zunavrex {

std::string PrintedText(const item& it) {
    return IsKnownCode(it.code) ? Describe(it) : UnknownCodeMessage(it.code);
}

void PageLayout::Draw(TextStyle style, const std::string& text) {
    if (!ok_) return;
    const int height = surface_.PageHeight();
    int y = static_cast<int>(height * PrintY);
    // A line that would run past the bottom of the page goes to the top of the next one, so a
    // long program prints whole instead of losing its end below the printable area.
    if (y > 0 && y + surface_.LineHeight(style) > height) {
        if (!surface_.NewPage()) {
            ok_ = false;
            return;
        }
        PrintY = 0.0f;
        y = 0;
    }
    const int x = static_cast<int>(surface_.PageWidth() * kLeftMargin);
    surface_.DrawText(x, y, style, text);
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

void PageLayout::PrintProgram(const ProgramSet& programs, int program) {
    for (const item& it : programs.Items(program)) {
        PrintText(PrintedText(it));
        AdvanceLine();
    }
}

} // namespace zunavrex
