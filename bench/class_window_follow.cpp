// The "Classe" window following its folder, as a whole process on the offscreen platform: 30
// full-size program files and a full-size reference; one file is saved again, then the time
// until the table shows the new grading is measured, 11 times, and the median printed.
//   zunavrex_bench_class_window FOLDER

#include "inputs.h"
#include "model/program_file.h"
#include "ui/class/class_window.h"
#include "ui/desktop/qt_desktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zunavrex_bench_class_window FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::string classDir = (folder + QStringLiteral("/classe")).toStdString();
    QDir().mkpath(QString::fromStdString(classDir));
    const zunavrex::ProgramSet full = zunavrex::bench::FullImageSet();
    const std::string reference = folder.toStdString() + "/reference.pgm";
    if (!zunavrex::SavePrograms(full, reference).ok) return 1;
    for (int n = 1; n <= 30; ++n)
        if (!zunavrex::SavePrograms(full, classDir + "/eleve" + std::to_string(n) + ".pgm").ok)
            return 1;

    zunavrex::QtDesktop desktop;
    zunavrex::ClassWindow window(desktop);
    window.OpenFolder(QString::fromStdString(classDir), nullptr);
    window.show();
    const auto waitGraded = [&](int after) {
        QEventLoop loop;
        QObject::connect(&window, &zunavrex::ClassWindow::Graded, &loop, [&] {
            if (window.Gradings() > after && !window.Busy()) loop.quit();
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        if (window.Gradings() <= after || window.Busy()) loop.exec();
    };
    // The reference goes in as a user types it, then the first grading.
    auto* field = window.findChild<QLineEdit*>(QStringLiteral("Reference"));
    field->setText(QString::fromStdString(reference));
    emit field->editingFinished();
    waitGraded(1);

    std::vector<double> times;
    for (int round = 0; round < 11; ++round) {
        const int before = window.Gradings();
        QElapsedTimer clock;
        clock.start();
        if (!zunavrex::SavePrograms(full, classDir + "/eleve" + std::to_string(round % 30 + 1) + ".pgm").ok)
            return 1;
        waitGraded(before);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("Classe window: a file of 30 full-size ones saved again, table graded again in "
                "%.0f ms median (goal: 1000 ms)\n",
                times[times.size() / 2]);
    return 0;
}
