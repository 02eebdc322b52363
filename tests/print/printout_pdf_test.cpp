// The printout drawn into real PDF files and read back with pdftotext and pdffonts.

#include "pdf_text.h"
#include "print/printout.h"

#include "model/cp1252.h"
#include "model/program_set.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace zunavrex {
namespace {

// Sets the code alone; the other fields keep the defaults of item, and the helpers below fill in
// what their kind of line prints.
item Line(std::int32_t code) {
    item it;
    it.code = code;
    return it;
}

item Wait(std::uint32_t ms) {
    item it = Line(acWait);
    it.delay = ms;
    return it;
}

item Stepper(std::int8_t steps, std::uint8_t speed) {
    item it = Line(acStepper);
    it.steps = steps;
    it.speed = speed;
    return it;
}

// The second motor is left at its defaults, and the printed line then names DC1 alone.
item DcStart() {
    item it = Line(acDcStart);
    it.dc1 = 1;
    it.dc1Plus = 1;
    return it;
}

std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

// The tests print into a temporary folder and compare two systems of measure: pdftotext gives
// points from the paper's corner, the printer counts device units from the corner of its printable
// page. DevicePoints converts a length, DeviceY a height on the page.
class PdfPrintout : public ::testing::Test {
  protected:
    // A PDF printer with margins, so that the printable page differs from the paper.
    std::unique_ptr<QPrinter> MakePrinter(const QString& name) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(12, 20, 12, 20), QPageLayout::Millimeter));
        // The name may contain folders, which are not created here; the test of failures relies on
        // that to get a path that cannot be written.
        printer->setOutputFileName(dir.filePath(name));
        return printer;
    }

    PdfText Read(const QPrinter& printer) {
        PdfText text = ReadPdfText(printer.outputFileName());
        EXPECT_TRUE(text.ok);
        return text;
    }

    // A point is 1/72 inch, so at 1200 dots per inch 3 points are 50 units.
    static double DevicePoints(const QPrinter& printer, double points) {
        return points * printer.resolution() / 72.0;
    }

    // A line's top edge in the printer's device units, from the top of the printable page.
    static double DeviceY(const QPrinter& printer, double yPoints) {
        // The top margin of 20 mm is about 56.7 points, so a line with that yMin is at 0.
        const double top = printer.pageLayout().paintRect(QPageLayout::Point).top();
        return (yPoints - top) * printer.resolution() / 72.0;
    }

    QTemporaryDir dir;
};

TEST_F(PdfPrintout, ThreeLineProgramAloneHeaderEmptyLineThenLines) {
    ProgramSet set;
    set.Append(4, DcStart());
    set.Append(4, Stepper(-20, 15));
    set.Append(4, Line(acEnd));
    auto printer = MakePrinter("current.pdf");
    ASSERT_TRUE(PrintCurrentProgram(*printer, set, 4).ok);

    const std::vector<PdfLine> lines = Read(*printer).Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text.toStdString(), "Programme:4");
    EXPECT_EQ(lines[1].text.toStdString(), "Moteur : DC1(+)");
    EXPECT_EQ(lines[2].text.toStdString(), Utf8("Pas \xE0 pas : -20 (t=15 ms entre les pas)"));
    EXPECT_EQ(lines[3].text.toStdString(), "Fin");
    const QRectF page = printer->pageLayout().paintRect(QPageLayout::Point);
    // Rows are 0.012 of the printable height apart: the header is on row 0, row 1 stays empty, and
    // the three lines are on rows 2, 3 and 4.
    const double fractions[] = {0.0, 0.024, 0.036, 0.048};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].page, 0);
        // Positions are expected in whole device units, cut and not rounded; the tolerance of one
        // unit takes up the rounding in the PDF's own numbers.
        EXPECT_NEAR(DeviceY(*printer, lines[i].yMin), std::trunc(printer->height() * fractions[i]),
                    1.0);
        EXPECT_NEAR(DevicePoints(*printer, lines[i].xMin - page.left()),
                    std::trunc(printer->width() * 0.075), 1.0);
    }
    EXPECT_EQ(ReadPdfTitle(printer->outputFileName()).toStdString(), "Zunavrex1");
}

TEST_F(PdfPrintout, PrintAllHeadsEachFilledProgramByItsNumberPlusOne) {
    ProgramSet set;
    set.Append(0, DcStart());
    set.Append(0, Wait(500));
    // No line kind has the code 77; it is printed as an error text with its number, and the job
    // still succeeds.
    set.Append(0, Line(77));
    set.Append(5, Line(acReturn));
    auto printer = MakePrinter("all.pdf");
    ASSERT_TRUE(PrintAllPrograms(*printer, set).ok);

    const std::vector<PdfLine> lines = Read(*printer).Lines();
    ASSERT_EQ(lines.size(), 6u);
    const char* texts[] = {"Programme:1",        "Moteur : DC1(+)",
                           "Attente : 500 (ms)", "Erreur de logique interne (Code inconnu:77)",
                           "Programme:6",        "Retour de sous pgm"};
    // Header and empty line, the lines, one empty line after each program.
    const int advances[] = {0, 2, 3, 4, 6, 8};
    // In rows of 0.012 of the height: the first header on 0, its lines on 2 to 4, an empty row 5,
    // the second header on 6, an empty row 7 and its line on 8.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].text.toStdString(), texts[i]);
        EXPECT_NEAR(DeviceY(*printer, lines[i].yMin),
                    std::trunc(printer->height() * 0.012 * advances[i]), 1.0);
    }
}

TEST_F(PdfPrintout, HeaderIsBoldArialCompatibleAndLargerThanLines) {
    ProgramSet set;
    // Prints as the single word "Fin", so the page holds two words, the header and this line, and
    // their boxes can be compared below.
    set.Append(2, Line(acEnd));
    auto printer = MakePrinter("fonts.pdf");
    ASSERT_TRUE(PrintCurrentProgram(*printer, set, 2).ok);

    const QStringList fonts = ReadPdfFonts(printer->outputFileName());
    ASSERT_EQ(fonts.size(), 2) << fonts.join(QLatin1Char('\n')).toStdString();
    // "Arial" is whichever font with Arial's metrics the system has (fontconfig's metric
    // aliases): Arial itself, Liberation Sans, Arimo, Albany, or Helvetica's own equals. Both
    // fonts are of one family, the bold one and the regular one, by their PostScript names as
    // pdffonts gives them after the subset's tag.
    const QString family = QStringLiteral(
        "(Arial|LiberationSans|Arimo|AlbanyAMT|Albany|Helvetica|NimbusSansL|NimbusSans|"
        "TeXGyreHeros)");
    // Group 1 is the subset's tag, such as ABCDEF+, and group 2 the family. The blank at the end
    // closes the name, so a bold italic font does not count as bold, nor a bold one as regular.
    const QRegularExpression bold(QStringLiteral("^(\\w+\\+)?%1-Bold(MT)? ").arg(family));
    const QRegularExpression regular(QStringLiteral("^(\\w+\\+)?%1(-Regular|MT)? ").arg(family));
    const QStringList bolds = fonts.filter(bold);
    const QStringList regulars = fonts.filter(regular);
    ASSERT_EQ(bolds.size(), 1) << fonts.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(regulars.size(), 1) << fonts.join(QLatin1Char('\n')).toStdString();
    // Rules out a mix such as a bold Liberation Sans beside a regular Arimo, which the two
    // patterns alone would let through.
    EXPECT_EQ(bold.match(bolds[0]).captured(2), regular.match(regulars[0]).captured(2))
        << fonts.join(QLatin1Char('\n')).toStdString();
    const PdfText text = Read(*printer);
    ASSERT_EQ(text.words.size(), 2u);
    // For one family the box height grows with the font size, so a header of 10 points over lines
    // of 8 gives 1.25.
    const double header = text.words[0].yMax - text.words[0].yMin;
    const double line = text.words[1].yMax - text.words[1].yMin;
    EXPECT_NEAR(header / line, 10.0 / 8.0, 0.01);
}

TEST_F(PdfPrintout, LongProgramGoesOnToFurtherPagesAndLosesNoLine) {
    ProgramSet set;
    for (std::uint32_t i = 0; i < 300; ++i)
        set.Append(7, Wait(i));
    auto printer = MakePrinter("long.pdf");
    ASSERT_TRUE(PrintCurrentProgram(*printer, set, 7).ok);

    const PdfText text = Read(*printer);
    const std::vector<PdfLine> lines = text.Lines();
    // The header and 300 lines. At 0.012 of the height each, 83 rows fit on a page (0.996), so
    // three pages hold 249 and the 302 rows, with the empty one, need a fourth.
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(text.pageHeights.size(), 4u);
    // Measured from the paper's top in points, as yMax is, so the two compare without conversion.
    const double bottom = printer->pageLayout().paintRect(QPageLayout::Point).bottom();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].text.toStdString(), "Attente : " + std::to_string(i - 1) + " (ms)");
        const bool firstOnPage = lines[i].page != lines[i - 1].page;
        if (firstOnPage) {
            EXPECT_EQ(lines[i].page, lines[i - 1].page + 1);
            // A further page starts with a program line at its very top, with no header repeated.
            EXPECT_NEAR(DeviceY(*printer, lines[i].yMin), 0.0, 1.0);
        } else {
            EXPECT_GT(lines[i].yMin, lines[i - 1].yMin);
        }
    }
    EXPECT_EQ(lines.back().page, 3);
    for (const PdfWord& w : text.words)
        EXPECT_LE(w.yMax, bottom) << w.text.toStdString();
}

// The second program's header lands at each of the last places of the first page in turn; it
// never stays there without the program's first line below it.
TEST_F(PdfPrintout, HeaderKeepsItsFirstLineOnItsPage) {
    bool headerMoved = false;
    // With 74 waits the second header belongs on row 77 and its first line on row 79, both within
    // the page's 83 rows. With 82 the header would be on row 85, past the end, so the range
    // crosses the page's edge.
    for (std::uint32_t firstProgram = 74; firstProgram <= 82; ++firstProgram) {
        SCOPED_TRACE(firstProgram);
        ProgramSet set;
        for (std::uint32_t i = 0; i < firstProgram; ++i)
            set.Append(0, Wait(i + 1));
        set.Append(1, Line(acEnd));
        set.Append(1, Line(acReturn));
        auto printer = MakePrinter(QStringLiteral("keep%1.pdf").arg(firstProgram));
        ASSERT_TRUE(PrintAllPrograms(*printer, set).ok);

        const std::vector<PdfLine> lines = Read(*printer).Lines();
        ASSERT_EQ(lines.size(), firstProgram + 4u);
        const std::size_t header = firstProgram + 1;
        EXPECT_EQ(lines[header].text.toStdString(), "Programme:2");
        EXPECT_EQ(lines[header + 1].text.toStdString(), "Fin");
        EXPECT_EQ(lines[header + 1].page, lines[header].page);
        if (lines[header].page != lines[header - 1].page) {
            headerMoved = true;
            // At the top of the next page, laid out there as a job's first header.
            EXPECT_NEAR(DeviceY(*printer, lines[header].yMin), 0.0, 1.0);
            EXPECT_NEAR(DeviceY(*printer, lines[header + 1].yMin),
                        std::trunc(printer->height() * 0.024), 1.0);
        }
    }
    // Without a case that moves the header, the checks inside the branch above would not have run
    // and the test would prove little.
    EXPECT_TRUE(headerMoved);
}

TEST_F(PdfPrintout, SecondJobStartsAtTheTopOfItsPage) {
    ProgramSet set;
    for (std::uint32_t i = 0; i < 40; ++i)
        set.Append(1, Wait(i));
    auto printer = MakePrinter("first.pdf");
    ASSERT_TRUE(PrintAllPrograms(*printer, set).ok);
    // The same printer object goes on to a second job, so a row or page position kept from the
    // first one would show in this file.
    printer->setOutputFileName(dir.filePath(QStringLiteral("second.pdf")));
    ASSERT_TRUE(PrintCurrentProgram(*printer, set, 1).ok);

    const PdfText text = Read(*printer);
    ASSERT_EQ(text.pageHeights.size(), 1u);
    const std::vector<PdfLine> lines = text.Lines();
    ASSERT_EQ(lines.size(), 41u);
    // The number tells the jobs apart: program 1 is headed 2 in the layout of all programs and 1
    // here.
    EXPECT_EQ(lines[0].text.toStdString(), "Programme:1");
    EXPECT_NEAR(DeviceY(*printer, lines[0].yMin), 0.0, 1.0);
    EXPECT_NEAR(DeviceY(*printer, lines[1].yMin), std::trunc(printer->height() * 0.024), 1.0);
}

// An empty set is no error: the job succeeds and the PDF is a valid file with one blank page.
TEST_F(PdfPrintout, NothingFilledPrintsAnEmptyPage) {
    auto printer = MakePrinter("empty.pdf");
    ASSERT_TRUE(PrintAllPrograms(*printer, ProgramSet()).ok);
    const PdfText text = Read(*printer);
    EXPECT_EQ(text.pageHeights.size(), 1u);
    EXPECT_TRUE(text.words.empty());
}

TEST_F(PdfPrintout, FailuresComeBackAsTheMessageToShow) {
    ProgramSet set;
    set.Append(0, Line(acEnd));
    auto unwritable = MakePrinter(QStringLiteral("missing/dir/out.pdf"));
    const Result failed = PrintCurrentProgram(*unwritable, set, 0);
    EXPECT_FALSE(failed.ok);
    // The message is held in cp1252 and converted for the comparison. The literal is split so that
    // the c of "chou" is not read as part of the escape before it.
    EXPECT_EQ(Utf8(failed.errors.front().text), "L'impression a \xC3\xA9"
                                                "chou\xC3\xA9");
    EXPECT_EQ(failed.errors.front().caption, "Erreur d'impression");

    // The two numbers just outside the valid range, which runs from 0 to kProgramCount - 1.
    for (int program : {-1, kProgramCount}) {
        auto printer = MakePrinter(QStringLiteral("none.pdf"));
        const Result none = PrintCurrentProgram(*printer, set, program);
        EXPECT_FALSE(none.ok);
        EXPECT_EQ(Utf8(none.errors.front().text), "Selectionnez un num\xC3\xA9ro de programme");
        EXPECT_EQ(none.errors.front().caption, "Erreur de saisie");
        // The number is refused before the printer opens its file, so no empty PDF is left.
        EXPECT_FALSE(QFile::exists(printer->outputFileName()));
    }
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin while it is
    // built. The offscreen one needs no display; a value set by the caller is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Drawing text needs Qt's font database, which a QCoreApplication does not provide.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
