// "Analyser les programmes" in the window "Remarques sur les programmes", kept up to date while
// it is open, with a double-click that leads to the line; the verification window's own
// double-click; and "Importer un fichier HEX ..." as one undoable step.

#include "editor_fixture.h"
#include "ui/dialogs/findings_window.h"

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "test_lines.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocumentFragment>

using namespace zunavrex;
using namespace zunavrex::test;

namespace {

// Program 2 runs into program 3, whose sub-program is entered without a call.
void LoadFixture(Editor& e) {
    e.programs.Append(2, DcStart(1, 1, 0, 0));
    e.programs.Append(2, Wait(100));
    e.programs.Append(3, Wait(5));
    e.programs.Append(3, Return());
    e.programs.Append(3, Stop(true, false, false));
    // The lines went straight into the program set, behind the form's back, so the listing has to
    // be rebuilt by hand.
    e.form.RefreshListing();
}

// Scrolls first, because visualRect gives coordinates within the viewport and a row outside it
// could not be hit. The events go to the viewport for the same reason. A single click on the same
// point comes before the double-click, as with a real mouse.
void DoubleClick(ListingBox* box, int row) {
    const QModelIndex index = box->model()->index(row, 0);
    box->scrollTo(index);
    const QPoint at = box->visualRect(index).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
}

// "Analyser les programmes": the findings window, open.
FindingsWindow* Analyse(Editor& e) {
    // The window is looked up among the form's children right after the trigger. Null means that
    // it was not created or is not visible, so callers check the result before they use it.
    e.Action("Analyserlesprogrammes1")->trigger();
    auto* window = e.form.findChild<FindingsWindow*>();
    if (window && window->isVisible()) return window;
    return nullptr;
}

// The window must not be null.
ListingBox* FindingsList(FindingsWindow* window) {
    return window->findChild<ListingBox*>(QStringLiteral("ListBox1"));
}

// The row of the line that ends with `position`, -1 when none does.
int RowEndingWith(ListingBox* box, const QString& position) {
    // The first match from the top wins. Because `position` includes its closing parenthesis,
    // "(pgm:3 ligne:1)" cannot match a line that ends with "(pgm:3 ligne:10)".
    for (int row = 0; row < box->Count(); ++row)
        if (box->Line(row).endsWith(position)) return row;
    return -1;
}

} // namespace

// Each test builds its own Editor, so none depends on what another one left behind.
class AnalysisTest : public QObject {
    Q_OBJECT

  private slots:
    void menuItems() {
        Editor e;
        auto* compilation = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Compilation1"));
        QStringList texts;
        for (QAction* a : compilation->actions())
            texts << a->text();
        // Just the first four entries are compared, with their order and their mnemonics; entries
        // added after them do not break the test.
        QCOMPARE(texts.mid(0, 4), (QStringList{"&Verifier", "&Compiler", "&Analyser les programmes",
                                               "&Simuler le programme en cours"}));
        auto* file = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Fichier1"));
        // Finding the action by name does not prove where it sits, so its place in the file menu
        // is checked separately.
        QVERIFY(file->actions().contains(e.Action("ImporterunfichierHEX1")));
        QCOMPARE(e.Action("ImporterunfichierHEX1")->text(),
                 QStringLiteral("Importer un fichier &HEX ..."));
    }

    void analyseShowsTheFindings() {
        Editor e;
        LoadFixture(e);
        FindingsWindow* window = Analyse(e);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Remarques sur les programmes"));
        QVERIFY(!window->isModal());
        // The scripted desktop records the modal dialogs it is asked to run. None here means the
        // trigger returned with the window still open beside the editor.
        QVERIFY(e.desktop.Of(ScriptedDesktop::Kind::Modal).empty());
        // The whole list is compared, so an extra finding or another order fails too: errors of
        // programs 2 and 3 first, then the warning.
        const QStringList expected{
            "erreur : Le programme 2 peut aller au-delà de sa dernière ligne sans "
            "\"Fin du programme\" : il continue dans le programme 3 (pgm:2 ligne:2)",
            "erreur : \"Retour de sous programme\" atteint sans appel depuis le "
            "début du programme 2 (pgm:3 ligne:2)",
            "avertissement : Ligne jamais exécutée : aucun chemin n'y mène (pgm:3 ligne:3)"};
        QCOMPARE(Lines(FindingsList(window)), expected);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("FindingsCounts"))->text(),
                 QStringLiteral("2 erreurs, 1 avertissement"));

        // Kept up to date while it is open: an end after program 2's last line.
        e.ChooseProgram(2);
        e.InsertEnd();
        // The same window is read again without a second trigger, so the drop from three findings
        // to two comes from the edit alone.
        QCOMPARE(Lines(FindingsList(window)).size(), 2);

        // Verify still shows the verifier's report alone.
        QStringList seen;
        // The hook has to be set before the trigger, since the dialog is over when the trigger
        // returns. The lines are copied out while the dialog still exists.
        e.desktop.whileModal = [&seen](QDialog& d) {
            seen = Lines(d.findChild<ListingBox*>(QStringLiteral("ListBox1")));
        };
        e.Action("Verifier1")->trigger();
        QCOMPARE(seen.first(), QStringLiteral("Début de la vérification"));
    }

    // A double-click on a finding selects its program and line; the window stays open.
    void doubleClickOnAFindingSelectsItsLine_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("line");
        QTest::newRow("analysis finding") << "(pgm:3 ligne:4)" << 3 << 4;
        QTest::newRow("first finding") << "(pgm:2 ligne:2)" << 2 << 2;
        QTest::newRow("verifier line") << "(pgm:3 ligne:1)" << 3 << 1;
    }
    void doubleClickOnAFindingSelectsItsLine() {
        QFETCH(QString, position);
        QFETCH(int, program);
        QFETCH(int, line);
        Editor e;
        LoadFixture(e);
        // The undefined label gives the verifier something to report, so the findings window holds
        // a verifier line beside those of the analysis.
        e.programs.InsertItem(3, 0, Call("Nulle")); // "Le label <Nulle> n'est pas défini"
        e.form.RefreshListing();
        FindingsWindow* window = Analyse(e);
        QVERIFY(window);
        ListingBox* box = FindingsList(window);
        const int row = RowEndingWith(box, position);
        // On failure the message prints the whole list, which shows what was there instead of the
        // wanted position.
        QVERIFY2(row >= 0, qPrintable(Lines(box).join(QLatin1Char('\n'))));
        DoubleClick(box, row);
        QVERIFY(window->isVisible());
        // The selector and the editor's state are compared separately, as one could follow the
        // double-click without the other.
        QCOMPARE(e.Selector()->currentIndex(), program);
        QCOMPARE(e.state.CurrentProgram, program);
        // Positions in the text count from 1 and rows from 0: "ligne:4" is row 3.
        QCOMPARE(e.SelectedRow(), line - 1);
    }

    // The verification window's double-click on a verifier line leads to the line, and closes.
    void doubleClickInTheVerificationWindow() {
        Editor e;
        LoadFixture(e);
        e.programs.InsertItem(3, 0, Call("Nulle"));
        e.form.RefreshListing();
        bool closed = false;
        e.desktop.whileModal = [&](QDialog& d) {
            // Row 0 is the report's title, so row 1 is the first line with a position, the
            // undefined label in program 3.
            DoubleClick(d.findChild<ListingBox*>(QStringLiteral("ListBox1")), 1);
            // Visibility is read inside the hook, right after the double-click; once the trigger
            // has returned, the dialog would be gone in any case. `closed` starts false, so a hook
            // that never runs fails the test.
            closed = !d.isVisible();
        };
        e.Action("Verifier1")->trigger();
        QVERIFY(closed);
        QCOMPARE(e.state.CurrentProgram, 3);
        QCOMPARE(e.SelectedRow(), 0);
    }

    // A finding wider than the list shows whole as the tool tip of the line under the pointer,
    // a paragraph that wraps at the tip's width.
    void longLinesShowWholeUnderThePointer() {
        Editor e;
        LoadFixture(e);
        ListingBox* box = FindingsList(Analyse(e));
        const QString tip = box->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        // Qt wraps a tool tip by itself only when its text is rich text, so the tip has to be
        // recognised as such.
        QVERIFY(Qt::mightBeRichText(tip));
        // Turned back into plain text, the tip must equal the finding, quotes and accents
        // included, which shows that the markup neither loses nor alters a character.
        QCOMPARE(QTextDocumentFragment::fromHtml(tip).toPlainText(), QStringLiteral("erreur : Le programme 2 peut aller au-delà de sa "
                                                "dernière ligne sans \"Fin du programme\" : il "
                                                "continue dans le programme 3 (pgm:2 ligne:2)"));
    }

    void doubleClickOnALineWithoutPositionDoesNothing() {
        Editor e;
        LoadFixture(e);
        bool open = false;
        e.desktop.whileModal = [&](QDialog& d) {
            DoubleClick(d.findChild<ListingBox*>(QStringLiteral("ListBox1")), 0); // the title
            // `open` starts false, so the test also fails if the hook never ran.
            open = d.isVisible();
        };
        e.Action("Verifier1")->trigger();
        QVERIFY(open);
        QCOMPARE(e.state.CurrentProgram, 0);
    }

    void importReplacesTheProgramsAsOneStep() {
        Editor e;
        // The file to import is made by compiling and writing a worked example, so the import is
        // checked against the program's own output and must give back the same lines.
        const Compilation compiled = CompilePrograms(WorkedExample(), [](const std::string&) {});
        const QString hex = e.Path("travail.hex");
        QVERIFY(WriteHexFile(hex.toStdString(), ZUNAVREX_BIN_DIR "/robot.hxx", compiled.starts,
                             *compiled.image)
                    .ok);
        e.ChooseAction(10);
        e.Insert(); // unsaved: the New confirmation comes first
        // The refusal ends the command before the file dialog, so the queued file name is not used
        // up and serves the second attempt below.
        e.desktop.confirmations = {false};
        e.desktop.fileNames = {hex};
        e.Action("ImporterunfichierHEX1")->trigger();
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::OpenDialog).size(), std::size_t{0});
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});

        e.desktop.confirmations = {true};
        e.Action("ImporterunfichierHEX1")->trigger();
        const auto dialogs = e.desktop.Of(ScriptedDesktop::Kind::OpenDialog);
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs[0].title, QStringLiteral("Importer un fichier HEX"));
        QCOMPARE(dialogs[0].text, QStringLiteral("hex"));
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Moteur : DC1(+) DC2(-)", "ligne:2 ->Attente : 1000 (ms)",
                              "ligne:3 ->Arret : DC1 DC2", "ligne:4 ->Fin"}));
        // Imported programs count as unsaved work.
        QVERIFY(e.state.Modified);
        QCOMPARE(e.desktop.Errors(), QStringList{});

        // A single undo brings back the lone end line, so emptying the old programs and filling in
        // the new ones are one step.
        e.Action("Annuler1")->trigger();
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});
        e.Action("Retablir1")->trigger();
        QCOMPARE(e.ListingLines().size(), 4);
        QCOMPARE(e.Action("Annuler1")->text(), QStringLiteral("&Annuler l'importation"));
    }

    void importOfABadFileChangesNothing() {
        Editor e;
        const QString hex = e.Path("abime.hex");
        // The record's bytes 01, 00, 00, 00 and 42 add up to 43 in hexadecimal. The checksum is
        // what brings the sum to 100, so BD; the file says BC.
        QVERIFY(WriteAll(hex, ":0100000042BC\r\n"));
        e.desktop.fileNames = {hex};
        e.Action("ImporterunfichierHEX1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de la lecture: Fichier HEX non valide, ligne 1 : somme "
                             "de contrôle BC incorrecte (attendue BD)"});
        // The error is raised before the programs or the modified flag are touched.
        QCOMPARE(e.ListingLines(), QStringList{});
        QVERIFY(!e.state.Modified);
    }
};

QTEST_MAIN(AnalysisTest)
#include "tst_analysis.moc"
