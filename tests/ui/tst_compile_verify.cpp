// Verify in its window, Compile into the listing and a HEX file, About, and the print
// commands' own checks.

#include "editor_fixture.h"
#include "model/program_file.h"

#include <QFileInfo>
#include <QLabel>

using namespace zunavrex;

namespace {

// The template as the HEX file holds it: every line ends with CR LF.
QByteArray TemplateLines() {
    QByteArray t = ReadAll(QStringLiteral(ZUNAVREX_BIN_DIR "/robot.hxx"));
    // Line ends are first brought down to LF, because replacing LF with CR LF in text that already
    // had CR LF would give CR CR LF.
    t.replace("\r\n", "\n");
    // A template whose last line lacks its line end gets one, so the records that follow start on
    // a line of their own; an empty read stays empty.
    if (!t.isEmpty() && !t.endsWith('\n')) t += '\n';
    t.replace("\n", "\r\n");
    return t;
}

const char* const kHexFilter = "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*";

} // namespace

// Each test builds its own Editor, so programs, scripted answers and recorded requests start
// afresh. Answers must be queued before the action is triggered, as the dialogs take them during
// trigger().
class CompileVerifyTest : public QObject {
    Q_OBJECT

  private slots:
    void verifyTwiceShowsOneReport() {
        Editor e;
        e.ChooseProgram(2);
        for (int i = 0; i < 4; ++i)
            e.InsertEnd();
        e.ChooseAction(6);
        e.Type("EditLabel", "X");
        e.Insert();
        const QStringList expected = {"Début de la vérification",
                                      "Le label <X> n'est pas défini (pgm:2 ligne:5)",
                                      "1 erreur trouvée"};
        QStringList seen;
        e.desktop.whileModal = [&seen](QDialog& d) {
            seen = Lines(d.findChild<ListingBox*>(QStringLiteral("ListBox1")));
        };
        e.Action("Verifier1")->trigger();
        QCOMPARE(seen, expected);
        // Emptied so that a second trigger that showed nothing could not pass on the lines left
        // from the first.
        seen.clear();
        e.Action("Verifier1")->trigger();
        QCOMPARE(seen, expected);
        const auto shown = e.desktop.Of(ScriptedDesktop::Kind::Modal);
        // QCOMPARE leaves the test on failure, so the size check also guards the indexing below.
        QCOMPARE(shown.size(), std::size_t{2});
        QCOMPARE(shown[0].text, QStringLiteral("Vérification des programmes"));
        QCOMPARE(shown[0].caption, QStringLiteral("Form3"));
    }

    // The report follows the programs as they are at each showing.
    void verifyAfterAChange() {
        Editor e;
        e.Action("Verifier1")->trigger();
        auto* report = e.verification.findChild<ListingBox*>(QStringLiteral("ListBox1"));
        QCOMPARE(Lines(report),
                 (QStringList{"Début de la vérification", "Vérification des labels : OK",
                              "Vérification finale : OK", "Pas d'erreur dans les programmes"}));
        // Two labels with one name count as two errors.
        for (int i = 0; i < 2; ++i) {
            e.ChooseAction(5);
            e.Type("EditLabel", "L");
            e.Insert();
        }
        e.Action("Verifier1")->trigger();
        QCOMPARE(Lines(report).last(), QStringLiteral("2 erreurs trouvées"));
        // A clean report has four lines too, so this count only means something beside the text of
        // the last line: here it is the opening line, two errors and the total.
        QCOMPARE(report->Count(), 4);
    }

    void verificationWindowLayout() {
        Editor e;
        QCOMPARE(e.verification.windowTitle(), QStringLiteral("Vérification des programmes"));
        QCOMPARE(e.verification.findChild<ListingBox*>("ListBox1")->geometry(),
                 QRect(16, 16, 457, 193));
        auto* ok = e.verification.findChild<QPushButton*>("Button1");
        QCOMPARE(ok->geometry(), QRect(208, 216, 75, 25));
        e.verification.show();
        ok->click();
        QVERIFY(!e.verification.isVisible());
    }

    void compileWithUndefinedLabel() {
        Editor e;
        e.InsertEnd();
        e.ChooseAction(8);
        e.Type("EditLabel", "Ailleurs");
        e.Insert();
        // The two inserts set Modified; cleared here, it shows at the end whether a failed compile
        // touches it.
        e.state.Modified = false;
        // A name is ready although none should be asked for: if the compile went on to save, the
        // file would appear and the checks below would fail.
        e.desktop.fileNames = {e.Path("out.hex")};
        e.Action("Compiler1")->trigger();
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Fin", "ligne:2 ->Saut en :Ailleurs",
                              "Le label <Ailleurs> n'est pas défini (pgm:0 ligne:2)"}));
        QCOMPARE(e.SelectedRow(), 1);        // the report line leaves the selection where it was
        QVERIFY(e.desktop.requests.empty()); // no dialog, no box
        QVERIFY(!QFileInfo::exists(e.Path("out.hex")));
        QVERIFY(!e.state.Modified);
        QCOMPARE(e.programs.Count(0), 2);
    }

    void compileSixteenEmptyPrograms() {
        Editor e;
        const QString path = e.Path("empty.hex");
        e.desktop.fileNames = {path};
        e.Action("Compiler1")->trigger();
        const auto dialogs = e.desktop.Of(ScriptedDesktop::Kind::SaveDialog);
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs[0].text, QStringLiteral("hex"));
        QCOMPARE(dialogs[0].caption, QString::fromUtf8(kHexFilter));
        QCOMPARE(dialogs[0].title, QStringLiteral("Enregistrer le fichier HEX"));
        QCOMPARE(e.desktop.Errors(), QStringList());
        QCOMPARE(ReadAll(path), TemplateLines() + ":107F00007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF81\r\n"
                                                  ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n"
                                                  ":00000001FF\r\n");
    }

    void compileCancelledWritesNothing() {
        // No file name is queued, and the scripted dialog answers that as a cancel.
        Editor e;
        e.Action("Compiler1")->trigger();
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::SaveDialog).size(), std::size_t{1});
        QCOMPARE(QDir(e.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void compileFileErrorsInOrder() {
        Editor e;
        e.desktop.executableDir = e.dir.path(); // no robot.hxx there
        // The parent folders do not exist, so creating the output fails as well; the compile
        // reports both files, template first, and does not stop at the first failure.
        e.desktop.fileNames = {e.Path("missing/dir/out.hex")};
        e.Action("Compiler1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 (QStringList{"Erreur d'ouverture du fichier: Impossible d'ouvrir le fichier "
                              "'robot.hxx'",
                              "Erreur d'ouverture du fichier: Impossible de créer le fichier "
                              "demandé"}));
        // The boxes keep their texts; each file and its cause are the detailed text.
        const auto boxes = e.desktop.Of(ScriptedDesktop::Kind::Error);
        QCOMPARE(boxes.size(), std::size_t{2});
        QCOMPARE(boxes[0].detail,
                 e.Path("robot.hxx") + QStringLiteral(" : fichier ou dossier introuvable"));
        QCOMPARE(boxes[1].detail, e.Path("missing/dir/out.hex") +
                                      QStringLiteral(" : fichier ou dossier introuvable"));
    }

    // The HEX file never replaces the open program file, named directly or through a link.
    void compileIntoTheOpenProgramFile_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("same name") << false;
        QTest::newRow("symbolic link") << true;
    }
    void compileIntoTheOpenProgramFile() {
        QFETCH(bool, throughLink);
        Editor e;
        const QString path = e.Path("programmes.pgm");
        const std::string encoded = EncodeProgramFile(ProgramSet{});
        // The length is given because the encoded bytes may contain zeros, and cast because
        // QByteArray counts with a signed size.
        const QByteArray bytes(encoded.data(), static_cast<qsizetype>(encoded.size()));
        QVERIFY(WriteAll(path, bytes));
        e.desktop.fileNames = {path};
        // Opening through the command is what makes this path the open program file that the
        // compile checks its output against.
        e.Action("Ouvrir1")->trigger();
        QString output = path;
        if (throughLink) {
            output = e.Path("lien.hex");
            // The link is another name for the same file, so comparing the names alone would let
            // it through.
            QVERIFY(QFile::link(path, output));
        }
        e.desktop.fileNames = {output};
        e.Action("Compiler1")->trigger();
        // The message quotes the name as chosen, so the link row expects the link's path and not
        // its target's.
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur d'ouverture du fichier: Le fichier de sortie '" + output +
                             "' est le fichier des programmes : rien n'est écrit"});
        QCOMPARE(ReadAll(path), bytes);
    }

    void about() {
        Editor e;
        QString title;
        QStringList texts;
        e.desktop.whileModal = [&](QDialog& d) {
            title = d.windowTitle();
            for (QLabel* l : d.findChildren<QLabel*>())
                texts << l->text();
            // A failed QVERIFY here leaves only the lambda; the rest of the test still runs, with
            // the failure recorded.
            QVERIFY(d.findChild<QPushButton*>(QStringLiteral("OKBtn"))->isDefault());
        };
        e.Action("Apropos1")->trigger();
        QCOMPARE(title, QStringLiteral("A Propos ..."));
        QVERIFY(texts.contains(QStringLiteral("Zunavrex Version 1.0")));
        QCOMPARE(texts.size(), 3);
        QCOMPARE(e.about.size(), QSize(296, 179));
    }

    void printWithoutPrinter_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("current program") << "Imprimerlepgmencours1";
        QTest::newRow("all programs") << "Imprimertouslespgms1";
    }
    void printWithoutPrinter() {
        QFETCH(QString, action);
        Editor e;
        e.Action(action)->trigger();
        const auto boxes = e.desktop.Of(ScriptedDesktop::Kind::Choice);
        QCOMPARE(boxes.size(), std::size_t{1});
        QVERIFY(boxes.front().text.startsWith(QStringLiteral("Aucune imprimante n'est installée")));
    }

    void printCurrentNeedsAProgram() {
        Editor e;
        // -1 is Qt's value for no current entry, which the command must refuse rather than use as
        // a program number.
        e.Selector()->setCurrentIndex(-1);
        e.Action("Imprimerlepgmencours1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur de saisie: Selectionnez un numéro de programme"});
    }
};

// QTEST_MAIN supplies main(); the .moc include after it is needed because a class with Q_OBJECT is
// defined in a .cpp.
QTEST_MAIN(CompileVerifyTest)
#include "tst_compile_verify.moc"
