// The editor on a program file of 1,000,000 lines, as a whole process: it opens the file with
// its listing shown, scrolls the listing to the middle and to the end, and takes one ">>" in
// the middle; then it prints the time of each step and of all, and the peak resident memory.
//   zunavrex_bench_editor_large_file write FILE.pgm   (writes the 1,000,000-line file)
//   zunavrex_bench_editor_large_file FILE.pgm [RECOVERY-FOLDER]
// With a folder, the editor keeps its recovery file there, as it does when it runs for a user.

#include "editor/editor_session.h"
#include "editor/recovery_file.h"
#include "inputs.h"
#include "model/program_file.h"
#include "ui/desktop/qt_desktop.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/editor_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int kLines = 1000000;

double Ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

// The peak resident memory so far, in KB.
long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) {
        const zunavrex::Result saved =
            zunavrex::SavePrograms(zunavrex::bench::SingleProgram(0, kLines), argv[2]);
        return saved.ok ? 0 : 1;
    }
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zunavrex_bench_editor_large_file [write] FILE.pgm "
                             "[RECOVERY-FOLDER]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zunavrex::ProgramSet programs;
    zunavrex::EditorState state;
    zunavrex::QtDesktop desktop;
    zunavrex::EditorWindows windows(programs, state, desktop);
    zunavrex::TForm1& form1 = windows.form1;
    std::unique_ptr<zunavrex::RecoveryFile> recovery;
    if (argc == 3) {
        recovery = std::make_unique<zunavrex::RecoveryFile>(QString::fromLocal8Bit(argv[2]));
        form1.UseRecovery(recovery.get());
    }
    form1.show();
    QApplication::processEvents();
    auto* listing = form1.centralWidget()->findChild<zunavrex::ListingBox*>("ListBox1");
    auto* insert = form1.centralWidget()->findChild<QPushButton*>("Button1");
    auto* end = form1.centralWidget()->findChild<QRadioButton*>("RadioAction10");
    if (!listing || !insert || !end) return 1;
    end->click();
    QApplication::processEvents();

    int findings = 0;
    QObject::connect(&form1.Session(), &zunavrex::EditorSession::FindingsChanged,
                     [&findings] { ++findings; });
    const long startPeak = PeakKb();
    QElapsedTimer clock;
    clock.start();
    form1.OpenFile(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();
    const qint64 opened = clock.nsecsElapsed();
    const long openedPeak = PeakKb();
    const int openFindings = findings;
    QScrollBar* bar = listing->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    QApplication::processEvents();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const qint64 scrolled = clock.nsecsElapsed();
    listing->SelectRow(kLines / 2 - 1);
    QApplication::processEvents();
    insert->click();
    QApplication::processEvents();
    const qint64 inserted = clock.nsecsElapsed();
    const long insertedPeak = PeakKb();
    const int insertFindings = findings - openFindings;
    const bool landed = listing->SelectedRow() == kLines / 2;

    // What the steps above hold of the findings' computation, and of showing the listing again.
    clock.restart();
    form1.Session().RefreshFindings();
    const qint64 findingsTime = clock.nsecsElapsed();
    clock.restart();
    form1.RefreshListing();
    QApplication::processEvents();
    const qint64 listingTime = clock.nsecsElapsed();

    // The findings of the program as it now stands, their marks shown: what the editor holds
    // for as long as the file stays open.
    clock.restart();
    form1.Session().WaitForFindings();
    if (recovery) recovery->Flush();
    QApplication::processEvents();
    const qint64 waited = clock.nsecsElapsed();
    const int lastFindings = form1.Session().Findings().All().size();

    const bool ok = landed && programs.Count(0) == kLines + 1 && listing->Count() == kLines + 1;
    std::printf("findings alone %.1f ms, listing refresh alone %.1f ms\n", Ms(findingsTime),
                Ms(listingTime));
    std::printf("findings of the last state: %d, %.1f ms more to wait for them\n", lastFindings,
                Ms(waited));
    std::printf("peak RSS before opening %ld KB, once open %ld KB, once the line is inserted %ld KB\n",
                startPeak, openedPeak, insertedPeak);
    std::printf("open %.1f ms, scroll %.1f ms, insertion %.1f ms, all %.1f ms, %d listing lines, "
                "peak RSS %ld KB; findings computed %d times on opening, %d on inserting%s\n",
                Ms(opened), Ms(scrolled - opened), Ms(inserted - scrolled), Ms(inserted),
                listing->Count(), PeakKb(), openFindings, insertFindings,
                ok ? "" : " (the insertion did not land)");
    return ok ? 0 : 1;
}
