// "Analyser les programmes" in the verification window with a double-click that leads to the
// line, and "Importer un fichier HEX ..." as one undoable step.

#include "editor_fixture.h"

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "test_lines.h"

#include <QMenu>
#include <QMenuBar>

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
    e.form.RefreshListing();
}

void DoubleClick(ListingBox* box, int row) {
    const QModelIndex index = box->model()->index(row, 0);
    box->scrollTo(index);
    const QPoint at = box->visualRect(index).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class AnalysisTest : public QObject {
    Q_OBJECT

  private slots:
    void menuItems() {
        Editor e;
        auto* compilation = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Compilation1"));
        QStringList texts;
        for (QAction* a : compilation->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"&Verifier", "&Compiler", "&Analyser les programmes",
                                     "&Simuler le programme en cours"}));
        auto* file = e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Fichier1"));
        QVERIFY(file->actions().contains(e.Action("ImporterunfichierHEX1")));
        QCOMPARE(e.Action("ImporterunfichierHEX1")->text(),
                 QStringLiteral("&Importer un fichier HEX ..."));
    }

    void analyseShowsTheFindingsAfterATitle() {
        Editor e;
        LoadFixture(e);
        QStringList seen;
        e.desktop.whileModal = [&seen](QDialog& d) {
            seen = Lines(d.findChild<ListingBox*>(QStringLiteral("ListBox1")));
        };
        e.Action("Analyserlesprogrammes1")->trigger();
        QCOMPARE(seen, (QStringList{
                           "Analyse du comportement des programmes",
                           "erreur : Le programme 2 peut aller au-delà de sa dernière ligne sans "
                           "\"Fin du programme\" : il continue dans le programme 3 (pgm:2 ligne:2)",
                           "erreur : \"Retour de sous programme\" atteint sans appel depuis le "
                           "début du programme 2 (pgm:3 ligne:2)",
                           "avertissement : Ligne jamais exécutée : aucun chemin n'y mène (pgm:3 "
                           "ligne:3)",
                           "2 erreurs, 1 avertissement, 0 information"}));
        const auto shown = e.desktop.Of(ScriptedDesktop::Kind::Modal);
        QCOMPARE(shown.size(), std::size_t{1});
        QCOMPARE(shown[0].caption, QStringLiteral("Form3"));

        // Verify afterwards shows the verifier's report again.
        e.Action("Verifier1")->trigger();
        QCOMPARE(seen.first(), QStringLiteral("Début de la vérification"));
    }

    void doubleClickSelectsTheProgramAndTheLine_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("line");
        QTest::newRow("finding") << "Analyserlesprogrammes1" << 3 << 3 << 4;
        QTest::newRow("first finding") << "Analyserlesprogrammes1" << 1 << 2 << 2;
        QTest::newRow("verifier line") << "Verifier1" << 1 << 3 << 1;
    }
    void doubleClickSelectsTheProgramAndTheLine() {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(int, program);
        QFETCH(int, line);
        Editor e;
        LoadFixture(e);
        e.programs.InsertItem(3, 0, Call("Nulle")); // "Le label <Nulle> n'est pas défini"
        e.form.RefreshListing();
        bool closed = false;
        e.desktop.whileModal = [&](QDialog& d) {
            DoubleClick(d.findChild<ListingBox*>(QStringLiteral("ListBox1")), row);
            closed = !d.isVisible();
        };
        e.Action(command)->trigger();
        QVERIFY(closed);
        QCOMPARE(e.Selector()->currentIndex(), program);
        QCOMPARE(e.state.CurrentProgram, program);
        QCOMPARE(e.SelectedRow(), line - 1);
    }

    // A finding wider than the list shows whole as the tool tip of the line under the pointer.
    void longLinesShowWholeUnderThePointer() {
        Editor e;
        LoadFixture(e);
        QString tip;
        e.desktop.whileModal = [&tip](QDialog& d) {
            auto* box = d.findChild<ListingBox*>(QStringLiteral("ListBox1"));
            emit box->entered(box->model()->index(1, 0));
            tip = box->toolTip();
        };
        e.Action("Analyserlesprogrammes1")->trigger();
        QCOMPARE(tip, QStringLiteral("erreur : Le programme 2 peut aller au-delà de sa dernière "
                                     "ligne sans \"Fin du programme\" : il continue dans le "
                                     "programme 3 (pgm:2 ligne:2)"));
    }

    void doubleClickOnALineWithoutPositionDoesNothing() {
        Editor e;
        LoadFixture(e);
        bool open = false;
        e.desktop.whileModal = [&](QDialog& d) {
            DoubleClick(d.findChild<ListingBox*>(QStringLiteral("ListBox1")), 0); // the title
            open = d.isVisible();
        };
        e.Action("Analyserlesprogrammes1")->trigger();
        QVERIFY(open);
        QCOMPARE(e.state.CurrentProgram, 0);
    }

    void importReplacesTheProgramsAsOneStep() {
        Editor e;
        const Compilation compiled = CompilePrograms(WorkedExample(), [](const std::string&) {});
        const QString hex = e.Path("travail.hex");
        QVERIFY(WriteHexFile(hex.toStdString(), ZUNAVREX_BIN_DIR "/robot.hxx", compiled.starts,
                             *compiled.image)
                    .ok);
        e.ChooseAction(10);
        e.Insert(); // unsaved: the New confirmation comes first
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
        QVERIFY(e.state.Modified);
        QCOMPARE(e.desktop.Errors(), QStringList{});

        e.Action("Annuler1")->trigger();
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});
        e.Action("Retablir1")->trigger();
        QCOMPARE(e.ListingLines().size(), 4);
        QCOMPARE(e.Action("Annuler1")->text(), QStringLiteral("&Annuler l'importation"));
    }

    void importOfABadFileChangesNothing() {
        Editor e;
        const QString hex = e.Path("abime.hex");
        QVERIFY(WriteAll(hex, ":0100000042BC\r\n"));
        e.desktop.fileNames = {hex};
        e.Action("ImporterunfichierHEX1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de la lecture: Fichier HEX non valide, ligne 1 : somme "
                             "de contrôle BC incorrecte (attendue BD)"});
        QCOMPARE(e.ListingLines(), QStringList{});
        QVERIFY(!e.state.Modified);
    }
};

QTEST_MAIN(AnalysisTest)
#include "tst_analysis.moc"
