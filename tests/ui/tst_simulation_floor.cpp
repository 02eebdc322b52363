// The "Sol" view of the simulation window on the real widgets: the robot drawn where the run
// has taken it at the cursor's time (during a replay driven by a fake clock, and when the
// cursor is moved), a new build of the robot drawn again, zoom, pan and "Ajuster", the compared
// run's path, the exports and the printout with the floor; the robot's part of the preferences
// as zunavrexc reads it back.

#include "cli/settings_file.h"
#include "editor/text_edge.h"
#include "editor_fixture.h"
#include "model/program_file.h"
#include "print/floor_paint.h"
#include "test_lines.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/simulation/floor_view.h"
#include "ui/simulation/replay_clock.h"
#include "ui/simulation/simulation_window.h"
#include "ui/simulation/timeline_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QWheelEvent>

#include <cmath>

using namespace zunavrex;

namespace {

class FakeClock : public ReplayClock {
  public:
    explicit FakeClock(std::int64_t* now) : now_(now) {}
    std::int64_t NowMs() override { return *now_; }

  private:
    std::int64_t* now_;
};

// Ahead for 2 s, a quarter turn on the spot to the left, ahead 1 s, the end.
ProgramSet Drive() {
    ProgramSet set;
    set.Append(0, test::DcStart(1, 1, 1, 1));
    set.Append(0, test::Wait(2000));
    set.Append(0, test::DcStart(1, 0, 1, 1)); // DC1 - DC2 +: a turn to the left
    set.Append(0, test::Wait(942));           // 100 mm/s over a 120 mm track: some 90 degrees
    set.Append(0, test::DcStart(1, 1, 1, 1));
    set.Append(0, test::Wait(1000));
    set.Append(0, test::End());
    return set;
}

struct Bench {
    ScriptedDesktop desktop;
    ProgramSet programs;
    QString programFile;
    std::int64_t now = 1000;
    QTemporaryDir dir;
    std::unique_ptr<SimulationWindow> window;

    explicit Bench(const ProgramSet& set) : programs(set) {
        SimulationWindow::Listing listing;
        listing.showLine = [](int, int) {};
        listing.selectedLine = []() -> std::optional<std::pair<int, int>> { return {}; };
        listing.programs = [this]() -> const ProgramSet& { return programs; };
        listing.report = [](const std::string&) {};
        listing.programFile = [this] { return programFile; };
        window = std::make_unique<SimulationWindow>(desktop, std::move(listing));
        window->SetReplayClock(std::make_unique<FakeClock>(&now));
        window->Start(programs, CompilePrograms(programs, [](const std::string&) {}), 0);
        window->show();
    }
    template <class W> W* In(const char* name) {
        return window->findChild<W*>(QLatin1String(name));
    }
    FloorView* Floor() { return In<FloorView>("FloorView"); }
    void Press(const char* button) { In<QPushButton>(button)->click(); }
    // The wall clock goes on by `ms` in ticks of 50 ms, the floor painted after each as the
    // event loop would.
    void Wait(std::int64_t ms) {
        for (std::int64_t done = 0; done < ms; done += 50) {
            now += 50;
            window->ReplayTick();
            Floor()->repaint();
        }
    }
    // The colour the view shows at a point of its own.
    QColor Pixel(QPointF at) {
        const QImage image = Floor()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor((at * ratio).toPoint());
    }
};

// The robot's body is drawn where the view says the robot is: a point of its body, behind
// the stepper's dial, in the body's colour.
bool BodyDrawnAt(Bench& b, const FloorPose& pose) {
    FloorView* view = b.Floor();
    const double size = std::max(view->Robot().track * view->Scale(), 24.0);
    // 0.33 of a track behind the centre and 0.25 to the left, in the robot's frame; the
    // screen's y runs down.
    const double bx = -0.33, by = 0.25;
    const QPointF offset(size * (bx * std::cos(pose.cap) - by * std::sin(pose.cap)),
                         -size * (bx * std::sin(pose.cap) + by * std::cos(pose.cap)));
    const QColor c = b.Pixel(view->RobotPlace() + offset);
    return std::abs(c.red() - 255) < 12 && std::abs(c.green() - 236) < 12 &&
           std::abs(c.blue() - 160) < 16;
}

} // namespace

class SimulationFloorTest : public QObject {
    Q_OBJECT

  private slots:
    void robotDrivesAlongTheReplayAndFollowsTheCursor() {
        Bench b(Drive());
        FloorView* view = b.Floor();
        QVERIFY(view);
        QCOMPARE(view->accessibleName(), QStringLiteral("Sol : le chemin du robot"));
        b.Press("PlayButton");
        b.Wait(1000);
        // Half way along the first stretch, drawn there.
        QCOMPARE(view->TimeShown(), b.window->ReplayTimeMs());
        QVERIFY(std::abs(view->RobotPose().x - 100) < 6);
        QVERIFY(std::abs(view->RobotPose().y) < 1e-9);
        QVERIFY(BodyDrawnAt(b, view->RobotPose()));
        b.Wait(1500);
        // On the turn, turned to the left.
        QVERIFY(view->RobotPose().x > 195);
        QVERIFY(view->RobotPose().cap > 0.2);
        QVERIFY(BodyDrawnAt(b, view->RobotPose()));
        // The view, drawn piece by piece as the run went on, is the same as drawn afresh.
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage fresh(shown.size(), QImage::Format_RGB32);
        fresh.setDevicePixelRatio(shown.devicePixelRatio());
        {
            QPainter p(&fresh);
            view->Paint(p, QRectF(view->rect()));
        }
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != fresh.pixel(x, y)) ++differ;
        QVERIFY2(differ < shown.width() * shown.height() / 200, qPrintable(QString::number(differ)));
        const QString shots = qEnvironmentVariable("ZUNAVREX_FLOOR_SHOTS");
        if (!shots.isEmpty()) QVERIFY(b.window->grab().save(shots + QStringLiteral("/replay.png")));
        b.Press("PauseButton");
        b.Press("RunToEndButton");
        // Moving the cursor brings the robot back to that time.
        auto* timeline = b.In<TimelineView>("TimelineView");
        timeline->SetCursorTime(500);
        QCOMPARE(view->TimeShown(), 500);
        QVERIFY(std::abs(view->RobotPose().x - 50) < 1e-9);
        QCOMPARE(view->accessibleDescription(),
                 QStringLiteral("Robot à t = 500 ms : x = 50 mm, y = 0 mm, cap = 0°"));
        QVERIFY(BodyDrawnAt(b, view->RobotPose()));
        timeline->SetCursorTime(3942);
        const FloorPose end = view->RobotPose();
        QVERIFY(std::abs(end.x - 200) < 2);
        QVERIFY(std::abs(end.y - 100) < 2);
        QVERIFY(std::abs(end.CapDegrees() - 90) < 0.5);
        QVERIFY(BodyDrawnAt(b, end));
        // The place on the screen is the floor's point through the view.
        FloorFrame f;
        f.centreX = view->Centre().x();
        f.centreY = view->Centre().y();
        f.scale = view->Scale();
        const QPointF expected = FloorToPlot(f, QRectF(view->rect()), end.x, end.y);
        QVERIFY(std::abs(view->RobotPlace().x() - expected.x()) < 1e-6);
    }

    void aNewBuildOfTheRobotRedrawsThePath() {
        Bench b(Drive());
        b.Press("RunToEndButton");
        FloorView* view = b.Floor();
        QVERIFY(std::abs(view->Path().Last().x - 200) < 2);
        RobotGeometry fast;
        fast.wheelSpeed = 200;
        fast.leftIsDc1 = false; // the turn goes to the right, twice as far: a half turn
        b.window->SetRobot(fast);
        QCOMPARE(view->Robot(), fast);
        QVERIFY(std::abs(view->Path().At(2000).x - 400) < 1e-9);
        QVERIFY(view->Path().At(2500).cap < -1);
        QVERIFY(std::abs(view->Path().Last().x - 200) < 4);
        QVERIFY(std::abs(view->Path().Last().y) < 4);
        // The view fits the new path.
        QVERIFY(view->Scale() > 0);
        const QPointF place = view->RobotPlace();
        QVERIFY(view->rect().contains(place.toPoint()));
    }

    void wheelZoomsDragPansAndAjusterFits() {
        Bench b(Drive());
        b.Press("RunToEndButton");
        FloorView* view = b.Floor();
        const double fitted = view->Scale();
        const QPointF centre = view->Centre();
        const QPointF at(view->width() / 2.0 + 30, view->height() / 2.0);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(std::abs(view->Scale() - fitted * 1.5625) < 1e-9);
        QVERIFY(view->UserView());
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(view, QPoint(160, 120));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(160, 120));
        const QPointF moved = view->Centre();
        QVERIFY(std::abs(moved.x() - centre.x()) > 1);
        // A new step of the run leaves the user's view as it is.
        b.Press("RestartButton");
        b.Press("StepButton");
        QCOMPARE(view->Scale(), fitted * 1.5625);
        b.Press("RunToEndButton");
        QCOMPARE(b.In<QPushButton>("FitFloorButton")->text(), QStringLiteral("&Ajuster"));
        QVERIFY(!b.In<QPushButton>("FitFloorButton")->accessibleName().isEmpty());
        b.Press("FitFloorButton");
        QVERIFY(!view->UserView());
        QVERIFY(std::abs(view->Scale() - fitted) < 1e-9);
        // From the keyboard too.
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Plus);
        QVERIFY(view->Scale() > fitted);
        QTest::keyClick(view, Qt::Key_Home);
        QVERIFY(std::abs(view->Scale() - fitted) < 1e-9);
    }

    void comparedPathExportsAndPrintoutTakeTheFloor() {
        Bench b(Drive());
        ProgramSet other = Drive();
        other.ReplaceItem(0, 3, test::Wait(1884)); // a half turn instead
        const QString otherFile = b.dir.filePath(QStringLiteral("autre.pgm"));
        QVERIFY(SavePrograms(other, LocalPath(otherFile)).ok);
        b.desktop.fileNames = {otherFile};
        b.Press("CompareButton");
        FloorView* view = b.Floor();
        QVERIFY(view->ComparedPath());
        // A half turn and back along the first stretch.
        QVERIFY(std::abs(view->ComparedPath()->Last().x - 100) < 3);
        QVERIFY(std::abs(view->ComparedPath()->Last().y) < 3);

        b.desktop.fileNames = {b.dir.filePath(QStringLiteral("t.png")),
                               b.dir.filePath(QStringLiteral("t.svg"))};
        b.programFile = b.dir.filePath(QStringLiteral("élève.pgm"));
        b.Press("ExportPngButton");
        b.Press("ExportSvgButton");
        const QImage png(b.dir.filePath(QStringLiteral("t.png")));
        QCOMPARE(png.size(), QSize(1600, 1280));
        const QByteArray svg = ReadAll(b.dir.filePath(QStringLiteral("t.svg")));
        QVERIFY(svg.contains(QStringLiteral("Sol - élève.pgm - Programme n°0 - vitesse 100 mm/s")
                                 .toUtf8()));

        b.desktop.printerPdfPath = b.dir.filePath(QStringLiteral("t.pdf"));
        b.Press("PrintButton");
        QProcess info;
        info.start(QStringLiteral("pdftotext"), {b.desktop.printerPdfPath, QStringLiteral("-")});
        QVERIFY(info.waitForFinished());
        const QStringList pages =
            QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\f'));
        // The timeline's page, then the floor's own.
        QVERIFY(pages.size() >= 2);
        QVERIFY(!pages[0].contains(QStringLiteral("Sol - ")));
        QVERIFY(pages[1].contains(QStringLiteral("Sol - élève.pgm - Programme n°0")));
        QVERIFY(pages[1].contains(QStringLiteral("Départ")));
        QVERIFY(pages[1].contains(QStringLiteral("Arrivée")));
    }

    void preferencesKeepTheRobotAsZunavrexcReadsIt() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("zunavrex.conf"));
        {
            QSettings settings(file, QSettings::IniFormat);
            PreferencesDialog dialog(nullptr, [] { return QStringList(); });
            dialog.Load(&settings);
            QCOMPARE(dialog.Robot(), RobotGeometry{});
            QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("robotGroup")));
            auto* speed = dialog.findChild<QSpinBox*>(QStringLiteral("wheelSpeedSpin"));
            QCOMPARE(speed->accessibleName(), QStringLiteral("Vitesse des roues"));
            speed->setValue(150);
            dialog.findChild<QSpinBox*>(QStringLiteral("trackSpin"))->setValue(95);
            dialog.findChild<QComboBox*>(QStringLiteral("leftWheelCombo"))->setCurrentIndex(1);
            dialog.findChild<QCheckBox*>(QStringLiteral("dc1ForwardCheck"))->setChecked(false);
            // With ZUNAVREX_FLOOR_SHOTS set, the dialog is saved there as a picture.
            const QString shots = qEnvironmentVariable("ZUNAVREX_FLOOR_SHOTS");
            if (!shots.isEmpty()) {
                dialog.show();
                QVERIFY(dialog.grab().save(shots + QStringLiteral("/preferences.png")));
            }
            dialog.Store(&settings);
        }
        const std::string text = ReadSettingsFile(LocalPath(file)).value_or("");
        const RobotGeometry read = RobotFromSettings([&text](const char* key) {
            const std::string_view k(key);
            const std::size_t slash = k.find('/');
            return IniValue(text, k.substr(0, slash), k.substr(slash + 1));
        });
        RobotGeometry expected;
        expected.wheelSpeed = 150;
        expected.track = 95;
        expected.leftIsDc1 = false;
        expected.dc1Forward = false;
        QCOMPARE(read, expected);
        QSettings again(file, QSettings::IniFormat);
        QCOMPARE(RobotSettings(&again), expected);
        PreferencesDialog shown(nullptr, [] { return QStringList(); });
        shown.Load(&again);
        QCOMPARE(shown.Robot(), expected);
    }
};

QTEST_MAIN(SimulationFloorTest)
#include "tst_simulation_floor.moc"
