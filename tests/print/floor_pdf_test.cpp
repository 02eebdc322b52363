// zunavrexc simulate --floor-pdf and --floor-svg, written by the companion executable: the
// fitted page, and the path at real size read back with pdftotext -bbox: the page count, each
// page's place, the grid's labels at 1:1.

#include "pdf_text.h"
#include "run_process.h"
#include "test_lines.h"

#include "model/program_file.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace zunavrex {
namespace {

using namespace test;

constexpr double kPointsPerMm = 72 / 25.4;

class FloorPdf : public ::testing::Test {
  protected:
    TempDir dir;
    std::optional<std::string> savedConfig_;
    std::string out, err;

    void SetUp() override {
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = c;
        ::setenv("XDG_CONFIG_HOME", dir.File("config").c_str(), 1);
    }
    void TearDown() override {
        if (savedConfig_)
            ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    int Exec(const std::vector<std::string>& args) {
        const int code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        out = ReadAll(dir.File(".stdout"));
        err = ReadAll(dir.File(".stderr"));
        return code;
    }
    // Straight ahead for `ms` at 100 mm/s.
    std::string Straight(std::uint32_t ms) {
        ProgramSet set;
        set.Append(0, DcStart(1, 1, 1, 1));
        set.Append(0, Wait(ms));
        set.Append(0, End());
        const std::string pgm = dir.File("droit.pgm");
        EXPECT_TRUE(SavePrograms(set, pgm).ok);
        return pgm;
    }
};

TEST_F(FloorPdf, RealSizeOverAsManyPagesAsItTakesWithTheGridAtOneToOne) {
    const std::string pdf = dir.File("sol.pdf");
    // 2 m ahead, and a robot of a 400 mm track.
    ASSERT_EQ(Exec({"simulate", Straight(20000), "--floor-pdf", pdf, "--real-size", "--robot",
                    "ecartement=400"}),
              0)
        << err;
    const PdfText text = ReadPdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.ok);
    const int pages = static_cast<int>(text.pageHeights.size());
    // Each page's place, in order: columns first, rows down.
    const QRegularExpression place(QStringLiteral("^page (\\d+)/(\\d+), colonne (\\d+), rangée (\\d+)$"));
    std::map<int, std::pair<int, int>> places;
    for (const PdfLine& line : text.Lines()) {
        const auto m = place.match(line.text);
        if (!m.hasMatch()) continue;
        EXPECT_EQ(m.captured(1).toInt(), line.page + 1);
        EXPECT_EQ(m.captured(2).toInt(), pages);
        places[line.page] = {m.captured(3).toInt(), m.captured(4).toInt()};
    }
    ASSERT_EQ(static_cast<int>(places.size()), pages);
    const int columns = places.rbegin()->second.first;
    const int rows = places.rbegin()->second.second;
    EXPECT_EQ(columns * rows, pages);
    // With room for the robot's body, 2,480 mm across pages of less than 210 mm and 480 mm
    // down pages of less than 297.
    EXPECT_GE(columns, 12);
    EXPECT_LE(columns, 18);
    EXPECT_GE(rows, 2);
    EXPECT_LE(rows, 3);
    for (int n = 0; n < pages; ++n)
        EXPECT_EQ(places[n], std::make_pair(n % columns + 1, n / columns + 1)) << n;

    // The x grid's labels: every 10 cm from 0 to 200 cm somewhere, 100 mm apart on the paper.
    std::set<int> seen;
    const QRegularExpression cm(QStringLiteral("^(-?\\d+)$"));
    std::map<int, std::map<int, double>> labelX; // page, cm, left edge (points)
    for (std::size_t i = 0; i + 1 < text.words.size(); ++i) {
        const PdfWord& w = text.words[i];
        const PdfWord& unit = text.words[i + 1];
        if (unit.text != QStringLiteral("cm") || unit.page != w.page) continue;
        const auto m = cm.match(w.text);
        if (!m.hasMatch()) continue;
        // Along the bottom edge: the x labels.
        if (w.yMin < text.pageHeights[w.page] * 0.9) continue;
        seen.insert(m.captured(1).toInt());
        labelX[w.page][m.captured(1).toInt()] = w.xMin;
    }
    for (int c = 0; c <= 200; c += 10)
        EXPECT_TRUE(seen.count(c)) << c << " cm";
    int measured = 0;
    for (const auto& [page, labels] : labelX)
        for (const auto& [c, x] : labels)
            if (labels.count(c + 10)) {
                EXPECT_NEAR(labels.at(c + 10) - x, 100 * kPointsPerMm, 0.5) << page << " " << c;
                ++measured;
            }
    EXPECT_GT(measured, 3);
}

// 300 m ahead would take some 1,600 pages: refused, and nothing written.
TEST_F(FloorPdf, RealSizeOfAPathTooLongIsRefused) {
    const std::string pdf = dir.File("sol.pdf");
    EXPECT_EQ(Exec({"simulate", Straight(30000), "--floor-pdf", pdf, "--real-size", "--robot",
                    "vitesse=10000"}),
              2);
    EXPECT_NE(err.find("Le chemin en taille réelle demande "), std::string::npos) << err;
    EXPECT_NE(err.find("pages, plus de 500 : imprimez-le sur une page"), std::string::npos) << err;
    EXPECT_NE(err.find(pdf), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // Fitted on one page, it prints.
    EXPECT_EQ(Exec({"simulate", dir.File("droit.pgm"), "--floor-pdf", pdf, "--robot",
                    "vitesse=10000"}),
              0)
        << err;
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(FloorPdf, FittedPageAndSvgWithTheirTitle) {
    const std::string pdf = dir.File("sol.pdf");
    const std::string svg = dir.File("sol.svg");
    ASSERT_EQ(Exec({"simulate", Straight(3000), "--floor-pdf", pdf, "--floor-svg", svg,
                    "--robot", "vitesse=150,gauche=DC2"}),
              0)
        << err;
    const PdfText text = ReadPdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.pageHeights.size(), 1u);
    QString all;
    for (const PdfLine& line : text.Lines())
        all += line.text + QLatin1Char('\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Programme n°0 - vitesse 150 mm/s, écartement 120 mm, "
                                            "roue gauche DC2")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Départ"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Arrivée")));
    EXPECT_TRUE(all.contains(QStringLiteral("Échelle 1:")));
    // 450 mm ahead: the grid reaches past 40 cm.
    EXPECT_TRUE(all.contains(QStringLiteral("40 cm")));
    const std::string drawing = ReadAll(svg);
    EXPECT_NE(drawing.find("<svg"), std::string::npos);
    EXPECT_NE(drawing.find("vitesse 150 mm/s"), std::string::npos);
    // An output that is the input is refused, by the companion too.
    const std::string pgm = dir.File("droit.pgm");
    EXPECT_EQ(Exec({"simulate", pgm, "--floor-svg", pgm}), 2);
    EXPECT_TRUE(SavePrograms(ProgramSet(), dir.File("x.pgm")).ok);
    EXPECT_EQ(Exec({"simulate", pgm, "--floor-pdf", dir.File("absent/sol.pdf")}), 2);
    EXPECT_NE(err.find("absent/sol.pdf"), std::string::npos) << err;
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
