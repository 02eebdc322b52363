// The timeline's drawing: the axis labels in ms or s, kept whole at the area's edges, and the
// motors' states told apart on a grey print.

#include "print/timeline_paint.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zunavrex {
namespace {

struct Tick {
    double ms, step;
    const char* text;
};

TEST(TimelinePaint, TickTextsInMsOrS) {
    for (const Tick& t :
         {Tick{0, 100, "0 ms"}, Tick{500, 100, "500 ms"}, Tick{900, 50, "900 ms"},
          Tick{1500, 500, "1500 ms"}, Tick{10000, 1000, "10 s"}, Tick{10000, 2000, "10 s"},
          Tick{60000, 10000, "60 s"}, Tick{2500, 2500, "2.5 s"}})
        EXPECT_EQ(TickText(t.ms, t.step).toStdString(), t.text) << t.ms << " " << t.step;
}

// The mean grey of a band's row, drawn alone over the whole plot.
double GreyOfBand(DcState state) {
    std::vector<SimEvent> events(2);
    events[0].dc1 = state;
    events[1].timeMs = 1000;
    events[1].dc1 = state;
    QImage image(600, 300, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TimelineFrame f;
        f.events = &events;
        f.spanMs = 1000;
        PaintTimeline(p, image.rect(), f);
    }
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The DC1 band: 8 to 32 pixels from the top, right of the track names.
    double sum = 0;
    int n = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = kTimelineLeft + 10; x < 500; ++x, ++n)
            sum += qGray(grey.pixel(x, y));
    return sum / n;
}

TEST(TimelinePaint, StatesDifferInGrey) {
    const double plus = GreyOfBand(DcState::Plus);
    const double minus = GreyOfBand(DcState::Minus);
    const double free = GreyOfBand(DcState::Freewheel);
    const double off = GreyOfBand(DcState::Off);
    EXPECT_GT(std::abs(plus - minus), 40) << plus << " " << minus;
    EXPECT_GT(std::abs(minus - free), 20) << minus << " " << free;
    EXPECT_GT(std::abs(plus - free), 40) << plus << " " << free;
    EXPECT_GT(off, 240) << "off is a thin line on white";
}

TEST(TimelinePaint, AxisLabelAtTheRightEdgeIsKeptWhole) {
    std::vector<SimEvent> events(2);
    events[1].timeMs = 10000;
    QImage image(400, 260, QImage::Format_RGB32);
    {
        QPainter p(&image);
        TimelineFrame f;
        f.events = &events;
        f.spanMs = 10000; // the last tick, "10 s", falls on the plot's right end
        PaintTimeline(p, image.rect(), f);
    }
    // Some ink in the axis row, none in the last column (nothing runs past the edge).
    bool ink = false, edge = false;
    for (int y = image.height() - 30; y < image.height(); ++y) {
        for (int x = image.width() - 40; x < image.width() - 1; ++x)
            ink = ink || qGray(image.pixel(x, y)) < 128;
        edge = edge || qGray(image.pixel(image.width() - 1, y)) < 128;
    }
    EXPECT_TRUE(ink);
    EXPECT_FALSE(edge);
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
