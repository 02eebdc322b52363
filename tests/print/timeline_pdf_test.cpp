// zunavrexc simulate --pdf: the timeline printout written by the companion executable, read
// back with pdftotext: every event's time on its page, the pages in order, the title and the
// listing.

#include "run_process.h"
#include "test_lines.h"

#include "model/program_file.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace zunavrex {
namespace {

using namespace test;

// The text of each page of a PDF, as pdftotext lays it out.
std::vector<std::string> PdfPages(TempDir& dir, const std::string& pdf) {
    const std::string text = dir.File("pdf.txt");
    if (RunProcess("/usr/bin/pdftotext", {"-layout", pdf, text}, dir.File(".o"), dir.File(".e")) !=
        0)
        return {};
    std::vector<std::string> pages;
    std::stringstream all(ReadAll(text));
    std::string page;
    while (std::getline(all, page, '\f'))
        if (!page.empty()) pages.push_back(page);
    return pages;
}

class TimelinePdf : public ::testing::Test {
  protected:
    TempDir dir;
    int Exec(const std::vector<std::string>& args) {
        const int code = RunProcess(ZUNAVREXC_PATH, args, dir.File(".stdout"), dir.File(".stderr"));
        out = ReadAll(dir.File(".stdout"));
        err = ReadAll(dir.File(".stderr"));
        return code;
    }
    std::string out, err;
};

TEST_F(TimelinePdf, EveryEventTimeOnItsPageAndThePagesInOrder) {
    ProgramSet set;
    set.Append(0, Label("Boucle"));
    set.Append(0, DcStart(1, 1, 1, 0));
    set.Append(0, Stepper(5, 10));
    set.Append(0, Wait(70));
    set.Append(0, Freewheel(true, false, false));
    set.Append(0, Wait(30));
    set.Append(0, Jump("Boucle"));
    const std::string pgm = dir.File("boucle.pgm");
    ASSERT_TRUE(SavePrograms(set, pgm).ok);
    const std::string pdf = dir.File("chronologie.pdf");
    EXPECT_EQ(Exec({"simulate", pgm, "--until", "3000", "--pdf", pdf}), 3) << err;
    // The events are written out as without --pdf.
    std::vector<std::string> events;
    std::stringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        events.push_back(line);
    ASSERT_GT(events.size(), 150u);

    const std::vector<std::string> pages = PdfPages(dir, pdf);
    ASSERT_GT(pages.size(), 2u);
    const std::regex pageNumber("Page ([0-9]+) sur ([0-9]+)");
    std::size_t next = 0; // the next event line looked for
    for (std::size_t n = 0; n < pages.size(); ++n) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(pages[n], m, pageNumber)) << n;
        EXPECT_EQ(std::stoul(m[1]), n + 1);
        EXPECT_EQ(std::stoul(m[2]), pages.size());
        EXPECT_NE(pages[n].find("boucle.pgm - Programme n°0 - moteur pas à pas non bloquant"),
                  std::string::npos);
        EXPECT_NE(pages[n].find("Sens +"), std::string::npos) << "legend on page " << n + 1;
        // Each page goes on with the events where the page before stopped.
        std::size_t at = 0;
        while (next < events.size()) {
            const std::string time = events[next].substr(0, events[next].find(" ms") + 3);
            const std::size_t found = pages[n].find(events[next].substr(0, 40), at);
            if (found == std::string::npos) break;
            at = found;
            ++next;
            (void)time;
        }
    }
    EXPECT_EQ(next, events.size()) << "missing: " << (next < events.size() ? events[next] : "");
    EXPECT_NE(pages[0].find("ligne:2 ->Moteur : DC1(+) DC2(-)"), std::string::npos) << pages[0];
}

TEST_F(TimelinePdf, RefusesTheProgramFileAndNamesAFolderItCannotWrite) {
    ProgramSet set;
    set.Append(0, Wait(10));
    set.Append(0, End());
    const std::string pgm = dir.File("a.pgm");
    ASSERT_TRUE(SavePrograms(set, pgm).ok);
    const std::string before = ReadAll(pgm);
    EXPECT_EQ(Exec({"simulate", pgm, "--pdf", pgm}), 2);
    EXPECT_EQ(ReadAll(pgm), before);
    EXPECT_NE(err.find("rien n'est écrit"), std::string::npos) << err;
    EXPECT_EQ(Exec({"simulate", pgm, "--pdf", dir.File("absent/t.pdf")}), 2);
    EXPECT_NE(err.find("absent/t.pdf"), std::string::npos) << err;
}

} // namespace
} // namespace zunavrex
