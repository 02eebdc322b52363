// The simulation window's run controls on the real widgets, the window on its own over a
// listing of the test's: the replay driven by a fake clock (no real waiting), breakpoints set,
// hit and cleared, a run made out of date by an edit and compiled again, the stack limit
// control, exports that refuse the program file and open in the folder last used, and where
// the window opens on the screen.

#include "editor/text_edge.h"
#include "editor_fixture.h"
#include "model/program_file.h"
#include "test_lines.h"
#include "ui/desktop/window_placement.h"
#include "ui/simulation/motor_view.h"
#include "ui/simulation/replay_clock.h"
#include "ui/simulation/simulation_window.h"
#include "ui/simulation/timeline_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QSpinBox>

using namespace zunavrex;

namespace {

// Drives a real SimulationWindow through its buttons and boxes, found by object name, and reads
// the outcome back from its labels, views and run. The window tests each build a Bench over a
// small program set, and the window reaches that Bench's programs, file name, listing and report
// through callbacks. FakeClock borrows a pointer to the Bench's `now`: a test moves the replay by
// adding to `now` and then calling ReplayTick, as Bench::Wait does. Rows given to the listing
// count from 0, while breakpoints and messages count lines from 1. The placement test needs no
// window and calls PlaceBeside directly.
class FakeClock : public ReplayClock {
  public:
    explicit FakeClock(std::int64_t* now) : now_(now) {}
    std::int64_t NowMs() override { return *now_; }

  private:
    std::int64_t* now_;
};

// DC1 + and a wait of 1000 ms, the motors off and another second, then the end.
ProgramSet TwoSeconds() {
    // The rows are 0 to 4. Rows 0 and 1 happen at t = 0, rows 2 and 3 at t = 1000, and the end
    // comes at t = 2000; the tests count events against these times.
    ProgramSet set;
    set.Append(0, test::DcStart(1, 1, 0, 0));
    set.Append(0, test::Wait(1000));
    set.Append(0, test::Stop(true, true, false));
    set.Append(0, test::Wait(1000));
    set.Append(0, test::End());
    return set;
}

// One turn lasts 200 ms and gives five events: start, wait, stop, wait and jump. The label gives
// none. With no End line, a run stops at a breakpoint or at the time limit.
ProgramSet Loop() {
    ProgramSet set;
    set.Append(0, test::Label("L"));
    set.Append(0, test::DcStart(1, 1, 0, 0));
    set.Append(0, test::Wait(100));
    set.Append(0, test::Stop(true, false, false));
    set.Append(0, test::Wait(100));
    set.Append(0, test::Jump("L"));
    return set;
}

// The callbacks capture `this` and the fake clock holds the address of `now`, so a Bench has to
// stay where it was built: copying or moving it would leave the window pointing at the old one.
struct Bench {
    ScriptedDesktop desktop;
    ProgramSet programs;
    std::vector<std::pair<int, int>> shown; // (program, row) the listing was asked to show
    QStringList report;
    // Empty until a test sets it. The callback reads it at each call, so a test can name the
    // program file after the window is open.
    QString programFile;
    // Starts away from 0, so a replay that took the clock's reading for its own time, instead of
    // the difference since Play, would fail the checks for t = 0.
    std::int64_t now = 1000;
    QTemporaryDir dir;
    // Declared last so that it is destroyed first, while the desktop, programs and clock value it
    // uses still exist.
    std::unique_ptr<SimulationWindow> window;

    explicit Bench(const ProgramSet& set, int program = 0) : programs(set) {
        SimulationWindow::Listing listing;
        listing.showLine = [this](int p, int row) { shown.emplace_back(p, row); };
        listing.selectedLine = []() -> std::optional<std::pair<int, int>> { return {}; };
        // Returns the Bench's own set by reference, so an edit to `programs` is what the window
        // compiles next, once ProgramsChanged has told it.
        listing.programs = [this]() -> const ProgramSet& { return programs; };
        listing.report = [this](const std::string& line) {
            // Decodes one byte to one character, which keeps the accented letters of Latin-1
            // messages.
            report << QString::fromLatin1(line.c_str());
        };
        listing.programFile = [this] { return programFile; };
        window = std::make_unique<SimulationWindow>(desktop, std::move(listing));
        window->SetReplayClock(std::make_unique<FakeClock>(&now));
        // This first compile throws its messages away, so `report` holds just what the window
        // itself reports later.
        window->Start(programs, CompilePrograms(programs, [](const std::string&) {}), program);
        window->show();
    }
    // Both the object name and the class must match, or findChild gives null and the caller's
    // dereference crashes the test.
    template <class W> W* In(const char* name) {
        return window->findChild<W*>(QLatin1String(name));
    }
    // QPushButton::click does nothing on a disabled button, so a press that has no effect shows up
    // in the checks that follow, not here.
    void Press(const char* button) { In<QPushButton>(button)->click(); }
    int EventCount() { return In<QListView>("EventList")->model()->rowCount(); }
    QString Reason() { return In<QLabel>("StopReason")->text(); }
    QString TimeShown() { return In<QLabel>("ReplayTime")->text(); }
    // The wall clock goes on by `ms` in ticks of the replay's timer.
    void Wait(std::int64_t ms, std::int64_t tick = 40) {
        // The loop body runs before the test of `done`, so Wait(0) still gives one tick with the
        // clock unmoved; that tick performs the events of t = 0. The last step is cut to fit:
        // Wait(50) ticks at 40 and then 10.
        std::int64_t done = 0;
        do {
            const std::int64_t step = std::min(tick, ms - done);
            now += step;
            done += step;
            window->ReplayTick();
        } while (done < ms);
    }
    void SetSpeed(int index) { In<QComboBox>("SpeedBox")->setCurrentIndex(index); }
};

} // namespace

// QtTest runs each private slot as a test, and a slot ending in `_data` supplies the rows for the
// slot of the same name. The window tests build their own Bench, so no run or breakpoint passes
// from one to the next.
class SimulationReplayTest : public QObject {
    Q_OBJECT

  private slots:
    void replayRunsAtTheRobotsPaceAndTheListingFollows() {
        Bench b(TwoSeconds());
        b.Press("PlayButton");
        QVERIFY(b.window->Playing());
        b.Wait(0);
        QCOMPARE(b.EventCount(), 2);
        QCOMPARE(b.shown.back(), std::make_pair(0, 1));
        // Stops one tick short of the second line group: 960 ms is 24 ticks of 40, and the stop at
        // t = 1000 must not have happened yet.
        b.Wait(960);
        QCOMPARE(b.window->ReplayTimeMs(), 960);
        QCOMPARE(b.TimeShown(), QStringLiteral("t = 0,960 s"));
        QCOMPARE(b.EventCount(), 2);
        QCOMPARE(b.In<TimelineView>("TimelineView")->CursorTime(), 960);
        b.Wait(40);
        QCOMPARE(b.EventCount(), 4);
        QCOMPARE(b.shown.back(), std::make_pair(0, 3));
        b.SetSpeed(4); // x10
        b.Wait(50);
        // The speed changes in mid-replay and applies from there on: 1000 + 50 x 10 = 1500, with
        // the time already played left as it was.
        QCOMPARE(b.window->ReplayTimeMs(), 1500);
        b.Wait(100);
        // 100 ms at x10 would reach t = 2500, so the replay has to halt at the program's end and
        // hold 2000.
        QVERIFY(!b.window->Playing());
        QCOMPARE(b.window->ReplayTimeMs(), 2000);
        QCOMPARE(b.Reason(), QStringLiteral("Fin du programme à l'offset 0x000A (pgm:0 ligne:5)"));
        QVERIFY(b.In<QPushButton>("PlayButton")->isEnabled());
        // Played again from the stop: from time 0.
        b.Press("PlayButton");
        b.Wait(0);
        QCOMPARE(b.window->ReplayTimeMs(), 0);
        QCOMPARE(b.EventCount(), 2);
    }

    void sixtySecondsAtEachSpeed_data() {
        QTest::addColumn<int>("speed");
        // The wall time that gives 60000 ms of replay at each speed: 120000 at half speed, 12000
        // at x5. The `speed` column is the index in SpeedBox, not the factor.
        QTest::addColumn<qint64>("wallMs");
        QTest::newRow("x1") << 1 << qint64{60000};
        QTest::newRow("half") << 0 << qint64{120000};
        QTest::newRow("x2") << 2 << qint64{30000};
        QTest::newRow("x5") << 3 << qint64{12000};
    }
    void sixtySecondsAtEachSpeed() {
        QFETCH(int, speed);
        QFETCH(qint64, wallMs);
        Bench b(Loop());
        // The limit is raised past 60000 ms so that the replay does not stop on it at the very
        // moment being measured.
        b.In<QSpinBox>("TimeLimitBox")->setValue(120000);
        // QSpinBox::setValue does not emit editingFinished, the signal sent when a user leaves the
        // box, so the test emits it by hand.
        emit b.In<QSpinBox>("TimeLimitBox")->editingFinished();
        b.SetSpeed(speed);
        b.Press("PlayButton");
        // Ticks late and uneven, as a busy machine gives them.
        for (std::int64_t done = 0; done < wallMs; done += 37) {
            // The last step is shortened so that the steps add up to wallMs: for 60000, 1621 steps
            // of 37 make 59977 and the last adds 23.
            b.now += std::min<std::int64_t>(37, wallMs - done);
            b.window->ReplayTick();
        }
        // Allows one per cent of drift, but the two checks after it are exact: rounding at each
        // tick must not add up over more than a thousand ticks.
        QVERIFY(std::abs(b.window->ReplayTimeMs() - 60000) <= 600);
        QCOMPARE(b.TimeShown(), QStringLiteral("t = 60,000 s"));
        QCOMPARE(b.window->Run()->Events().back().timeMs, 60000);
    }

    void pauseHoldsTheTimeAndPlayGoesOn() {
        Bench b(Loop());
        b.Press("PlayButton");
        b.Wait(250);
        b.Press("PauseButton");
        QVERIFY(!b.window->Playing());
        const int events = b.EventCount();
        // Five seconds pass on the clock while paused. They must count neither at the tick below
        // nor after Play, where 250 + 100 gives 350.
        b.now += 5000;
        b.window->ReplayTick();
        QCOMPARE(b.window->ReplayTimeMs(), 250);
        QCOMPARE(b.EventCount(), events);
        b.Press("PlayButton");
        b.Wait(100);
        QCOMPARE(b.window->ReplayTimeMs(), 350);
        // A step pauses the replay.
        b.Press("StepButton");
        QVERIFY(!b.window->Playing());
    }

    void breakpointsStopRunsBeforeTheirLine() {
        Bench b(Loop());
        QSignalSpy changed(b.window.get(), &SimulationWindow::BreakpointsChanged);
        b.window->ToggleBreakpoint(0, 4);
        QCOMPARE(changed.count(), 1);
        QVERIFY(b.window->HasBreakpoint(0, 4));
        b.Press("RunToEndButton");
        QCOMPARE(b.Reason(),
                 QStringLiteral("Point d'arrêt : arrêt avant la ligne 4 du Programme n°0, "
                                "t = 100 ms"));
        QCOMPARE(b.EventCount(), 2);
        // Going on from a breakpoint passes its own line first, or the run would halt again
        // without moving. One more turn adds stop, wait, jump, start and wait: 2 + 5 = 7 events,
        // at t = 300.
        b.Press("RunToEndButton");
        QCOMPARE(b.EventCount(), 7);
        QVERIFY(b.Reason().endsWith(QStringLiteral("t = 300 ms")));
        // A label has no code: its breakpoint stops before the next line.
        b.window->ToggleBreakpoint(0, 1);
        QCOMPARE(b.window->Breakpoints(), (std::vector<std::pair<int, int>>{{0, 1}, {0, 4}}));
        b.Press("RunToEndButton");
        QVERIFY(b.Reason().startsWith(QStringLiteral("Point d'arrêt : arrêt avant la ligne 2 ")));
        QVERIFY(b.Reason().endsWith(QStringLiteral("t = 400 ms")));
        // The replay stops there too: before the first line, then before line 4.
        b.Press("RestartButton");
        b.Press("PlayButton");
        b.Wait(1000);
        QVERIFY(!b.window->Playing());
        QCOMPARE(b.window->ReplayTimeMs(), 0);
        QCOMPARE(b.EventCount(), 0);
        QVERIFY(b.Reason().contains(QStringLiteral("ligne 2 ")));
        b.Press("PlayButton");
        b.Wait(1000);
        QCOMPARE(b.window->ReplayTimeMs(), 100);
        QCOMPARE(b.EventCount(), 2);
        QVERIFY(b.Reason().contains(QStringLiteral("ligne 4 ")));
        b.window->ToggleBreakpoint(0, 4);
        b.window->ToggleBreakpoint(0, 1);
        // Four toggles so far, two setting and two removing, and each gave one signal. Running and
        // replaying gave none.
        QCOMPARE(changed.count(), 4);
        QVERIFY(b.window->Breakpoints().empty());
        b.Press("RunToEndButton");
        QCOMPARE(b.Reason(), QStringLiteral("Limite de temps atteinte (60000 ms) à l'offset 0x0007 "
                                            "(pgm:0 ligne:5)"));
        b.window->ToggleBreakpoint(0, 2);
        b.window->ClearBreakpoints();
        // One signal for the toggle and one for the clear.
        QCOMPARE(changed.count(), 6);
    }

    void anEditMakesTheRunOutOfDateAndTheNextCommandCompilesAgain() {
        Bench b(TwoSeconds());
        b.Press("RunToEndButton");
        QCOMPARE(b.window->Run()->Stop().kind, StopKind::End);
        b.programs.ReplaceItem(0, 1, test::Wait(300));
        // Inserted at the top, so every old row moves down by one: the run's stored rows no longer
        // match the listing.
        b.programs.InsertItem(0, 0, test::Debug(true));
        b.window->ProgramsChanged();
        QVERIFY(b.window->OutOfDate());
        QCOMPARE(b.Reason(), QStringLiteral("Les programmes ont changé : la prochaine commande les "
                                            "compile et reprend à t = 0 ms."));
        // The old events name lines of the old version: they select none.
        b.shown.clear();
        b.window->ChooseEvent(1);
        QVERIFY(b.shown.empty());
        b.Press("RunToEndButton");
        QVERIFY(!b.window->OutOfDate());
        // The first wait is now 300 ms, so the run ends at 300 + 1000 = 1300. Five instructions
        // and the end make six events.
        QCOMPARE(b.window->Run()->Events().back().timeMs, 1300);
        QCOMPARE(b.window->Run()->Events().size(), std::size_t{6});
        b.window->ChooseEvent(0);
        QCOMPARE(b.shown.back(), std::make_pair(0, 0));

        // Each run command compiles again.
        for (const char* command : {"StepButton", "RestartButton", "PlayButton"}) {
            b.window->ProgramsChanged();
            b.Press(command);
            QVERIFY2(!b.window->OutOfDate(), command);
            // Stops the replay that PlayButton started, so that the failed compile below begins
            // with nothing playing.
            b.Press("PauseButton");
        }

        // A failed compile goes to the report as F5's does, and the run stays out of date.
        b.programs.Append(0, test::Jump("nulle part"));
        b.window->ProgramsChanged();
        b.Press("StepButton");
        QVERIFY(b.window->OutOfDate());
        // The one line proves that the earlier compiles reported nothing, as the Bench collects
        // every report from the start.
        QCOMPARE(b.report.size(), 1);
        QVERIFY(b.report.first().startsWith(QStringLiteral("Le label <nulle part>")));
        QVERIFY(b.Reason().endsWith(QStringLiteral("Les programmes ne se compilent pas : voir les "
                                                   "messages de la fenêtre principale.")));
    }

    void stackLimitControl() {
        ProgramSet set;
        // A calls B, so two calls are open at the deepest point: within the default limit of 16,
        // but over the limit of 1 set below.
        set.Append(0, test::Call("A"));
        set.Append(0, test::End());
        set.Append(1, test::Label("A"));
        set.Append(1, test::Call("B"));
        set.Append(1, test::Return());
        set.Append(1, test::Label("B"));
        set.Append(1, test::Return());
        Bench b(set);
        b.Press("RunToEndButton");
        QCOMPARE(b.window->Run()->Stop().kind, StopKind::End);
        auto* stack = b.In<QSpinBox>("StackLimitBox");
        QCOMPARE(stack->value(), 16);
        stack->setValue(1);
        emit stack->editingFinished();
        // A new limit discards the finished run, so its events go and the next command starts
        // again from t = 0.
        QCOMPARE(b.EventCount(), 0);
        b.Press("RunToEndButton");
        QCOMPARE(b.window->Run()->Stop().kind, StopKind::StackLimit);
        QVERIFY(b.Reason().startsWith(QStringLiteral("Pile d'appels dépassée (plus de 1 appels")));
    }

    void exportsRefuseTheProgramFileAndStartWhereTheLastOneWent() {
        Bench b(TwoSeconds());
        b.Press("RunToEndButton");
        b.programFile = b.dir.filePath(QStringLiteral("élève.pgm"));
        QVERIFY(WriteAll(b.programFile, "programmes"));
        QVERIFY(QDir(b.dir.path()).mkdir(QStringLiteral("out")));
        const QString out = b.dir.filePath(QStringLiteral("out/t.csv"));
        // One answer for each save dialog, in order. The last spells the program file's path with
        // `./`, so comparing the two paths as text would miss that they are the same file.
        b.desktop.fileNames = {out, b.programFile, b.dir.filePath(QStringLiteral("./élève.pgm"))};
        b.Press("ExportCsvButton");
        b.Press("ExportPngButton");
        b.Press("ExportSvgButton");
        QVERIFY(ReadAll(out).startsWith("temps_ms,"));
        // The file keeps its contents: the refusal comes before it is opened for writing, which
        // would have emptied it.
        QCOMPARE(ReadAll(b.programFile), QByteArray("programmes"));
        const auto errors = b.desktop.Of(ScriptedDesktop::Kind::Error);
        QCOMPARE(errors.size(), std::size_t{2});
        QCOMPARE(errors[0].text, QStringLiteral("Le fichier de sortie '") + b.programFile +
                                     QStringLiteral("' est le fichier des programmes : rien "
                                                    "n'est écrit"));
        const auto dialogs = b.desktop.Of(ScriptedDesktop::Kind::SaveDialog);
        // A name offered, the program file's and the program's, in the folder last used.
        QCOMPARE(dialogs[0].start, b.dir.filePath(QStringLiteral("élève-programme-0.csv")));
        QCOMPARE(dialogs[1].start, b.dir.filePath(QStringLiteral("out/élève-programme-0.png")));
        // Back in the program file's folder because the refused PNG name pointed there: a refused
        // choice still moves the folder offered next.
        QCOMPARE(dialogs[2].start, b.dir.filePath(QStringLiteral("élève-programme-0.svg")));
    }

    void eventLinesAreNotCutAndShowWholeAsToolTips() {
        ProgramSet set;
        set.Append(0, test::Label("un label au nom assez long pour dépasser la colonne"));
        set.Append(0, test::Wait(5));
        set.Append(0, test::Jump("un label au nom assez long pour dépasser la colonne"));
        Bench b(set);
        b.window->resize(900, 500);
        // The program loops every 5 ms, so a limit of 20 ms keeps the list to a few rows.
        b.In<QSpinBox>("TimeLimitBox")->setValue(20);
        emit b.In<QSpinBox>("TimeLimitBox")->editingFinished();
        b.Press("RunToEndButton");
        QListView* list = b.In<QListView>("EventList");
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString line = index.data().toString();
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), line);
            // The row must be at least as wide as its text in the list's own font; a narrower one
            // would be cut with an ellipsis.
            QVERIFY2(list->visualRect(index).width() >= metrics.horizontalAdvance(line),
                     qPrintable(line));
        }
        // The label gives no event, so row 0 is the wait and row 1 the jump, which names the
        // label.
        QVERIFY(list->model()->index(1, 0).data().toString().contains(
            QStringLiteral("un label au nom")));
    }

    void printsTheTimelineAndTitlesTheExports() {
        Bench b(TwoSeconds());
        b.Press("RunToEndButton");
        // No printer: the same pages offered as a PDF, written when asked.
        b.desktop.choices = {0};
        b.desktop.fileNames = {b.dir.filePath(QStringLiteral("sans imprimante.pdf"))};
        b.Press("PrintButton");
        QCOMPARE(b.desktop.Errors(), QStringList());
        const auto offered = b.desktop.Of(ScriptedDesktop::Kind::Choice);
        QCOMPARE(offered.size(), std::size_t{1});
        QVERIFY(offered.front().text.startsWith(
            QStringLiteral("Aucune imprimante n'est installée\n\n« Exporter en PDF ... »")));
        QVERIFY(ReadAll(b.dir.filePath(QStringLiteral("sans imprimante.pdf"))).startsWith("%PDF"));
        b.desktop.printerPdfPath = b.dir.filePath(QStringLiteral("t.pdf"));
        b.programFile = b.dir.filePath(QStringLiteral("élève.pgm"));
        b.Press("PrintButton");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {b.desktop.printerPdfPath, QStringLiteral("-")});
        // Needs pdftotext on the path; waitForFinished also gives false when the program could not
        // start.
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* time : {"t=0 ms", "t=1000 ms", "Arrêt à t=2000 ms"})
            QVERIFY2(printed.contains(QString::fromUtf8(time)), time);
        QVERIFY(printed.contains(
            QStringLiteral("élève.pgm - Programme n°0 - moteur pas à pas non bloquant")));
        QVERIFY(printed.contains(QStringLiteral("ligne:2 ->Attente : 1000 (ms)")));
        b.desktop.fileNames = {b.dir.filePath(QStringLiteral("t.svg"))};
        b.Press("ExportSvgButton");
        const QByteArray svg = ReadAll(b.dir.filePath(QStringLiteral("t.svg")));
        QVERIFY(svg.contains(QStringLiteral("élève.pgm - Programme n°0").toUtf8()));
        QVERIFY(svg.contains("Roue libre"));
    }

    void motorViewFollowsTheCursor() {
        ProgramSet set;
        set.Append(0, test::DcStart(1, 1, 1, 0));
        set.Append(0, test::Stepper(10, 0));
        set.Append(0, test::Wait(1000));
        set.Append(0, test::Freewheel(true, false, true));
        set.Append(0, test::Stepper(-5, 0));
        set.Append(0, test::Wait(500));
        set.Append(0, test::Stop(true, true, false));
        set.Append(0, test::End());
        Bench b(set);
        b.window->resize(1200, 500);
        b.Press("RunToEndButton");
        auto* motors = b.In<MotorView>("MotorView");
        QVERIFY(motors);
        b.window->TimeClick(250);
        QCOMPARE(motors->State().dc1, DcState::Plus);
        QCOMPARE(motors->State().dc2, DcState::Minus);
        // The wheels turn once a second, so 250 ms gives 90 degrees, and 270 for the motor going
        // the other way. The needle turns 1.8 degrees a step: 10 steps make 18.
        QCOMPARE(motors->State().wheel1, 90.0);
        QCOMPARE(motors->State().wheel2, 270.0);
        QCOMPARE(motors->State().position, 10);
        QCOMPARE(motors->State().needle, 18.0);
        b.window->TimeClick(1200);
        QCOMPARE(motors->State().dc1, DcState::Freewheel);
        // Motor 1 ran for 1000 ms, a whole turn, and the angle is kept below 360, so it reads 0.
        QCOMPARE(motors->State().wheel1, 0.0);
        QCOMPARE(motors->State().position, 5);
        QVERIFY(!motors->State().stepperFree);
        b.window->TimeClick(1500);
        QCOMPARE(motors->State().dc1, DcState::Off);
        QCOMPARE(motors->State().dc2, DcState::Off);
        // Dragged by the user, the cursor carries the view along.
        TimelineView* view = b.In<TimelineView>("TimelineView");
        // 84 and 12 are the margins left and right of the plot. They have to match those
        // TimelineView draws with, or the press misses the cursor.
        const double plot = view->width() - 84 - 12;
        const auto xOf = [&](double ms) {
            return static_cast<int>(84 + (ms - view->ViewStart()) /
                                             (view->ViewEnd() - view->ViewStart()) * plot);
        };
        // Puts the cursor under the point pressed next, so that the press takes hold of it.
        b.window->TimeClick(250);
        const QPoint from(xOf(250), 40);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        // Built by hand because QTest::mouseMove cannot say that a button is held, and a drag
        // needs the left one among the pressed buttons.
        QMouseEvent move(QEvent::MouseMove, QPointF(xOf(1100), 40),
                         view->mapToGlobal(QPointF(xOf(1100), 40)), Qt::NoButton, Qt::LeftButton,
                         {});
        QApplication::sendEvent(view, &move);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(xOf(1100), 40));
        // A time is rounded to a whole pixel on the way in, so the cursor may land a few
        // milliseconds off.
        QVERIFY(std::abs(view->CursorTime() - 1100) < 10);
        QCOMPARE(motors->State().dc1, DcState::Freewheel);
    }

    void comparesWithAnotherFile() {
        Bench b(TwoSeconds());
        ProgramSet other = TwoSeconds();
        // The other file stops the motor at t = 900 where this program still runs it until 1000,
        // so 900 is the first difference.
        other.ReplaceItem(0, 1, test::Wait(900));
        const QString otherFile = b.dir.filePath(QStringLiteral("élève.pgm"));
        QVERIFY(SavePrograms(other, LocalPath(otherFile)).ok);
        const QString sameFile = b.dir.filePath(QStringLiteral("même.pgm"));
        ProgramSet same;
        same.Append(0, test::DcStart(1, 1, 0, 0));
        same.Append(0, test::Wait(600));
        same.Append(0, test::Wait(400));
        // Same motor behaviour from other lines: 600 + 400 makes the 1000 ms wait, and motor 2,
        // left out of the stop, was not running.
        same.Append(0, test::Stop(true, false, false));
        same.Append(0, test::Wait(1000));
        same.Append(0, test::End());
        QVERIFY(SavePrograms(same, LocalPath(sameFile)).ok);

        b.desktop.fileNames = {otherFile, sameFile, b.dir.filePath(QStringLiteral("absent.pgm"))};
        b.Press("CompareButton");
        auto* result = b.In<QLabel>("CompareResult");
        auto* second = b.In<TimelineView>("CompareTimeline");
        QVERIFY(second->isVisible());
        QCOMPARE(result->text(), QStringLiteral("Programme n°0, t=900 ms : DC1 + dans A (ligne 2), "
                                                "arrêt dans B (ligne 4)"));
        QCOMPARE(b.In<TimelineView>("TimelineView")->MarkTime(), 900);
        QCOMPARE(second->MarkTime(), 900);
        // The first run was taken to its stop to be compared whole.
        QCOMPARE(b.window->Run()->Stop().kind, StopKind::End);
        const auto dialogs = b.desktop.Of(ScriptedDesktop::Kind::OpenDialog);
        QCOMPARE(dialogs.back().title, QStringLiteral("Comparer avec un fichier"));

        b.Press("CompareButton");
        QCOMPARE(result->text(), QStringLiteral("Programme n°0 : même comportement"));
        // -1 means no mark: a comparison that finds no difference must clear the mark left at 900
        // by the one before.
        QCOMPARE(second->MarkTime(), -1);
        QCOMPARE(b.desktop.Of(ScriptedDesktop::Kind::OpenDialog).back().start, b.dir.path());

        b.Press("CompareButton");
        QCOMPARE(b.desktop.Of(ScriptedDesktop::Kind::Error).size(), std::size_t{1});
        QVERIFY(b.desktop.Of(ScriptedDesktop::Kind::Error)
                    .back()
                    .detail.startsWith(b.dir.filePath(QStringLiteral("absent.pgm"))));
        // A new run of other options lets the comparison go.
        b.In<QCheckBox>("BlockingCheck")->click();
        QVERIFY(!second->isVisible());
    }

    // With ZUNAVREX_SIM_SHOTS set to a folder, docs/robot.md's pictures of the window are saved
    // there as the offscreen platform draws them: a replay paused at a breakpoint, a
    // comparison, and the first printed page.
    void screenshotsWhenAsked() {
        const QString dir = qEnvironmentVariable("ZUNAVREX_SIM_SHOTS");
        if (dir.isEmpty()) QSKIP("no screenshots asked");
        ProgramSet set;
        set.Append(0, test::Label("Boucle"));
        set.Append(0, test::DcStart(1, 1, 1, 0));
        set.Append(0, test::Stepper(40, 10));
        set.Append(0, test::Wait(800));
        set.Append(0, test::Debug(true));
        set.Append(0, test::DcStart(1, 0, 0, 0));
        set.Append(0, test::Freewheel(false, true, false));
        set.Append(0, test::Stepper(-25, 20));
        set.Append(0, test::Wait(700));
        set.Append(0, test::Debug(false));
        set.Append(0, test::Stop(true, true, false));
        set.Append(0, test::Wait(300));
        set.Append(0, test::Jump("Boucle"));
        Bench b(set);
        b.programFile = QStringLiteral("/home/classe/boucle.pgm");
        b.window->resize(1240, 560);
        b.window->ToggleBreakpoint(0, 10);
        b.SetSpeed(2);
        b.Press("PlayButton");
        // At x2 each wait allows more replay time than the distance to the breakpoint, so both
        // plays end halted on it.
        b.Wait(2000);
        b.Press("PlayButton");
        b.Wait(1500);
        QVERIFY(b.window->grab().save(dir + QStringLiteral("/simulation-replay.png")));

        ProgramSet variant = set;
        variant.ReplaceItem(0, 8, test::Wait(500));
        const QString other = b.dir.filePath(QStringLiteral("eleve.pgm"));
        QVERIFY(SavePrograms(variant, LocalPath(other)).ok);
        // Left in place, the breakpoint would also halt the run that is printed below.
        b.window->ClearBreakpoints();
        b.desktop.fileNames = {other};
        b.Press("CompareButton");
        b.window->resize(1240, 700);
        QVERIFY(b.window->grab().save(dir + QStringLiteral("/simulation-compare.png")));

        b.desktop.printerPdfPath = b.dir.filePath(QStringLiteral("t.pdf"));
        // The program loops for ever, so this limit sets where the printed timeline ends.
        b.In<QSpinBox>("TimeLimitBox")->setValue(8000);
        emit b.In<QSpinBox>("TimeLimitBox")->editingFinished();
        b.Press("RunToEndButton");
        b.Press("PrintButton");
        QProcess page;
        // Draws page 1 alone at 70 dots per inch; `-singlefile` leaves the page number out of the
        // file name.
        page.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
                    QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                    QStringLiteral("-png"), QStringLiteral("-singlefile"), b.desktop.printerPdfPath,
                    dir + QStringLiteral("/timeline-print")});
        QVERIFY(page.waitForFinished());
        QCOMPARE(page.exitCode(), 0);
    }

    void aLongRunKeepsABoundedTimeline() {
        ProgramSet set;
        set.Append(0, test::Label("L"));
        set.Append(0, test::Wait(1));
        set.Append(0, test::Jump("L"));
        Bench b(set);
        b.In<QSpinBox>("TimeLimitBox")->setValue(600000);
        emit b.In<QSpinBox>("TimeLimitBox")->editingFinished();
        b.Press("RunToEndButton");
        const Simulator* run = b.window->Run();
        // The limit counts the events before the stop. The stop is kept on top of it, so that the
        // end of a long run can still be shown.
        QCOMPARE(run->Events().size(), SimulationWindow::kEventLimit + 1);
        QCOMPARE(run->Events().back().kind, SimEventKind::Stop);
        QCOMPARE(run->Stop().kind, StopKind::TimeLimit);
        QCOMPARE(b.EventCount(), static_cast<int>(SimulationWindow::kEventLimit) + 1);
        // 600000 waits and 599999 jumps, the last wait being cut by the time limit, make 1199999
        // events. Less the 500000 kept, 699999 are left out.
        QVERIFY(b.Reason().endsWith(QStringLiteral(
            "La chronologie garde les 500000 premiers événements ; 699999 autres ne sont pas "
            "montrés.")));
    }

    void placement_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QSize big(1100, 520);
        // The rows up to "above" each leave room on one side of the main window alone, so they do
        // not settle which side wins when several would do. Here 300 + 900 = 1200 fits in a width
        // of 1280.
        QTest::newRow("right") << QRect(0, 100, 300, 600) << QSize(900, 520)
                               << QRect(300, 100, 900, 520);
        QTest::newRow("left") << QRect(900, 0, 380, 600) << QSize(900, 520)
                              << QRect(0, 0, 900, 520);
        // Neither side has 1100 free, but 250 + 520 = 770 fits in a height of 800. The row after
        // it keeps that height and slides left to 1280 - 1100 = 180.
        QTest::newRow("below") << QRect(50, 0, 900, 250) << big << QRect(50, 250, 1100, 520);
        QTest::newRow("below, moved in")
            << QRect(400, 0, 900, 250) << big << QRect(180, 250, 1100, 520);
        QTest::newRow("above") << QRect(0, 540, 900, 260) << big << QRect(0, 20, 1100, 520);
        // With no side free, the window goes to the bottom right corner, at 1280 - 1100 = 180 and
        // 800 - 520 = 280, and overlaps the main one.
        QTest::newRow("no room") << QRect(0, 0, 700, 600) << big << QRect(180, 280, 1100, 520);
        QTest::newRow("too big") << QRect(0, 0, 700, 600) << QSize(1600, 1000)
                                 << QRect(0, 0, 1280, 800);
    }
    void placement() {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        const QRect available(0, 0, 1280, 800);
        const QRect place = PlaceBeside(available, main, size);
        QCOMPARE(place, expected);
        QVERIFY(available.contains(place));
    }
};

// Creates the QApplication that the widgets need before any slot runs. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(SimulationReplayTest)
#include "tst_simulation_replay.moc"
