// The editor as it starts with a file: the three windows on the offscreen platform, the main
// one shown, the file opened as Open does and its listing painted; then it quits and prints
// the time from start to the listing shown and the process's peak resident memory.
//   zunavrex_bench_editor_open FILE.pgm

#include "ui/desktop/qt_desktop.h"
#include "ui/listing/listing_box.h"
#include "ui/main_window/editor_windows.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (argc != 2) {
        std::fprintf(stderr, "usage: zunavrex_bench_editor_open FILE.pgm\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zunavrex::ProgramSet programs;
    zunavrex::EditorState state;
    zunavrex::QtDesktop desktop;
    zunavrex::EditorWindows windows(programs, state, desktop);
    zunavrex::TForm1& form1 = windows.form1;
    form1.show();
    QApplication::processEvents();
    const qint64 started = clock.nsecsElapsed();
    form1.OpenFile(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();
    const qint64 shown = clock.nsecsElapsed();
    const auto* listing = form1.centralWidget()->findChild<zunavrex::ListingBox*>("ListBox1");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("start-up %.1f ms, open with listing shown %.1f ms, %d listing lines, peak RSS "
                "%ld KB\n",
                static_cast<double>(started) / 1e6, static_cast<double>(shown - started) / 1e6,
                listing ? listing->Count() : -1, usage.ru_maxrss);
    return 0;
}
