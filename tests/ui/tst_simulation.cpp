// The simulation window on the real widgets: opened by "Simuler le programme en cours" on a
// small program, stepped, run to a chosen line and to the end, an event chosen in the list or
// on the plot with the main listing's selection following, and the timeline exported.

#include "editor_fixture.h"
#include "test_lines.h"
#include "ui/simulation/event_list_model.h"
#include "ui/simulation/simulation_window.h"
#include "ui/simulation/timeline_view.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSpinBox>
#include <QWheelEvent>

using namespace zunavrex;

namespace {

// An Editor already holding a given set of programs, with helpers that look the simulation
// window's widgets up by object name on each call. Trigger SimulerPgm1 first, on a set that
// compiles: after a failed compile Window() is null, and the helpers reach through it without a
// check.
struct SimulationEditor : Editor {
    explicit SimulationEditor(const ProgramSet& set) {
        for (int p = 0; p < kProgramCount; ++p)
            for (const item& it : set.Items(p))
                programs.Append(p, it);
        // The items went straight into the programs, not through the form's commands, so the
        // listing is rebuilt before a test reads or selects its rows.
        form.RefreshListing();
    }
    SimulationWindow* Window() { return form.findChild<SimulationWindow*>(); }
    // Null when no child has both this name and this type, so renaming a widget makes the caller
    // dereference null instead of failing a check.
    template <class W> W* In(const char* name) {
        return Window()->findChild<W*>(QLatin1String(name));
    }
    void Press(const char* button) { In<QPushButton>(button)->click(); }
    QListView* Events() { return In<QListView>("EventList"); }
    // Read from the model rather than the view, so rows scrolled out of sight count too.
    QStringList EventLines() {
        QStringList lines;
        for (int i = 0; i < Events()->model()->rowCount(); ++i)
            lines << Events()->model()->index(i, 0).data().toString();
        return lines;
    }
    QString Reason() { return In<QLabel>("StopReason")->text(); }
    void ClickEvent(int row) {
        QListView* list = Events();
        const QModelIndex index = list->model()->index(row, 0);
        // A row outside the viewport has its rectangle outside it as well, and the click would
        // miss; scrolling comes before visualRect for that reason.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    // The plot clicked at a robot time.
    void ClickTime(double ms) {
        TimelineView* view = In<TimelineView>("TimelineView");
        // 84 pixels on the left and 12 on the right lie outside the plot, so ViewStart falls at x
        // = 84 and ViewEnd at width - 12. These numbers have to follow the view's own margins.
        const double plot = view->width() - 84 - 12;
        // With a view 996 pixels wide showing 0 to 1000 ms, the plot is 900 wide and 500 ms gives
        // x = 84 + 0.5 * 900 = 534. An empty time range would divide by zero.
        const double x =
            84 + (ms - view->ViewStart()) / (view->ViewEnd() - view->ViewStart()) * plot;
        // The cast cuts the fraction off, so the added pixel puts the click just past the time
        // asked for, never before it: an event at exactly that time is already reached.
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(static_cast<int>(x) + 1, 20));
    }
};

ProgramSet CallIntoProgramOne() {
    ProgramSet set = test::WorkedExample();
    set.InsertItem(0, 0, test::Call("S"));
    set.Append(1, test::Label("S"));
    set.Append(1, test::Debug(true));
    set.Append(1, test::Return());
    return set;
}

} // namespace

// Each slot builds its own editor, so no slot depends on another having run. Lines are counted
// from 1 in the messages and rows from 0 in the listing: ligne:3 is row 2.
class SimulationTest : public QObject {
    Q_OBJECT

  private slots:
    void menuItemBesideCompile() {
        Editor e;
        QAction* simulate = e.Action("SimulerPgm1");
        QCOMPARE(simulate->text(), QStringLiteral("&Simuler le programme en cours"));
        QCOMPARE(simulate->shortcut(), QKeySequence(Qt::Key_F5));
        auto* menu = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Compilation1"));
        const QList<QAction*> items = menu->actions();
        // A failed QVERIFY leaves the slot, which keeps the indexing below within the list. The
        // entry at index 2 is not checked.
        QVERIFY(items.size() >= 4);
        QCOMPARE(items[0]->objectName(), QStringLiteral("Verifier1"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("Compiler1"));
        QCOMPARE(items[3], simulate);
    }

    void stepsAndTheListingFollows() {
        SimulationEditor e(test::WorkedExample());
        e.Action("SimulerPgm1")->trigger();
        QVERIFY(e.Window() && e.Window()->isVisible());
        QCOMPARE(e.Window()->windowTitle(), QStringLiteral("Simulation - Programme n°0"));
        // Opening the window runs nothing; the first event needs a step.
        QCOMPARE(e.EventLines(), QStringList());
        e.Press("StepButton");
        QCOMPARE(e.EventLines(),
                 QStringList{QStringLiteral("t=0 ms pgm:0 ligne:1 ->Moteur : DC1(+) DC2(-)")});
        QCOMPARE(e.SelectedRow(), 0);
        e.Press("StepButton");
        QCOMPARE(e.SelectedRow(), 1);
        // The wait's event is stamped with its start, 0 ms, while the run itself already stands at
        // 1000 ms, after the wait.
        QCOMPARE(e.Reason(),
                 QStringLiteral("En cours : t = 1000 ms, prochaine instruction : programme 0, ligne 3"));
        // Choosing an earlier event moves the listing's selection and the cursor but not the run:
        // running to the end afterwards adds two events to the two already there.
        e.ClickEvent(0);
        QCOMPARE(e.SelectedRow(), 0);
        QCOMPARE(e.In<TimelineView>("TimelineView")->CursorTime(), 0);
        e.Press("RunToEndButton");
        QCOMPARE(e.EventLines().size(), 4);
        QCOMPARE(e.Reason(), QStringLiteral("Fin du programme à l'offset 0x0007 (pgm:0 ligne:4)"));
        QCOMPARE(e.SelectedRow(), 3);
        e.ClickEvent(1);
        QCOMPARE(e.SelectedRow(), 1);
        e.Press("RestartButton");
        QCOMPARE(e.EventLines(), QStringList());
    }

    // The listing shows one program at a time, so an event of another program has to change the
    // selector and the current program before its row can be selected. The second click checks the
    // way back.
    void eventInAnotherProgramSwitchesTheListing() {
        SimulationEditor e(CallIntoProgramOne());
        e.Action("SimulerPgm1")->trigger();
        e.Press("RunToEndButton");
        QCOMPARE(e.EventLines().at(1),
                 QStringLiteral("t=0 ms pgm:1 ligne:2 ->Passage en mode debug = On"));
        e.ClickEvent(1);
        QCOMPARE(e.Selector()->currentIndex(), 1);
        QCOMPARE(e.state.CurrentProgram, 1);
        QCOMPARE(e.SelectedRow(), 1);
        e.ClickEvent(0);
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.SelectedRow(), 0);
    }

    void runsToTheLineSelectedInTheListing() {
        SimulationEditor e(test::WorkedExample());
        e.Action("SimulerPgm1")->trigger();
        e.SelectRow(2);
        e.Press("RunToLineButton");
        QCOMPARE(e.EventLines().size(), 2);
        QCOMPARE(e.Reason(),
                 QStringLiteral("En cours : t = 1000 ms, prochaine instruction : programme 0, ligne 3"));
        // The run goes on from where it stood, so one line further adds a single event.
        e.SelectRow(3);
        e.Press("RunToLineButton");
        QCOMPARE(e.EventLines().size(), 3);
        // The chosen line stays chosen: where the run stands, not the last event's line.
        QCOMPARE(e.SelectedRow(), 3);
    }

    // Rows 0 and 1 are both at 0 ms, rows 2 and 3 both at 1000 ms. A click takes the last event at
    // or before its time: 500 gives row 1, 1005 gives row 3.
    void plotClickChoosesTheEventAtThatTime() {
        SimulationEditor e(test::WorkedExample());
        e.Action("SimulerPgm1")->trigger();
        e.Window()->resize(1000, 500);
        e.Press("RunToEndButton");
        e.ClickTime(500);
        QCOMPARE(e.Events()->currentIndex().row(), 1);
        QCOMPARE(e.SelectedRow(), 1);
        e.ClickTime(1005);
        QCOMPARE(e.Events()->currentIndex().row(), 3);
        QCOMPARE(e.SelectedRow(), 3);
    }

    void wheelZoomsAndKeepsTheTimeUnderThePointer() {
        SimulationEditor e(test::WorkedExample());
        e.Action("SimulerPgm1")->trigger();
        e.Press("RunToEndButton");
        TimelineView* view = e.In<TimelineView>("TimelineView");
        const double span = view->ViewEnd() - view->ViewStart();
        // x = 84 is the plot's left edge, where ViewStart is drawn, so a factor of 2 must halve
        // the span and leave the start at 0. The zoom is called directly, without a wheel event.
        view->ZoomAt(84, 2);
        QVERIFY(std::abs((view->ViewEnd() - view->ViewStart()) - span / 2) < 1e-6);
        QVERIFY(std::abs(view->ViewStart()) < 1e-6);
    }

    // The program loops without end, so only the time limit can stop it. Changing the limit or the
    // blocking option discards the events so far, as both would alter the run.
    void timeLimitAndBlockingStepperStartTheRunAgain() {
        ProgramSet set;
        set.Append(0, test::Label("L"));
        set.Append(0, test::Stepper(4, 10));
        set.Append(0, test::Wait(100));
        set.Append(0, test::Jump("L"));
        SimulationEditor e(set);
        e.Action("SimulerPgm1")->trigger();
        // Stepping first puts the run under way, so that the empty list below speaks for a
        // restart.
        e.Press("StepButton");
        auto* limit = e.In<QSpinBox>("TimeLimitBox");
        QCOMPARE(limit->value(), 60000);
        limit->setValue(250);
        // setValue does not emit editingFinished, which Qt keeps for the user leaving the field or
        // pressing Return.
        emit limit->editingFinished();
        QCOMPARE(e.EventLines(), QStringList());
        e.Press("RunToEndButton");
        QCOMPARE(e.Reason(), QStringLiteral("Limite de temps atteinte (250 ms) à l'offset 0x0003 "
                                            "(pgm:0 ligne:3)"));
        e.In<QCheckBox>("BlockingCheck")->click();
        QCOMPARE(e.EventLines(), QStringList());
        e.Press("StepButton");
        QCOMPARE(e.EventLines().size(), 2);
        // A blocking move of 4 steps at 10 ms each ends at 40 ms, and that end is an event of its
        // own within the same step of the run.
        QCOMPARE(e.EventLines().at(1),
                 QStringLiteral("t=40 ms pgm:0 ligne:2 Pas à pas : déplacement terminé"));
    }

    // No window is made when compiling fails, so the message is looked for at the end of the main
    // listing and the window helpers cannot be used here.
    void compileFailureGoesToTheListing() {
        ProgramSet set;
        set.Append(0, test::Jump("nulle part"));
        SimulationEditor e(set);
        e.Action("SimulerPgm1")->trigger();
        QCOMPARE(e.Window(), nullptr);
        QCOMPARE(e.ListingLines().last(),
                 QStringLiteral("Le label <nulle part> n'est pas défini (pgm:0 ligne:1)"));
    }

    void exportsPngSvgAndCsv() {
        SimulationEditor e(test::WorkedExample());
        e.Action("SimulerPgm1")->trigger();
        e.Press("RunToEndButton");
        // The scripted dialogs answer with these names in order, so the buttons must be pressed in
        // the same order.
        e.desktop.fileNames = {e.Path("t.png"), e.Path("t.svg"), e.Path("t.csv")};
        e.Press("ExportPngButton");
        e.Press("ExportSvgButton");
        e.Press("ExportCsvButton");
        QVERIFY(ReadAll(e.Path("t.png")).startsWith("\x89PNG"));
        QVERIFY(ReadAll(e.Path("t.svg")).contains("<svg"));
        // One row for each event, with the motors' state once it has happened; events at the same
        // time keep their own rows.
        QCOMPARE(ReadAll(e.Path("t.csv")),
                 QByteArray("temps_ms,DC1,DC2,pas_a_pas,debug,programme,ligne\n"
                            "0,+,-,0,0,0,1\n"
                            "0,+,-,0,0,0,2\n"
                            "1000,arret,arret,0,0,0,3\n"
                            "1000,arret,arret,0,0,0,4\n"));
        const auto dialogs = e.desktop.Of(ScriptedDesktop::Kind::SaveDialog);
        QCOMPARE(dialogs.size(), std::size_t{3});
        QCOMPARE(dialogs[0].caption, QStringLiteral("Image PNG (*.png)|*.png"));
        // Programs of no file: a name all the same.
        QCOMPARE(dialogs[0].start, QStringLiteral("simulation-programme-0.png"));
        QCOMPARE(dialogs[2].title, QStringLiteral("Exporter la chronologie en CSV"));
        // The folder does not exist, so the file cannot be created.
        e.desktop.fileNames = {e.Path("missing/t.csv")};
        e.Press("ExportCsvButton");
        QCOMPARE(e.desktop.Errors(),
                 QStringList{QStringLiteral(
                     "Erreur d'ouverture du fichier: Impossible de créer le fichier demandé")});
        // The box keeps its text; the file and its cause are the detailed text.
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Error).back().detail,
                 e.Path("missing/t.csv") + QStringLiteral(" : fichier ou dossier introuvable"));
    }

    // With ZUNAVREX_SIM_SCREENSHOT set (under a real X server), the window after a run of a
    // looping program is saved there as the screen shows it.
    void screenshotWhenAsked() {
        // qgetenv gives an empty array for an unset variable as for an empty one; both skip the
        // test.
        const QByteArray out = qgetenv("ZUNAVREX_SIM_SCREENSHOT");
        if (out.isEmpty()) QSKIP("no screenshot asked");
        ProgramSet set;
        set.Append(0, test::Label("Boucle"));
        set.Append(0, test::DcStart(1, 1, 1, 0));
        // 40 steps of 10 ms take 400 ms and end within the 800 ms wait; the later 25 steps of 20
        // ms take 500 of their 700.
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
        SimulationEditor e(set);
        e.Action("SimulerPgm1")->trigger();
        e.Window()->resize(1100, 520);
        e.Window()->move(0, 0);
        // The closing jump leaves no end to reach, so the run goes on to the time limit.
        e.Press("RunToEndButton");
        e.In<TimelineView>("TimelineView")->ZoomAt(84, 6);
        e.ClickEvent(8);
        // grabWindow copies what the screen shows, so the event loop needs time to paint the
        // window first.
        QTest::qWait(800);
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(e.Window()->winId());
        QVERIFY(shot.save(QString::fromLocal8Bit(out)));
    }
};

// QTEST_MAIN creates the QApplication the widgets need. The moc file is included after it because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(SimulationTest)
#include "tst_simulation.moc"
