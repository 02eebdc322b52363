/*
 * Lays a run out on a printer through one QPainter that stays open across the pages. The page's
 * size in layout units sets the graph's height, and what is left below sets how many lines fit.
 * That line count drives the rest: the number of pages, the slice of events and of listing lines
 * on each, and the stretch of time its graph covers. The floor path, when given, comes last.
 * Failing to begin, to start a page or to end gives the same failed Result.
 */
#include "print/timeline_printout.h"

#include "model/visible_text.h"
#include "print/floor_printout.h"
#include "print/print_texts.h"
#include "print/timeline_paint.h"
#include "sim/timeline_export.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace zunavrex {

namespace {

// The page is laid out at 96 units an inch whatever the printer's resolution, so the
// timeline's sizes read as they do on the screen.
constexpr double kUnitsPerInch = 96;
constexpr int kLinePixels = 11; // the text's pixel size, in those units
constexpr int kLineAdvance = 14;

QString Shown(const std::string& cp1252) {
    return QString::fromStdU16String(ShownText(cp1252));
}

} // namespace

Result PrintTimeline(QPrinter& printer, const TimelineDocument& doc) {
    printer.setDocName(PrintJobTitle());
    QPainter p;
    if (!p.begin(&printer)) return {false, {PrintFailedMessage()}};
    // At 1200 dots an inch the scale is 12.5, so a line advance of 14 units covers 175 device
    // pixels.
    const double scale = printer.resolution() / kUnitsPerInch;
    p.scale(scale, scale);
    const QRectF pageRect = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect page(0, 0, static_cast<int>(pageRect.width() / scale),
                     static_cast<int>(pageRect.height() / scale));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kLinePixels);
    p.setFont(font);

    const std::vector<SimEvent> none;
    const std::vector<SimEvent>& ev = doc.events ? *doc.events : none;
    const int graphHeight = std::min(320, page.height() * 2 / 5);
    const int textTop = graphHeight + 2 * kLineAdvance;
    // On a page 1000 units high the graph takes min(320, 400) = 320, the text starts at 348, and
    // 652 / 14 - 1 gives 45 lines. At least 1, since the page count divides by it.
    const int perPage = std::max(1, (page.height() - textTop) / kLineAdvance - 1);
    // Rounded up: 100 events at 45 a page need 144 / 45 = 3 pages. With neither events nor
    // listing, one page is still printed.
    const std::size_t pages =
        std::max<std::size_t>(1, std::max((ev.size() + perPage - 1) / perPage,
                                          (doc.listing.size() + perPage - 1) / perPage));
    std::int32_t low = 0, high = 0;
    // Taken over the whole run, so that the position curve keeps one scale from page to page.
    PositionRange(ev, low, high);
    const double endMs = ev.empty() ? 0 : static_cast<double>(ev.back().timeMs);

    for (std::size_t n = 0; n < pages; ++n) {
        // The first page is already open from begin(); only the later ones are asked for.
        if (n > 0 && !printer.newPage()) {
            p.end();
            return {false, {PrintFailedMessage()}};
        }
        // When the listing outlasts the events, both bounds clamp to ev.size(): no event line is
        // printed and the graph starts at the run's end.
        const std::size_t from = std::min(ev.size(), n * perPage);
        const std::size_t to = std::min(ev.size(), from + perPage);
        // The page's slice of time: from its first event to the next page's first, or the end.
        double t0 = from < ev.size() ? static_cast<double>(ev[from].timeMs) : endMs;
        double t1 = to < ev.size() ? static_cast<double>(ev[to].timeMs) : endMs;
        // Events at one same time, or an empty run, would otherwise give the graph a span of zero.
        if (t1 - t0 < 10) t1 = t0 + 10;
        TimelineFrame f;
        f.events = &ev;
        f.startMs = t0;
        f.spanMs = (t1 - t0) * 1.02;
        f.minPosition = low;
        f.maxPosition = high;
        f.title = doc.title + QStringLiteral(" - ") +
                  print_texts::TimelinePage(static_cast<int>(n) + 1, static_cast<int>(pages));
        f.legend = true;
        PaintTimeline(p, QRect(0, 0, page.width(), graphHeight), f);

        const int half = page.width() / 2;
        QFont bold = font;
        bold.setBold(true);
        p.setPen(Qt::black);
        p.setFont(bold);
        p.drawText(QPoint(4, textTop), print_texts::EventsHeading());
        p.drawText(QPoint(half + 4, textTop), print_texts::ListingHeading(doc.program));
        p.setFont(font);
        int y = textTop + kLineAdvance;
        for (std::size_t i = from; i < to; ++i, y += kLineAdvance)
            p.drawText(QRect(4, y - kLinePixels, half - 8, kLineAdvance), Qt::AlignLeft,
                       Shown(EventLine(ev[i])));
        y = textTop + kLineAdvance;
        for (std::size_t i = n * perPage; i < std::min(doc.listing.size(), (n + 1) * perPage);
             ++i, y += kLineAdvance)
            p.drawText(QRect(half + 4, y - kLinePixels, half - 8, kLineAdvance), Qt::AlignLeft,
                       Shown(doc.listing[i]));
    }
    if (doc.floor) {
        if (!printer.newPage()) {
            p.end();
            return {false, {PrintFailedMessage()}};
        }
        FloorDocument floor;
        floor.title = doc.floorTitle;
        floor.path = doc.floor;
        floor.compared = doc.comparedFloor;
        PaintFittedFloor(p, page, floor);
    }
    if (!p.end()) return {false, {PrintFailedMessage()}};
    return {true, {}};
}

} // namespace zunavrex
