// The main window's ways to the first hour and the robot: "Fichier > Exemples" (an example
// opens as programs of no file), "Exporter en PDF ...", the guide on F1, and the commands of the
// "Outils" and "Compilation" menus that reach the programming tool.

#include "editor_fixture.h"

#include "ui/dialogs/guide_window.h"
#include "ui/simulation/simulation_window.h"

#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>

using namespace zunavrex;

class MenuHooksTest : public QObject {
    Q_OBJECT

  private slots:
    void examplesOpenAsProgramsOfNoFile() {
        Editor e;
        auto* examples = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Exemples1"));
        QVERIFY(examples);
        emit examples->aboutToShow();
        QVERIFY(examples->actions().size() >= 6);
        e.InsertEnd();
        e.desktop.confirmations.push_back(true); // the line inserted is not saved
        examples->actions().first()->trigger();
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Confirmation).size(), std::size_t{1});
        QVERIFY(e.programs.TotalLines() > 1);
        QVERIFY(!e.state.Modified);
        // A save asks for a name: the installed example is never written over.
        e.Action(QStringLiteral("Enregistrer1"))->trigger();
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::SaveDialog).size(), std::size_t{1});
    }

    // After each kind of open, the title names the file and its unsaved state, and the status
    // bar says afresh what came in: a file, an example (with its description), new programs,
    // an undo back to the state saved.
    void titleAndStatusAfterEachKindOfOpen() {
        Editor e;
        const auto status = [&e](const char* name) {
            return e.form.statusBar()->findChild<QLabel*>(QLatin1String(name));
        };
        QCOMPARE(e.form.windowTitle(), QStringLiteral("Sans nom — Zunavrex"));
        e.InsertEnd();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("Sans nom* — Zunavrex"));

        const QString path = e.Path(QStringLiteral("mon_robot.pgm"));
        e.desktop.fileNames = {path};
        e.Action(QStringLiteral("Enregistrersous1"))->trigger();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("mon_robot.pgm — Zunavrex"));
        e.InsertEnd();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("mon_robot.pgm* — Zunavrex"));
        QCOMPARE(status("StatusFile")->text(), QStringLiteral("mon_robot.pgm (non enregistré)"));
        e.Action(QStringLiteral("Annuler1"))->trigger();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("mon_robot.pgm — Zunavrex"));
        QCOMPARE(status("StatusFile")->text(), QStringLiteral("mon_robot.pgm"));
        QCOMPARE(status("StatusResult")->text(), QStringLiteral("Revenu à l'état enregistré"));

        e.Action(QStringLiteral("Nouveau1"))->trigger();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("Sans nom — Zunavrex"));
        QCOMPARE(status("StatusResult")->text(), QStringLiteral("Nouveaux programmes, vides"));

        e.desktop.fileNames = {path};
        e.Action(QStringLiteral("Ouvrir1"))->trigger();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("mon_robot.pgm — Zunavrex"));
        QCOMPARE(status("StatusFile")->text(), QStringLiteral("mon_robot.pgm"));
        QCOMPARE(status("StatusResult")->text(), QStringLiteral("Ouvert : mon_robot.pgm"));

        auto* examples = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Exemples1"));
        emit examples->aboutToShow();
        QAction* fifth = examples->actions().at(4);
        QVERIFY(fifth->toolTip().startsWith(QStringLiteral("Le sous-programme CLIGNOTE")));
        fifth->trigger();
        QCOMPARE(e.form.windowTitle(), QStringLiteral("Sans nom — Zunavrex"));
        QCOMPARE(status("StatusResult")->text(),
                 QStringLiteral("Exemple ouvert : Un sous-programme appelé par deux programmes"));
        QCOMPARE(status("StatusResult")->toolTip(), fifth->toolTip());
        QVERIFY(status("StatusResult")->toolTip().endsWith(QStringLiteral("c'est permis.")));
        e.InsertEnd();
        QVERIFY(status("StatusResult")->toolTip().isEmpty());
    }

    void exportPdfWritesThePrintout() {
        Editor e;
        e.InsertEnd();
        e.desktop.fileNames.push_back(e.Path("programmes.pdf"));
        e.Action(QStringLiteral("ExporterenPDF1"))->trigger();
        QVERIFY2(e.desktop.Errors().isEmpty(), qPrintable(e.desktop.Errors().join('\n')));
        QVERIFY(ReadAll(e.Path("programmes.pdf")).startsWith("%PDF"));
        QVERIFY(ReadAll(e.Path("programmes.pdf")).trimmed().endsWith("%%EOF"));
    }

    void f1OpensTheGuide() {
        Editor e;
        QAction* guide = e.Action(QStringLiteral("Guide1"));
        QCOMPARE(guide->shortcut(), QKeySequence(Qt::Key_F1));
        guide->trigger();
        auto* window = e.form.findChild<GuideWindow*>();
        QVERIFY(window);
        QVERIFY(window->isVisible());
    }

    // F1 on a finding opens the guide at that finding's paragraph, scrolled away from the top.
    void f1OnAFindingOpensItsParagraph() {
        Editor e;
        e.ChooseAction(6); // a call of an undefined label, then nothing: two findings
        e.Type("EditLabel", QStringLiteral("NULLE"));
        e.Insert();
        e.Action(QStringLiteral("Analyserlesprogrammes1"))->trigger();
        auto* findings = e.form.findChild<QDialog*>(QStringLiteral("FindingsWindow"));
        QVERIFY(findings);
        auto* box = findings->findChild<ListingBox*>(QStringLiteral("ListBox1"));
        box->SelectRow(box->Count() - 1);
        findings->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(findings));
        QTest::keyClick(box, Qt::Key_F1);
        auto* guide = e.form.findChild<GuideWindow*>();
        QVERIFY(guide);
        QTRY_VERIFY(guide->isVisible());
        QTRY_VERIFY(guide->Browser()->verticalScrollBar()->value() > 0);
    }

    // F2 sets a breakpoint on the selected line, shown beside it, and takes it off again; an edit
    // puts the simulation window's run out of date.
    void breakpointsAndRunsFollowTheListing() {
        Editor e;
        for (int i = 0; i < 3; ++i)
            e.InsertEnd();
        e.SelectRow(1);
        QAction* toggle = e.Action(QStringLiteral("Pointdarret1"));
        QCOMPARE(toggle->shortcut(), QKeySequence(Qt::Key_F2));
        toggle->trigger();
        auto* simulation = e.form.findChild<SimulationWindow*>();
        QVERIFY(simulation);
        QVERIFY(simulation->HasBreakpoint(0, 2));
        QVERIFY(e.Listing()->Mark(1) && e.Listing()->Mark(1)->breakpoint);
        e.SelectRow(1);
        toggle->trigger();
        QVERIFY(!simulation->HasBreakpoint(0, 2));
        QVERIFY(!e.Listing()->Mark(1) || !e.Listing()->Mark(1)->breakpoint);

        // A click in the margin does the same, and leaves the selection as it was.
        ListingBox* box = e.Listing();
        const QRect third = box->visualRect(box->model()->index(2, 0));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          QPoint(third.left() + 3, third.center().y()));
        QVERIFY(simulation->HasBreakpoint(0, 3));
        QCOMPARE(e.SelectedRow(), 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          QPoint(third.left() + 3, third.center().y()));
        QVERIFY(!simulation->HasBreakpoint(0, 3));

        e.Action(QStringLiteral("SimulerPgm1"))->trigger();
        QVERIFY(!simulation->OutOfDate());
        e.InsertEnd();
        QVERIFY(simulation->OutOfDate());
    }

    void uploadCommandsAreThere() {
        Editor e;
        QCOMPARE(e.Action(QStringLiteral("Envoyeraurobot1"))->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_U));
        QCOMPARE(e.Action(QStringLiteral("Preferences1"))->text(),
                 QStringLiteral("&Préférences ..."));
    }
};

QTEST_MAIN(MenuHooksTest)
#include "tst_menu_hooks.moc"
