// Takes the guide's pictures from the editor itself on the offscreen platform, so that they
// always show the windows as they are built: the main window with an example open and its
// simulation run to the end; then, when asked, the simulation of an example whose robot drives
// about, its cursor part way, for the "Sol" view.
//   take_screenshots EXAMPLE.pgm MAIN.png SIMULATION.png [DRIVING.pgm FLOOR.png]

#include "ui/main_window/editor_start.h"
#include "ui/simulation/timeline_view.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 6) {
        std::fprintf(stderr, "usage: take_screenshots EXAMPLE.pgm MAIN.png SIMULATION.png "
                             "[DRIVING.pgm FLOOR.png]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Started as the editor starts, without its settings and its recovery file, which are the
    // user's.
    zunavrex::EditorApplication app(argc, argv);
    zunavrex::PrepareApplication(app);
    zunavrex::EditorProcess editor(zunavrex::EditorProcess::Recovery::None);
    zunavrex::TForm1& form1 = editor.Form1();
    form1.show();
    form1.OpenFile(QString::fromLocal8Bit(argv[1]));
    QApplication::processEvents();
    if (!form1.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;

    auto* simulate = form1.findChild<QAction*>(QStringLiteral("SimulerPgm1"));
    if (!simulate) return 1;
    simulate->trigger();
    auto* simulation = form1.findChild<QWidget*>(QStringLiteral("SimulationWindow"));
    if (!simulation) return 1;
    if (auto* runToEnd = simulation->findChild<QPushButton*>(QStringLiteral("RunToEndButton")))
        runToEnd->click();
    QApplication::processEvents();
    if (!simulation->grab().save(QString::fromLocal8Bit(argv[3]))) return 1;
    if (argc == 4) return 0;

    form1.OpenFile(QString::fromLocal8Bit(argv[4]));
    QApplication::processEvents();
    simulate->trigger();
    if (auto* runToEnd = simulation->findChild<QPushButton*>(QStringLiteral("RunToEndButton")))
        runToEnd->click();
    // The robot part way along its path.
    if (auto* timeline =
            simulation->findChild<zunavrex::TimelineView*>(QStringLiteral("TimelineView")))
        timeline->SetCursorTime(4500);
    QApplication::processEvents();
    return simulation->grab().save(QString::fromLocal8Bit(argv[5])) ? 0 : 1;
}
