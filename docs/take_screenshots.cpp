// Takes the guide's pictures from the editor itself on the offscreen platform, so that they
// always show the windows as they are built: the main window with an example open and its
// simulation run to the end; then, when asked, the simulation of an example whose robot drives
// about, its cursor part way, for the "Sol" view; then the "Classe" window over a small class
// made of the examples, graded against the example class's reference and expectations.
//   take_screenshots EXAMPLE.pgm MAIN.png SIMULATION.png [DRIVING.pgm FLOOR.png
//                    [EXAMPLES_FOLDER CLASS.png]]

#include "ui/class/class_window.h"
#include "ui/main_window/editor_start.h"
#include "ui/main_window/main_window.h"
#include "ui/simulation/timeline_view.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Five pupils' files made of the examples: two that behave as the reference does, three that
// do not; each last changed at a fixed time, so that the picture is the same at every build.
bool MakeClass(const QString& examples, const QString& folder) {
    const struct {
        const char* pupil;
        const char* example;
        int minute;
    } files[] = {
        {"alice.pgm", "02-deux-moteurs.pgm", 41},   {"bruno.pgm", "01-premier-programme.pgm", 44},
        {"chloé.pgm", "08-erreur-fin-oubliee.pgm", 38}, {"david.pgm", "05-sous-programme.pgm", 47},
        {"emma.pgm", "classe/reference.pgm", 45},
    };
    for (const auto& f : files) {
        const QString target = folder + QLatin1Char('/') + QString::fromUtf8(f.pupil);
        if (!QFile::copy(examples + QLatin1Char('/') + QLatin1String(f.example), target)) return false;
        QFile file(target);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(QDateTime(QDate(2026, 9, 14), QTime(10, f.minute)),
                              QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

// Says which picture could not be taken, so that a failed build names its cause.
int Failed(const char* what, const char* which) {
    std::fprintf(stderr, "take_screenshots: %s %s\n", what, which);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 6 && argc != 8) {
        std::fprintf(stderr, "usage: take_screenshots EXAMPLE.pgm MAIN.png SIMULATION.png "
                             "[DRIVING.pgm FLOOR.png [EXAMPLES_FOLDER CLASS.png]]\n");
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
    if (!form1.grab().save(QString::fromLocal8Bit(argv[2]))) return Failed("cannot write", argv[2]);

    auto* simulate = form1.findChild<QAction*>(QStringLiteral("SimulerPgm1"));
    if (!simulate) return Failed("no action", "SimulerPgm1");
    simulate->trigger();
    auto* simulation = form1.findChild<QWidget*>(QStringLiteral("SimulationWindow"));
    if (!simulation) return Failed("no window", "SimulationWindow");
    // The offscreen screen is 800 by 600, to which the window fits itself; the guide shows it
    // as a classroom's 1280 by 800 screen gives it room.
    simulation->resize(1240, 600);
    if (auto* runToEnd = simulation->findChild<QPushButton*>(QStringLiteral("RunToEndButton")))
        runToEnd->click();
    QApplication::processEvents();
    if (!simulation->grab().save(QString::fromLocal8Bit(argv[3]))) return Failed("cannot write", argv[3]);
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
    if (!simulation->grab().save(QString::fromLocal8Bit(argv[5]))) return Failed("cannot write", argv[5]);
    if (argc == 6) return 0;

    simulation->hide();
    const QString examples = QString::fromLocal8Bit(argv[6]);
    const QTemporaryDir temporary;
    const QString folder = temporary.path() + QStringLiteral("/5e A");
    if (!temporary.isValid() || !QDir().mkpath(folder) || !MakeClass(examples, folder))
        return Failed("cannot make the class from", argv[6]);
    // The reference and the expectations beside the class's folder, named from there: the
    // picture shows their names, not where the build stands.
    for (const char* name : {"reference.pgm", "attendus.txt"})
        if (!QFile::copy(examples + QStringLiteral("/classe/") + QLatin1String(name),
                         temporary.path() + QLatin1Char('/') + QLatin1String(name)))
            return Failed("cannot copy the class's", name);
    if (!QDir::setCurrent(temporary.path())) return Failed("cannot enter", "the class's folder");
    zunavrex::ClassWindow& classe = form1.OpenClass(folder);
    classe.resize(760, 300);
    // Graded once with its reference and expectations, and nothing more to do.
    QEventLoop wait;
    QObject::connect(&classe, &zunavrex::ClassWindow::Graded, &wait, [&] {
        if (!classe.Model().Graded().empty() && !classe.Busy()) wait.quit();
    });
    QTimer::singleShot(120000, &wait, [&wait] { wait.exit(1); });
    classe.ChooseFiles(QStringLiteral("reference.pgm"), QStringLiteral("attendus.txt"));
    if (wait.exec() != 0) return Failed("not graded within two minutes:", "the class");
    // The focus on the table, not a field's blinking cursor.
    if (auto* table = classe.findChild<QWidget*>(QStringLiteral("ClassTable"))) table->setFocus();
    QApplication::processEvents();
    return classe.grab().save(QString::fromLocal8Bit(argv[7])) ? 0 : Failed("cannot write", argv[7]);
}
