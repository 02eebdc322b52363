#include "print/printer_surface.h"

#include "model/visible_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace zunavrex {

namespace {

QFont Arial(int points, bool bold) {
    QFont font(QStringLiteral("Arial"), points, bold ? QFont::Bold : QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

PrinterSurface::PrinterSurface(QPrinter& printer, QPainter& painter)
    : printer_(printer), painter_(painter), header_(Arial(10, true)), line_(Arial(8, false)) {}

// The painter's device is the printable page; its origin is the page's top-left corner.
int PrinterSurface::PageWidth() const {
    return printer_.width();
}
int PrinterSurface::PageHeight() const {
    return printer_.height();
}

const QFont& PrinterSurface::FontOf(TextStyle style) const {
    return style == TextStyle::Header ? header_ : line_;
}

int PrinterSurface::LineHeight(TextStyle style) const {
    // Point sizes resolve against the printer's resolution, as when the painter draws.
    return QFontMetrics(FontOf(style), &printer_).height();
}

void PrinterSurface::DrawText(int x, int y, TextStyle style, const std::string& text) {
    painter_.setFont(FontOf(style));
    // A label may hold control characters: they are drawn as visible symbols.
    const QString shown = QString::fromStdU16String(ShownText(text));
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), shown);
}

bool PrinterSurface::NewPage() {
    return printer_.newPage();
}

} // namespace zunavrex
