// grade --pdf, run as a process and read back with pdftotext: the class table on the first
// page, then a page per file with its results and listing, no line below a page's end.

#include "model/program_file.h"
#include "pdf_text.h"
#include "run_process.h"
#include "test_lines.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace zunavrex {
namespace {

using namespace test;

ProgramSet Set(std::vector<item> lines) {
    ProgramSet set;
    for (const item& it : lines)
        set.Append(0, it);
    return set;
}

TEST(GradePdf, TheClassTableFirstThenAPagePerFile) {
    TempDir dir;
    const std::string classe = dir.File("classe");
    std::filesystem::create_directory(classe);
    ASSERT_TRUE(SavePrograms(Set({DcStart(1, 1, 1, 1), Wait(2000), Stop(true, true, false), End()}),
                             dir.File("ref.pgm")).ok);
    ASSERT_TRUE(SavePrograms(Set({DcStart(1, 1, 1, 1), Wait(2000), Stop(true, true, false), End()}),
                             classe + "/alice.pgm").ok);
    // A long program: its listing runs over pages.
    std::vector<item> lines;
    for (int k = 0; k < 150; ++k)
        lines.push_back(Wait(10));
    lines.push_back(End());
    ASSERT_TRUE(SavePrograms(Set(lines), classe + "/bruno.pgm").ok);
    WriteAll(classe + "/chloe.pgm", "abimé");
    WriteAll(dir.File("attendus.txt"), "programme 0 : durée <= 2 s\n");
    const std::string pdf = dir.File("bilan.pdf");
    const int code = RunProcess(ZUNAVREXC_PATH,
                                {"grade", classe, "--reference", dir.File("ref.pgm"), "--expect",
                                 dir.File("attendus.txt"), "--pdf", pdf, "-o", dir.File("r.txt")},
                                dir.File(".out"), dir.File(".err"));
    EXPECT_EQ(code, 1) << ReadAll(dir.File(".err"));
    EXPECT_EQ(ReadAll(dir.File(".err")), "");
    const PdfText text = ReadPdfText(QString::fromStdString(pdf));
    ASSERT_TRUE(text.ok);
    const std::vector<PdfLine> all = text.Lines();
    const auto onPage = [&](int page) {
        QStringList out;
        for (const PdfLine& l : all)
            if (l.page == page) out << l.text;
        return out;
    };
    // A table row: the lines beside one another at one height, from left to right.
    const auto row = [&](int page, const QString& start) {
        for (const PdfLine& l : all) {
            if (l.page != page || l.text != start) continue;
            std::vector<const PdfLine*> cells;
            for (const PdfLine& c : all)
                if (c.page == page && std::abs(c.yMin - l.yMin) < 1.0) cells.push_back(&c);
            std::sort(cells.begin(), cells.end(),
                      [](const PdfLine* a, const PdfLine* b) { return a->xMin < b->xMin; });
            QStringList texts;
            for (const PdfLine* c : cells)
                texts << c->text;
            return texts.join(" | ");
        }
        return QString();
    };
    const QStringList first = onPage(0);
    EXPECT_EQ(first.first(), "Bilan de la classe");
    EXPECT_TRUE(first.contains("1 fichier sur 3 conforme")) << first.join('\n').toStdString();
    const QString dirName = QString::fromStdString(classe);
    EXPECT_EQ(row(0, "Fichier"), "Fichier | Conformes | Résultats par programme");
    // A file's row without its first cell, the path, which a long one (a deep temporary
    // folder) fills only in part, its end kept after "...".
    const auto fileRow = [&](const QString& name) {
        const QString path = dirName + "/" + name;
        for (const PdfLine& l : all) {
            if (l.page != 0 || !l.text.endsWith("/" + name)) continue;
            EXPECT_TRUE(l.text == path ||
                        (l.text.startsWith("...") && path.endsWith(l.text.mid(3))))
                << l.text.toStdString();
            return row(0, l.text).mid(l.text.size() + 3);
        }
        return QString();
    };
    EXPECT_EQ(fileRow("alice.pgm"), "1/1 | 0 : conforme");
    EXPECT_EQ(fileRow("bruno.pgm"), "0/1 | 0 : différent");
    EXPECT_EQ(fileRow("chloe.pgm"), "0/1 | 0 : illisible");
    // Alice's page, Bruno's over more than one, Chloé's last.
    ASSERT_GE(text.pageHeights.size(), 5u);
    EXPECT_EQ(onPage(1).first(), "Fichier : " + dirName + "/alice.pgm");
    EXPECT_TRUE(onPage(1).contains("tenue : programme 0 : durée <= 2 s (durée 2000 ms)"));
    const QStringList bruno = onPage(2);
    EXPECT_EQ(bruno.first(), "Fichier : " + dirName + "/bruno.pgm");
    EXPECT_TRUE(bruno.contains("Programme n°0 : différent"));
    EXPECT_TRUE(bruno.contains("Listing (151 lignes) :"));
    const int last = static_cast<int>(text.pageHeights.size()) - 1;
    EXPECT_EQ(onPage(last).first(), "Fichier : " + dirName + "/chloe.pgm");
    EXPECT_TRUE(onPage(last).contains("Le contenu du fichier n'est pas cohérent"));
    EXPECT_TRUE(onPage(last - 1).last().contains("ligne:151"));
    for (const PdfWord& w : text.words)
        EXPECT_LE(w.yMax, text.pageHeights[static_cast<std::size_t>(w.page)]) << w.text.toStdString();
}

} // namespace
} // namespace zunavrex

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
