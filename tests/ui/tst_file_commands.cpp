// New, Open and Save As on real files in a temporary directory.

#include "editor_fixture.h"

#include "model/program_file.h"

#include <QFileInfo>

using namespace zunavrex;

namespace {

// New and Open must both ask this same question. The text has accents, so the checks decode it
// with fromUtf8.
const char* const kClearQuestion =
    "Le contenu des programmes a été modifié\nVoulez-vous vraiment tout effacer ?";
// Description and pattern alternate between the bars: one pair for *.pgm, one for all files. The
// open and the save dialog must both be given exactly this string.
const char* const kProgramFilter = "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*";

item Wait(std::uint32_t ms) {
    item it;
    it.code = acWait;
    it.delay = ms;
    return it;
}

// Programs 0 and 1 of one and two lines, program 2 of five.
ProgramSet Sample() {
    // The counts 1, 2 and 5 differ, so a block read into the wrong program shows up in Count. The
    // delay of 10 in program 0 is the one the listing must show after a load.
    ProgramSet set;
    set.Append(0, Wait(10));
    set.Append(1, Wait(20));
    set.Append(1, Wait(21));
    for (std::uint32_t i = 0; i < 5; ++i)
        set.Append(2, Wait(30 + i));
    return set;
}

QByteArray Bytes(const std::string& s) {
    // The length is passed along because the encoded file is binary: a zero byte would otherwise
    // end the copy early.
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

// Each test builds its own Editor, queues in desktop the answers its dialogs will get, triggers a
// menu action by name, then checks what the command asked and what it left behind. The answers
// have to be queued before trigger(), since the command asks for them while it runs.
class FileCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    // The line goes straight into the set, past the form, so Modified stays false although there
    // is a line to lose. New goes by that flag and clears program 3 without a dialog of any kind.
    void newWithoutChangesAsksNothing() {
        Editor e;
        e.programs.Append(3, Wait(5)); // held but not marked as a change
        e.ChooseProgram(3);
        e.Action("Nouveau1")->trigger();
        QVERIFY(e.desktop.requests.empty());
        QCOMPARE(e.programs.TotalLines(), std::size_t{0});
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.Listing()->Count(), 0);
    }

    void newWithChanges_data() {
        QTest::addColumn<bool>("answerOk");
        QTest::newRow("Cancel keeps everything") << false;
        QTest::newRow("OK clears") << true;
    }
    void newWithChanges() {
        QFETCH(bool, answerOk);
        Editor e;
        e.ChooseProgram(2);
        e.InsertEnd();
        e.desktop.confirmations = {answerOk};
        e.Action("Nouveau1")->trigger();
        // The size is compared before asked[0] is read: a failed QCOMPARE leaves the test there,
        // so an empty list is never indexed.
        const auto asked = e.desktop.Of(ScriptedDesktop::Kind::Confirmation);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].text, QString::fromUtf8(kClearQuestion));
        QCOMPARE(asked[0].caption, QStringLiteral("Confirmation d'effacement"));
        QCOMPARE(e.programs.Count(2), answerOk ? 0 : 1);
        QCOMPARE(e.state.Modified, !answerOk);
        QCOMPARE(e.state.CurrentProgram, answerOk ? 0 : 2);
        QCOMPARE(e.Listing()->Count(), answerOk ? 0 : 1);
    }

    void openGoodFile() {
        Editor e;
        const QString path = e.Path("sample.pgm");
        QVERIFY(WriteAll(path, Bytes(EncodeProgramFile(Sample()))));
        // Starting from program 1 lets the checks for program 0 below prove that opening moves the
        // selection back.
        e.ChooseProgram(1);
        e.desktop.fileNames = {path};
        e.Action("Ouvrir1")->trigger();
        const auto dialogs = e.desktop.Of(ScriptedDesktop::Kind::OpenDialog);
        QCOMPARE(dialogs.size(), std::size_t{1});
        // For a file dialog the recorded text holds the extension and the caption holds the
        // filter; the title has a field of its own.
        QCOMPARE(dialogs[0].text, QStringLiteral("pgm"));
        QCOMPARE(dialogs[0].caption, QString::fromUtf8(kProgramFilter));
        QCOMPARE(dialogs[0].title, QStringLiteral("Ouvrir un fichier de programmes"));
        QCOMPARE(e.desktop.Errors(), QStringList());
        QCOMPARE(e.programs.Count(2), 5);
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Attente : 10 (ms)"});
        QVERIFY(!e.state.Modified);
    }

    void openCancelledChangesNothing() {
        Editor e;
        e.InsertEnd();
        // The inserted line raised the flag; lowering it by hand keeps the question about lost
        // changes away, so the command goes straight to the file dialog. No file name is queued,
        // which stands for Cancel there.
        e.state.Modified = false;
        e.Action("Ouvrir1")->trigger();
        QCOMPARE(e.programs.Count(0), 1);
    }

    // A refused or cut file leaves what was read, and the listing shows exactly that.
    void openBadFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("program0");
        QTest::addColumn<QList<int>>("counts");
        const QByteArray good = Bytes(EncodeProgramFile(Sample()));
        QByteArray wrongIndex = good;
        // The very first byte belongs to the head of program 0's block, so the file is refused
        // before a record is read and the programs stay empty.
        wrongIndex[0] = 1;
        // Three blocks' heads and records so far, then half of program 2's fifth record.
        const qsizetype cut = 8 + 64 + 8 + 2 * 64 + 8 + 4 * 64 + 32;
        // What to know follows: what is shown, and that the file was left alone.
        QTest::newRow("first word 1")
            << wrongIndex
            << "Le contenu du fichier n'est pas cohérent\n\nLe fichier n'a pas été modifié."
            << QStringList{} << QList<int>{0, 0, 0};
        // The cut falls at byte 504: 72 for program 0, 136 for program 1, then a head of 8, four
        // whole records of 64 and 32 bytes of the fifth. The half record is dropped, which leaves
        // 1, 2 and 4 lines.
        QTest::newRow("cut in program 2")
            << good.left(cut)
            << "Le contenu du fichier n'est pas cohérent\n\nLes lignes lues avant l'endroit où "
               "le fichier n'est plus lisible sont affichées ; le fichier n'a pas été modifié. "
               "« Enregistrer sous ... » les garde dans un autre fichier."
            << QStringList{"ligne:1 ->Attente : 10 (ms)"} << QList<int>{1, 2, 4};
    }
    void openBadFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QStringList, program0);
        QFETCH(QList<int>, counts);
        Editor e;
        e.ChooseProgram(6);
        const QString path = e.Path("bad.pgm");
        QVERIFY(WriteAll(path, content));
        e.desktop.fileNames = {path};
        e.Action("Ouvrir1")->trigger();
        QCOMPARE(e.desktop.Errors(), QStringList{"Erreur lors de la lecture: " + message});
        for (int p = 0; p < counts.size(); ++p)
            QCOMPARE(e.programs.Count(p), counts[p]);
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.ListingLines(), program0);
    }

    // The window clears Modified only after a load that succeeded.
    void failedOpenKeepsModified() {
        Editor e;
        e.InsertEnd();
        QVERIFY(e.state.Modified);
        // The work is unsaved, so Open asks first; the OK queued here takes it on to the file that
        // does not exist.
        e.desktop.confirmations = {true};
        e.desktop.fileNames = {e.Path("absent.pgm")};
        e.Action("Ouvrir1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de la lecture: Impossible d'ouvrir le fichier"});
        QVERIFY(e.state.Modified);
    }

    void openMissingFile() {
        Editor e;
        e.desktop.fileNames = {e.Path("absent.pgm")};
        e.Action("Ouvrir1")->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de la lecture: Impossible d'ouvrir le fichier"});
    }

    void openAsksBeforeDroppingChanges_data() {
        QTest::addColumn<bool>("answerOk");
        QTest::newRow("Cancel keeps the work") << false;
        QTest::newRow("OK opens") << true;
    }
    void openAsksBeforeDroppingChanges() {
        QFETCH(bool, answerOk);
        Editor e;
        const QString path = e.Path("sample.pgm");
        QVERIFY(WriteAll(path, Bytes(EncodeProgramFile(Sample()))));
        // Program 9 is empty in the sample file. After OK its count of 0 shows that the old work
        // was replaced and not merged, and the 5 lines in program 2 that the file was read.
        e.ChooseProgram(9);
        e.InsertEnd();
        e.desktop.confirmations = {answerOk};
        e.desktop.fileNames = {path};
        e.Action("Ouvrir1")->trigger();
        const auto asked = e.desktop.Of(ScriptedDesktop::Kind::Confirmation);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].text, QString::fromUtf8(kClearQuestion));
        QCOMPARE(asked[0].caption, QStringLiteral("Confirmation d'effacement"));
        // The question comes first: Cancel shows no dialog at all.
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::OpenDialog).size(), std::size_t{answerOk});
        QCOMPARE(e.programs.Count(9), answerOk ? 0 : 1);
        QCOMPARE(e.programs.Count(2), answerOk ? 5 : 0);
        QCOMPARE(e.state.Modified, !answerOk);
        QCOMPARE(e.state.CurrentProgram, answerOk ? 0 : 9);
    }

    void saveAsThenOpen() {
        Editor e;
        e.ChooseAction(5);
        e.Type("EditLabel", "Départ");
        e.Insert();
        e.ChooseProgram(15);
        e.ChooseAction(6);
        e.Insert();
        e.InsertEnd();
        // A copy taken before the save, so the file and the reloaded set are compared with what
        // was entered, not with what the command may have left in the editor.
        const ProgramSet before = e.programs;
        const QString path = e.Path("round.pgm");
        e.desktop.fileNames = {path};
        e.Action("Enregistrersous1")->trigger();
        const auto dialogs = e.desktop.Of(ScriptedDesktop::Kind::SaveDialog);
        QCOMPARE(dialogs.size(), std::size_t{1});
        QCOMPARE(dialogs[0].text, QStringLiteral("pgm"));
        QCOMPARE(dialogs[0].caption, QString::fromUtf8(kProgramFilter));
        QCOMPARE(dialogs[0].title, QStringLiteral("Enregistrer les programmes"));
        QVERIFY(!e.state.Modified);
        // Sixteen program heads of 8 bytes make 128, empty programs included, and the three lines,
        // one in program 0 and two in program 15, take 64 bytes each: 320 in all.
        QCOMPARE(QFileInfo(path).size(), qint64(128 + 3 * 64));
        QCOMPARE(ReadAll(path), Bytes(EncodeProgramFile(before)));

        // A second editor starts with nothing in memory, so its lines can only come from the file.
        Editor again;
        again.desktop.fileNames = {path};
        again.Action("Ouvrir1")->trigger();
        QCOMPARE(again.desktop.Errors(), QStringList());
        for (int p = 0; p < kProgramCount; ++p)
            QVERIFY(again.programs.Items(p) == before.Items(p));
        QCOMPARE(again.ListingLines(), QStringList{"ligne:1 ->Label: Départ"});
        QVERIFY(again.form.close()); // nothing to ask once loaded
    }

    void failedSaveIsShownAndKeepsModified() {
        Editor e;
        e.InsertEnd();
        e.desktop.fileNames = {e.Path("no/such/dir/out.pgm")};
        e.Action("Enregistrersous1")->trigger();
        // The cause in the sentence itself.
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de l'enregistrement: Impossible de créer le fichier : "
                             "fichier ou dossier introuvable"});
        QVERIFY(e.state.Modified);
    }

    void saveCancelledWritesNothing() {
        Editor e;
        e.InsertEnd();
        e.Action("Enregistrersous1")->trigger();
        QVERIFY(e.state.Modified);
        // The temporary folder must stay empty: even an empty file left behind would fail here.
        QCOMPARE(QDir(e.dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
