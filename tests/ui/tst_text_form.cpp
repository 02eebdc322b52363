// "Exporter en texte ..." and "Importer un texte ...": the programs out to the text form and
// back through the session's one way in, as one undoable step that counts as unsaved.

#include "editor_fixture.h"

#include "model/program_file.h"

using namespace zunavrex;

// Drives the text export and import through the editor's menu actions and checks the programs, the
// session's file and the unsaved mark afterwards. The scripted desktop answers dialogs from lists
// filled beforehand, so a file name or confirmation has to be pushed before the action that asks
// for it is triggered. Each test builds its own Editor, so no state passes between them.
class TextFormTest : public QObject {
    Q_OBJECT

  private slots:
    void exportThenImportGivesTheSameBytes() {
        Editor e;
        e.ChooseAction(4);
        e.Type("EditDelais", QStringLiteral("250"));
        e.Insert();
        e.InsertEnd();
        // The reference is the binary encoding, not the text: equal bytes after the round trip
        // show that the text form loses nothing the program file holds.
        const std::string before = EncodeProgramFile(e.programs);
        e.desktop.fileNames.push_back(e.Path("programmes.txt"));
        e.Action(QStringLiteral("Exporterentexte1"))->trigger();
        QCOMPARE(ReadAll(e.Path("programmes.txt")),
                 QByteArray("# Zunavrex programmes 1\n\nProgramme n°0\nAttente : 250 (ms)\nFin\n"));

        e.desktop.confirmations.push_back(true); // the programs are not saved
        e.Action(QStringLiteral("Nouveau1"))->trigger();
        e.desktop.fileNames.push_back(e.Path("programmes.txt"));
        e.Action(QStringLiteral("Importeruntexte1"))->trigger();
        QCOMPARE(EncodeProgramFile(e.programs), before);
        QVERIFY(e.state.Modified);
        QCOMPARE(e.Action(QStringLiteral("Annuler1"))->text(),
                 QStringLiteral("&Annuler l'importation"));
    }

    // An import undone gives the programs back with the file they belonged to: Save writes it.
    void importUndoneKeepsTheFile() {
        Editor e;
        e.InsertEnd();
        e.desktop.fileNames.push_back(e.Path("classe.pgm"));
        e.Action(QStringLiteral("Enregistrersous1"))->trigger();
        QVERIFY(WriteAll(e.Path("autre.txt"), "# Zunavrex programmes 1\nProgramme n°2\nFin\n"));
        e.desktop.fileNames.push_back(e.Path("autre.txt"));
        e.Action(QStringLiteral("Importeruntexte1"))->trigger();
        QCOMPARE(e.programs.Count(2), 1);
        // Imported programs belong to no file yet, so a plain Save cannot overwrite classe.pgm
        // with them.
        QVERIFY(e.form.Session().CurrentFile().isEmpty());
        e.Action(QStringLiteral("Annuler1"))->trigger();
        QCOMPARE(e.programs.Count(2), 0);
        QCOMPARE(e.form.Session().CurrentFile(), e.Path("classe.pgm"));
        QVERIFY(!e.state.Modified);
        e.InsertEnd();
        e.Action(QStringLiteral("Enregistrer1"))->trigger();
        // The one save dialog is that of "Enregistrer sous" above: the second save went to
        // classe.pgm without asking.
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::SaveDialog).size(), std::size_t{1});
    }

    void aBadTextChangesNothing() {
        Editor e;
        e.InsertEnd();
        QVERIFY(WriteAll(e.Path("mauvais.txt"),
                         "# Zunavrex programmes 1\nProgramme n°0\nMoteur DC1\n"));
        e.desktop.confirmations.push_back(true);
        e.desktop.fileNames.push_back(e.Path("mauvais.txt"));
        e.Action(QStringLiteral("Importeruntexte1"))->trigger();
        QCOMPARE(e.programs.Count(0), 1);
        QCOMPARE(e.desktop.Errors().size(), 1);
        QVERIFY2(e.desktop.Errors().first().contains(QStringLiteral("ligne 3")),
                 qPrintable(e.desktop.Errors().first()));
    }
};

QTEST_MAIN(TextFormTest)
#include "tst_text_form.moc"
