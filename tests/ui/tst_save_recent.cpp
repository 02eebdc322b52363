// Save to the file last opened or saved, where the file dialogs open, and the recent files,
// on real files in a temporary directory.

#include "editor_fixture.h"

#include "editor/text_edge.h"
#include "model/program_file.h"
#include "ui/desktop/qt_desktop.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include <utility>
#include <vector>

using namespace zunavrex;

namespace {

using Kind = ScriptedDesktop::Kind;

// A program file of one end line in program `program`.
void WriteFile(const QString& path, int program) {
    ProgramSet set;
    item end;
    end.code = acEnd;
    set.Append(program, end);
    // QVERIFY returns from this helper only: a failed save marks the test as failed, yet the
    // calling test goes on to its next line.
    QVERIFY(SavePrograms(set, LocalPath(path)).ok);
}

QByteArray Encoded(const ProgramSet& set) {
    const std::string bytes = EncodeProgramFile(set);
    // The length is passed along because the encoded bytes may hold zeros, at which a plain C
    // string would be cut short.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QMenu* RecentMenu(Editor& e) {
    // Found by object name at any depth below the menu bar. The callers use the result unchecked,
    // so renaming the menu makes them crash rather than fail.
    return e.form.menuBar()->findChild<QMenu*>(QStringLiteral("Fichiersrecents1"));
}

QStringList RecentTexts(Editor& e) {
    QStringList texts;
    // Actions come in the order shown, so a text's index here is also the index to pass to
    // actions().at().
    for (QAction* a : RecentMenu(e)->actions())
        texts << a->text();
    return texts;
}

QString Entry(int n, const QString& path) {
    // The path goes in last, so a "%1" or "%2" inside it is left alone. Entry(1, "/tmp/a.pgm")
    // gives "&1 /tmp/a.pgm", the ampersand making the digit the entry's keyboard shortcut.
    return QStringLiteral("&%1 %2").arg(n).arg(QDir::toNativeSeparators(path));
}

} // namespace

class SaveRecentTest : public QObject {
    Q_OBJECT

  private slots:
    void saveAfterOpenWritesTheOpenedFile() {
        Editor e;
        const QString path = e.Path("opened.pgm");
        // The file's line is in program 3 while the edit below lands in program 0, so the counts
        // of one in each show that Save writes the whole set.
        WriteFile(path, 3);
        e.form.OpenFile(path);
        e.InsertEnd();
        QVERIFY(e.state.Modified);
        QCOMPARE(e.Action("Enregistrer1")->shortcut(), QKeySequence("Ctrl+S"));
        e.Action("Enregistrer1")->trigger();
        QVERIFY(e.desktop.Of(Kind::SaveDialog).empty());
        QCOMPARE(e.desktop.Errors(), QStringList());
        QCOMPARE(ReadAll(path), Encoded(e.programs));
        QCOMPARE(e.programs.Count(0), 1);
        QCOMPARE(e.programs.Count(3), 1);
        QVERIFY(!e.state.Modified);
        e.Action("Annuler1")->trigger();
        QVERIFY(e.state.Modified); // the saved state had the line
    }

    void saveWithoutAFileAsksForOneOnce() {
        Editor e;
        e.InsertEnd();
        // Answers are queued before the action that asks for them. A dialog that finds no queued
        // name counts as cancelled.
        e.desktop.fileNames.push_back(e.Path("first.pgm"));
        e.Action("Enregistrer1")->trigger();
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).size(), std::size_t{1});
        QCOMPARE(ReadAll(e.Path("first.pgm")), Encoded(e.programs));
        e.InsertEnd();
        e.Action("Enregistrer1")->trigger();
        // The desktop keeps its requests for the whole life of the editor, so a total still at 1
        // means that the second save asked nothing.
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).size(), std::size_t{1});
        QCOMPARE(ReadAll(e.Path("first.pgm")), Encoded(e.programs));
        QCOMPARE(e.programs.Count(0), 2);
        // New forgets the file: Save asks again.
        e.desktop.confirmations.push_back(true);
        e.Action("Nouveau1")->trigger();
        // No name is queued, so this dialog is cancelled; that it was asked at all is what the
        // count of 2 checks.
        e.Action("Enregistrer1")->trigger();
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).size(), std::size_t{2});
    }

    void dialogsOpenInTheLastFolderOfferingTheFileName() {
        Editor e;
        QDir(e.dir.path()).mkdir(QStringLiteral("sub"));
        const QString folder = e.Path("sub");
        const QString path = folder + QStringLiteral("/robot.pgm");
        WriteFile(path, 0);
        e.desktop.fileNames.push_back(path);
        e.Action("Ouvrir1")->trigger();
        // Nothing has been opened or saved yet, so the first dialog is given no place to start.
        QCOMPARE(e.desktop.Of(Kind::OpenDialog).back().start, QString());

        e.Action("Enregistrersous1")->trigger(); // cancelled
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start, path);
        e.Action("Compiler1")->trigger(); // cancelled
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start,
                 folder + QStringLiteral("/robot.hex"));
        e.Action("Ouvrir1")->trigger(); // cancelled
        QCOMPARE(e.desktop.Of(Kind::OpenDialog).back().start, path);

        // A HEX file written elsewhere moves the folder last used.
        e.desktop.fileNames.push_back(e.Path("out.hex"));
        e.Action("Compiler1")->trigger();
        QVERIFY(QFileInfo::exists(e.Path("out.hex")));
        e.Action("Enregistrersous1")->trigger();
        // Folder and name are tracked apart: the folder now comes from out.hex and the name from
        // the opened sub/robot.pgm, which gives a path where no file exists.
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start, e.Path("robot.pgm"));

        // A new set has no name to offer, only the folder.
        e.Action("Nouveau1")->trigger();
        e.Action("Enregistrersous1")->trigger();
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start, e.dir.path());
    }

    // A folder is remembered only once a regular file there was read or written: a save to
    // /proc, an open of a folder or of a file that is not a program file, a HEX output to a
    // device, leave the folder where the dialogs open as it was, in the settings too.
    void failuresLeaveTheLastFolderAsItWas() {
        QTemporaryDir home;
        // An INI file in a temporary folder keeps the user's own settings out of the test. It is
        // declared before the editor that receives its address, so it outlives it.
        QSettings settings(home.filePath(QStringLiteral("zunavrex.conf")), QSettings::IniFormat);
        Editor e;
        e.form.UseSettings(&settings);
        const QString kept = e.Path("kept.pgm");
        e.desktop.fileNames.push_back(kept);
        e.Action("Enregistrersous1")->trigger();
        QVERIFY(QFileInfo(kept).isFile());
        const QString folder = QFileInfo(kept).absolutePath();
        QCOMPARE(settings.value("lastFolder").toString(), folder);

        QDir(e.dir.path()).mkdir(QStringLiteral("dossier.pgm"));
        // Each row must fail with exactly one error. The action's name is also the message printed
        // when a row does not.
        for (const auto& [action, path] : std::vector<std::pair<const char*, QString>>{
                 {"Enregistrersous1", QStringLiteral("/proc/essai.pgm")},
                 {"Ouvrir1", e.Path("dossier.pgm")},
                 {"Ouvrir1", QStringLiteral("/proc/self/status")},
                 {"Compiler1", QStringLiteral("/proc/essai.hex")},
                 {"ImporterunfichierHEX1", QStringLiteral("/proc/self/status")}}) {
            const std::size_t errors = e.desktop.Of(Kind::Error).size();
            e.desktop.fileNames.push_back(path);
            // Opening and importing replace the programs, so they get a yes in case the editor
            // asks first; saving and compiling discard nothing.
            if (QString::fromLatin1(action) == "Ouvrir1" ||
                QString::fromLatin1(action) == "ImporterunfichierHEX1")
                e.desktop.confirmations.push_back(true);
            e.Action(action)->trigger();
            QVERIFY2(e.desktop.Of(Kind::Error).size() == errors + 1, action);
            QCOMPARE(settings.value("lastFolder").toString(), folder);
        }
        // Drops any name a failed action left unused, so that the next dialog is really cancelled.
        e.desktop.fileNames.clear();
        e.Action("Enregistrersous1")->trigger(); // cancelled
        // The folder alone, the programs read last belonging to no file.
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start, folder);
    }

    void qtDialogStartsWhereAsked() {
        QTemporaryDir dir;
        QFileDialog dialog;
        // With Qt's own dialog, the folder and selection can be read back without showing
        // anything.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        StartFileDialogAt(dialog, dir.filePath(QStringLiteral("robot.pgm")));
        // Both sides are resolved because the temporary folder may be reached through a symbolic
        // link.
        QCOMPARE(QFileInfo(dialog.directory().absolutePath()).canonicalFilePath(),
                 QFileInfo(dir.path()).canonicalFilePath());
        // value(0) gives an empty string when nothing is selected, so the comparison fails instead
        // of the list access aborting.
        QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(),
                 QStringLiteral("robot.pgm"));
    }

    void recentFilesNewestFirstEightAtMost() {
        Editor e;
        QVERIFY(!RecentMenu(e)->isEnabled());
        QStringList paths;
        // Nine files are one more than the menu holds. File i has its only line in program i, so
        // Count(i) tells later which file is open.
        for (int i = 0; i < 9; ++i) {
            paths << e.Path(QStringLiteral("f%1.pgm").arg(i));
            WriteFile(paths.last(), i);
            e.form.OpenFile(paths.last());
        }
        QStringList expected;
        // i = 8 gives entry 1 for f8 and i = 1 gives entry 8 for f1; f0, the oldest, has dropped
        // out.
        for (int i = 8; i >= 1; --i)
            expected << Entry(9 - i, paths[i]);
        QCOMPARE(RecentTexts(e), expected);
        QVERIFY(RecentMenu(e)->isEnabled());

        // Choosing one opens it and puts it first.
        RecentMenu(e)->actions().at(3)->trigger();
        QCOMPARE(e.programs.Count(5), 1);
        QCOMPARE(RecentTexts(e).first(), Entry(1, paths[5]));
        QCOMPARE(RecentTexts(e).size(), 8);

        // A file saved under a new name joins them.
        e.desktop.fileNames.push_back(e.Path("saved.pgm"));
        e.Action("Enregistrersous1")->trigger();
        QCOMPARE(RecentTexts(e).first(), Entry(1, e.Path("saved.pgm")));
    }

    void missingRecentFileIsRemovedWithTheUsualMessage() {
        Editor e;
        const QString gone = e.Path("gone.pgm");
        const QString kept = e.Path("kept.pgm");
        WriteFile(gone, 1);
        WriteFile(kept, 2);
        e.form.OpenFile(gone);
        e.form.OpenFile(kept);
        // Removed only after both were opened, so it is still listed, at index 1 behind the newer
        // file.
        QVERIFY(QFile::remove(gone));
        RecentMenu(e)->actions().at(1)->trigger();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur lors de la lecture: Impossible d'ouvrir le fichier"});
        QCOMPARE(RecentTexts(e), QStringList{Entry(1, kept)});
    }

    void recentFilesAskBeforeDiscardingChanges() {
        Editor e;
        const QString path = e.Path("a.pgm");
        WriteFile(path, 4);
        e.form.OpenFile(path);
        e.InsertEnd();
        // No confirmation is queued, which counts as a refusal. Even reopening the same file has
        // to ask, since it would lose the inserted line.
        RecentMenu(e)->actions().at(0)->trigger(); // Cancel
        QCOMPARE(e.desktop.Of(Kind::Confirmation).size(), std::size_t{1});
        QCOMPARE(e.programs.Count(0), 1);
        QVERIFY(e.state.Modified);
    }

    void recentFilesAndFolderKeptInSettings() {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("zunavrex.conf"));
        const QString path = dir.filePath(QStringLiteral("kept.pgm"));
        {
            // The inner scope ends the first session: the editor goes first, then the settings,
            // whose destructor writes pending changes to the file that the second session reads.
            QSettings settings(ini, QSettings::IniFormat);
            Editor e;
            e.form.UseSettings(&settings);
            WriteFile(path, 0);
            e.form.OpenFile(path);
        }
        QSettings settings(ini, QSettings::IniFormat);
        Editor e;
        e.form.UseSettings(&settings);
        QCOMPARE(RecentTexts(e), QStringList{Entry(1, path)});
        e.Action("Enregistrersous1")->trigger();
        // The new editor has opened nothing, so only the remembered folder is offered, without a
        // file name.
        QCOMPARE(e.desktop.Of(Kind::SaveDialog).back().start, dir.path());
    }
};

// Creates the application object that widgets need before any test runs, then calls the private
// slots in the order they are declared.
QTEST_MAIN(SaveRecentTest)
#include "tst_save_recent.moc"
