// The widest line of a program as the listing keeps it across changes: after every change it is
// the line a measure of every text would find, whatever the change (lines inserted, deleted,
// replaced, moved, a block cut and pasted back, the count crossing a power of ten), and the
// listing's rows follow it through the editing commands.

#include "editor_fixture.h"
#include "test_lines.h"
#include "ui/listing/line_widths.h"

#include <QFont>
#include <QScrollBar>

#include <functional>
#include <random>

using namespace zunavrex;
using namespace zunavrex::test;

namespace {

using Program = std::vector<item>;
using Change = std::function<void(Program&, std::mt19937&)>;

// Every byte a label can hold shows in some width: control characters as their symbols,
// Windows-1252 letters, the widest Latin letters.
item RandomLine(std::mt19937& random) {
    switch (random() % 6) {
    case 0:
        return Wait(1 + random() % 32767);
    case 1:
        return Stepper(static_cast<int>(random() % 255) - 127, static_cast<int>(random() % 256));
    case 2:
        return DcStart(random() % 2, random() % 2, random() % 2, random() % 2);
    default: {
        std::string name;
        const std::size_t length = 1 + random() % 40;
        for (std::size_t i = 0; i < length; ++i) {
            static const char kBytes[] = "WMiil.\x01\x1F\x7F\x80\x8C\x99\xC9\xE9\xFFz";
            name += kBytes[random() % (sizeof kBytes - 1)];
        }
        return random() % 2 ? Call(name) : Label(name);
    }
    }
}

Program RandomProgram(std::size_t lines, std::mt19937& random) {
    Program program;
    for (std::size_t i = 0; i < lines; ++i) {
        program.push_back(RandomLine(random));
        program.back().number = static_cast<std::int32_t>(i + 1);
    }
    return program;
}

std::size_t Below(std::mt19937& random, std::size_t n) {
    return n == 0 ? 0 : random() % n;
}

// What a measure of every text finds: the first of the widest.
LineWidths::Widest Measured(const LineWidths& widths, const Program& lines) {
    LineWidths::Widest widest;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const std::int64_t width = widths.MeasureLine(static_cast<int>(row) + 1, lines[row]);
        if (widest.row < 0 || width > widest.width) widest = {static_cast<int>(row), width};
    }
    return widest;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class LineWidthsTest : public QObject {
    Q_OBJECT

  private slots:
    void widestAfterEveryChange_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("insert a line") << Change([](Program& p, std::mt19937& r) {
            p.insert(p.begin() + static_cast<std::ptrdiff_t>(Below(r, p.size() + 1)),
                     RandomLine(r));
        });
        QTest::newRow("delete a line") << Change([](Program& p, std::mt19937& r) {
            if (!p.empty()) p.erase(p.begin() + static_cast<std::ptrdiff_t>(Below(r, p.size())));
        });
        QTest::newRow("replace a line, keeping its number")
            << Change([](Program& p, std::mt19937& r) {
                   if (p.empty()) return;
                   item& line = p[Below(r, p.size())];
                   const std::int32_t number = line.number;
                   line = RandomLine(r);
                   line.number = number;
               });
        QTest::newRow("renumber a line") << Change([](Program& p, std::mt19937& r) {
            if (!p.empty()) p[Below(r, p.size())].number += 1000;
        });
        QTest::newRow("move a block") << Change([](Program& p, std::mt19937& r) {
            if (p.size() < 2) return;
            const std::size_t first = Below(r, p.size());
            const std::size_t last = first + Below(r, std::min<std::size_t>(p.size() - first, 9));
            Program block(p.begin() + static_cast<std::ptrdiff_t>(first),
                          p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(first),
                    p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            p.insert(p.begin() + static_cast<std::ptrdiff_t>(Below(r, p.size() + 1)), block.begin(),
                     block.end());
        });
        // Applied once as a cut and once as the paste that brings the block back, renumbered,
        // one of its lines changed.
        QTest::newRow("cut a block, then paste it back changed")
            << Change([](Program& p, std::mt19937& r) {
                   static Program cut;
                   if (cut.empty()) {
                       if (p.empty()) return;
                       const std::size_t first = Below(r, p.size());
                       const std::size_t last = first + Below(r, p.size() - first);
                       cut.assign(p.begin() + static_cast<std::ptrdiff_t>(first),
                                  p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
                       p.erase(p.begin() + static_cast<std::ptrdiff_t>(first),
                               p.begin() + static_cast<std::ptrdiff_t>(last) + 1);
                       return;
                   }
                   for (item& line : cut)
                       line.number += 5000;
                   cut[Below(r, cut.size())] = RandomLine(r);
                   p.insert(p.begin() + static_cast<std::ptrdiff_t>(Below(r, p.size() + 1)),
                            cut.begin(), cut.end());
                   cut.clear();
               });
        QTest::newRow("empty the program, then refill it")
            << Change([](Program& p, std::mt19937& r) {
                   if (p.empty())
                       p = RandomProgram(1 + Below(r, 120), r);
                   else
                       p.clear();
               });
    }
    void widestAfterEveryChange() {
        QFETCH(Change, change);
        std::mt19937 random(7);
        QFont font;
        font.setPointSize(9);
        LineWidths widths(font);
        // Around 99 and 100 lines, where "ligne:N ->" grows by a digit.
        Program program = RandomProgram(97, random);
        for (int step = 0; step < 300; ++step) {
            const LineWidths::Widest kept = widths.Program(program);
            const LineWidths::Widest measured = Measured(widths, program);
            QCOMPARE(kept.row, measured.row);
            QCOMPARE(kept.width, measured.width);
            change(program, random);
            if (step % 3 == 0) program.push_back(RandomLine(random));
        }
    }

    // Blocks of any size taken and brought anywhere, the count going up and down across 10,
    // 100 and 1,000 lines, several at once: the kept widest stays the measured one.
    void widestAcrossPowersOfTen() {
        std::mt19937 random(11);
        QFont font;
        font.setPointSize(9);
        LineWidths widths(font);
        Program program = RandomProgram(1005, random);
        for (int step = 0; step < 200; ++step) {
            const LineWidths::Widest kept = widths.Program(program);
            const LineWidths::Widest measured = Measured(widths, program);
            QCOMPARE(kept.row, measured.row);
            QCOMPARE(kept.width, measured.width);
            const std::size_t at = Below(random, program.size() + 1);
            const std::size_t size = 1 + Below(random, random() % 4 == 0 ? 1200 : 12);
            if (random() % 2 && !program.empty()) {
                const std::size_t last = std::min(program.size(), at + size);
                program.erase(program.begin() + static_cast<std::ptrdiff_t>(std::min(at, last)),
                              program.begin() + static_cast<std::ptrdiff_t>(last));
            } else {
                const Program block = RandomProgram(size, random);
                program.insert(program.begin() + static_cast<std::ptrdiff_t>(at), block.begin(),
                               block.end());
            }
        }
    }

    // The widest line cut as part of a block takes the horizontal scroll bar with it; the
    // undo brings both back.
    void rowsFollowABlockCutAndItsUndo() {
        Editor e;
        for (int i = 0; i < 5; ++i)
            e.InsertEnd();
        e.ChooseAction(6);
        e.Type("EditLabel", QString(40, QLatin1Char('W')));
        e.Insert();
        for (int i = 0; i < 5; ++i)
            e.InsertEnd();
        ListingBox* box = e.Listing();
        QCOMPARE(box->WidestRow(), 5);
        QTRY_VERIFY(box->horizontalScrollBar()->isVisible());
        box->SelectRange(4, 6, 6);
        e.Action("Couper1")->trigger();
        QCOMPARE(box->Count(), 8);
        QVERIFY(box->WidestRow() != 5 || !box->Line(5).contains(QStringLiteral("WWWW")));
        QTRY_VERIFY(!box->horizontalScrollBar()->isVisible());
        e.Action("Annuler1")->trigger();
        QCOMPARE(box->Count(), 11);
        QCOMPARE(box->WidestRow(), 5);
        QTRY_VERIFY(box->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(LineWidthsTest)
#include "tst_line_widths.moc"
