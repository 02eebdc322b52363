// The "Classe" window over a temporary folder, through the main window's action and the
// window's real widgets: the table graded against a reference and expectations, a file changed,
// added and removed while it is open, Enter opening a file as Open does, the choices kept for
// the folder, and the report exported and printed.

#include "editor/text_edge.h"
#include "editor_fixture.h"
#include "model/program_file.h"
#include "test_lines.h"
#include "ui/class/class_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QTableView>

#include <atomic>
#include <chrono>
#include <thread>

namespace zunavrex {

namespace {

// How long a test waits for a grading that the folder's change starts, on a loaded machine.
constexpr int kPatience = 60000;

// All the lines go into program 0, which is why the table has a single program column.
ProgramSet Set(std::vector<item> lines) {
    ProgramSet set;
    for (const item& it : lines)
        set.Append(0, it);
    return set;
}

ProgramSet Moving(std::uint32_t wait, int dc2Plus = 1) {
    return Set({test::DcStart(1, 1, 1, dc2Plus), test::Wait(wait), test::Stop(true, true, false),
                test::End()});
}

// The table's text, one line a row, as the view shows it in its order.
QStringList Rows(QTableView* table) {
    QStringList rows;
    const QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        // Column 1 is masked, so the expected rows do not depend on its text.
        for (int c = 0; c < m->columnCount(); ++c)
            cells << (c == 1 ? QStringLiteral("*") : m->index(r, c).data().toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Unlike a test with a fresh editor, these slots share one editor, one folder and one settings
// file, and run in the order they are declared. The files and choices left by
// gradesTheFolderAndFollowsIt are the starting point of the next three, so they cannot be
// reordered or run alone.
class ClassWindowTest : public QObject {
    Q_OBJECT

  private:
    Editor editor;
    QString folder;
    std::unique_ptr<QSettings> settings;

    // A failed QVERIFY leaves this helper only: the test is marked as failed, but the caller goes
    // on.
    void Save(const QString& path, const ProgramSet& set) {
        QVERIFY(SavePrograms(set, LocalPath(path)).ok);
    }

    // The folder is queued before the trigger, because the scripted folder dialog takes its answer
    // from that list. Returns null when no class window is found.
    ClassWindow* Open() {
        editor.desktop.fileNames.push_back(folder);
        editor.Action(QStringLiteral("Ouvrirclasse1"))->trigger();
        auto* window = editor.form.findChild<ClassWindow*>(QStringLiteral("ClassWindow"));
        return window;
    }

    QTableView* Table(ClassWindow* w) { return w->findChild<QTableView*>(QStringLiteral("ClassTable")); }

  private slots:
    void initTestCase() {
        // The settings live in a file of the test's own, so the user's real ones are neither read
        // nor changed.
        settings = std::make_unique<QSettings>(editor.Path(QStringLiteral("réglages.ini")),
                                               QSettings::IniFormat);
        editor.form.UseSettings(settings.get());
        folder = editor.Path(QStringLiteral("5e A"));
        QVERIFY(QDir().mkpath(folder));
        // The reference and the expectations lie beside the class folder, not in it, so they are
        // not listed as files to grade.
        Save(editor.Path(QStringLiteral("référence.pgm")), Moving(2000));
        // The limit is inclusive: a wait of 2000 ms just meets it. Alice thus conforms, Bruno has
        // the right duration but the wrong direction for DC2, and Chloé's file cannot be read at
        // all.
        WriteAll(editor.Path(QStringLiteral("attendus.txt")), "programme 0 : durée <= 2 s\n");
        Save(folder + QStringLiteral("/alice.pgm"), Moving(2000));
        Save(folder + QStringLiteral("/bruno.pgm"), Moving(2000, 0));
        WriteAll(folder + QStringLiteral("/chloé.pgm"), "abîmé");
    }

    void gradesTheFolderAndFollowsIt() {
        ClassWindow* w = Open();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Classe - ") + QDir::toNativeSeparators(folder));
        // The count of one holds because this is the first slot that opens the window; the record
        // is shared with later slots.
        QCOMPARE(editor.desktop.Of(ScriptedDesktop::Kind::FolderDialog).size(), 1u);
        // Without a reference or expectations the files are listed with their counts only.
        QTRY_COMPARE_WITH_TIMEOUT(w->Gradings(), 1, kPatience);
        // The unreadable file keeps its row, with empty cells rather than zeros for its counts.
        QCOMPARE(Rows(Table(w)), QStringList({QStringLiteral("alice.pgm|*|0|0|0|0/0"),
                                              QStringLiteral("bruno.pgm|*|0|0|0|0/0"),
                                              QStringLiteral("chloé.pgm|*||||0/0")}));
        // The name has to be queued before the click that opens the file dialog.
        editor.desktop.fileNames.push_back(editor.Path(QStringLiteral("référence.pgm")));
        w->findChild<QPushButton*>(QStringLiteral("ReferenceBrowse"))->click();
        editor.desktop.fileNames.push_back(editor.Path(QStringLiteral("attendus.txt")));
        w->findChild<QPushButton*>(QStringLiteral("ExpectationsBrowse"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(w->Model().Graded(), std::vector<int>{0}, kPatience);
        // The list of graded programs does not tell whether work is still going on, so the table
        // is read only once the window is idle too.
        QTRY_VERIFY_WITH_TIMEOUT(!w->Busy(), kPatience);
        // The last column is conforming programs over graded ones. A file that cannot be read
        // scores 0/1; it is not left out.
        QCOMPARE(Rows(Table(w)), QStringList({QStringLiteral("alice.pgm|*|0|0|0|✔|1/1"),
                                              QStringLiteral("bruno.pgm|*|0|0|0|✘|0/1"),
                                              QStringLiteral("chloé.pgm|*||||✘|0/1")}));
        QCOMPARE(Table(w)->model()->headerData(5, Qt::Horizontal).toString(),
                 QStringLiteral("Programme 0"));
        const QModelIndex bruno = Table(w)->model()->index(1, 5);
        // The cell shows just a mark, so its meaning is given in words to assistive tools.
        QCOMPARE(bruno.data(Qt::AccessibleTextRole).toString(), QStringLiteral("différent"));
        QCOMPARE(bruno.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("différent : Programme n°0, t=0 ms : DC2 - dans A (ligne 2), + "
                                "dans B (ligne 2)"));
        QCOMPARE(bruno.data(Qt::AccessibleDescriptionRole), bruno.data(Qt::ToolTipRole));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Summary"))->text(),
                 QStringLiteral("1 fichier sur 3 conforme"));
        // Saves a picture of the window only when the variable is set; nothing is checked on it.
        if (const QByteArray shot = qgetenv("ZUNAVREX_CLASS_SCREENSHOT"); !shot.isEmpty())
            w->grab().save(QString::fromLocal8Bit(shot));

        // Sorted by the program's column, the ones that conform first.
        Table(w)->sortByColumn(5, Qt::AscendingOrder);
        QVERIFY(Rows(Table(w)).first().startsWith(QStringLiteral("alice.pgm")));
        Table(w)->sortByColumn(0, Qt::DescendingOrder);
        QVERIFY(Rows(Table(w)).first().startsWith(QStringLiteral("chloé.pgm")));
        // Back to ascending names, since the row numbers used below rely on that order.
        Table(w)->sortByColumn(0, Qt::AscendingOrder);

        // Alice saves again with a longer wait, Bruno's file goes, David's comes.
        int before = w->Gradings();
        Save(folder + QStringLiteral("/alice.pgm"), Moving(2500));
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > before && !w->Busy(), kPatience);
        // The new wait of 2500 ms breaks both rules at once: it differs from the reference and
        // exceeds the 2 s allowed.
        QCOMPARE(Rows(Table(w)).first(), QStringLiteral("alice.pgm|*|0|0|0|✘|0/1"));
        QVERIFY(Table(w)->model()->index(0, 5).data(Qt::ToolTipRole).toString().contains(
            QStringLiteral("durée 2500 ms, attendu au plus 2000 ms")));
        before = w->Gradings();
        QVERIFY(QFile::remove(folder + QStringLiteral("/bruno.pgm")));
        Save(folder + QStringLiteral("/david.pgm"), Moving(2000));
        // A removal and an addition may be picked up in one grading or in two, so the wait also
        // covers the rows themselves, not just a higher count.
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > before && !w->Busy() &&
                    Rows(Table(w)) == QStringList({QStringLiteral("alice.pgm|*|0|0|0|✘|0/1"),
                                                   QStringLiteral("chloé.pgm|*||||✘|0/1"),
                                                   QStringLiteral("david.pgm|*|0|0|0|✔|1/1")}), kPatience);
        QVERIFY(!w->findChild<QProgressBar*>(QStringLiteral("Progress"))->isVisible());

        // The choices are kept for the folder: a window opened on it again finds them.
        ClassWindow again(editor.desktop);
        // Opened directly, without the action or any dialog, so the two paths can come only from
        // the settings. They are compared at once, before any grading is awaited.
        again.OpenFolder(folder, settings.get());
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Reference"))->text(),
                 editor.Path(QStringLiteral("référence.pgm")));
        QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Expectations"))->text(),
                 editor.Path(QStringLiteral("attendus.txt")));
        QTRY_COMPARE_WITH_TIMEOUT(again.Gradings(), 1, kPatience);
    }

    void enterOpensTheFileAsOpenDoes() {
        ClassWindow* w = Open();
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > 0 && !w->Busy(), kPatience);
        QTableView* table = Table(w);
        // Unsaved work in the editor: the question first, and Cancel keeps it.
        editor.ChooseAction(10);
        editor.Insert();
        // Makes sure there is something to lose; otherwise no question would be asked and the rest
        // would prove nothing.
        QVERIFY(editor.form.Session().Modified());
        table->setFocus();
        // Row 2 is david.pgm, after alice.pgm and chloé.pgm; the earlier slot removed Bruno's
        // file.
        table->setCurrentIndex(table->model()->index(2, 0));
        // No answer is queued for this first Enter, which counts as a refusal: one question is
        // recorded and the work stays modified.
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(editor.desktop.Of(ScriptedDesktop::Kind::Confirmation).size(), 1u);
        QVERIFY(editor.form.Session().Modified());
        editor.desktop.confirmations.push_back(true);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(editor.form.Session().CurrentFile(), folder + QStringLiteral("/david.pgm"));
        QVERIFY(!editor.form.Session().Modified());
        // The four lines of Moving have replaced the single inserted one.
        QCOMPARE(editor.ListingLines().size(), 4);
    }

    void aLongGradingShowsItsProgressAndCanBeCancelled() {
        ClassWindow* w = Open();
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > 0 && !w->Busy(), kPatience);
        const int before = w->Gradings();
        // The next grading is held until it is cancelled.
        const auto held = std::make_shared<std::atomic<bool>>(false);
        // The hook runs on the worker's thread. The flag is atomic because two threads use it, and
        // the hook shares its ownership, so it stays valid for as long as the hook exists.
        w->HoldGradingWith([held](const StopFlag& stop) {
            *held = true;
            // Nothing but the stop flag ends this loop, so the window can become idle again only
            // if the Cancel button really raises it.
            while (!stop.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        Save(folder + QStringLiteral("/david.pgm"), Moving(2100));
        // Waits until the worker is inside the hook, so what follows is checked during a grading
        // and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(held->load(), kPatience);
        auto* progress = w->findChild<QProgressBar*>(QStringLiteral("Progress"));
        auto* cancel = w->findChild<QPushButton*>(QStringLiteral("Cancel"));
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible() && cancel->isVisible(), kPatience);
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Summary"))->text(),
                 QStringLiteral("Notation en cours ..."));
        // The window answers meanwhile: it is not the worker's thread.
        QVERIFY(w->Busy());
        cancel->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->Busy(), kPatience);
        QVERIFY(!progress->isVisible());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Summary"))->text(),
                 QStringLiteral("Notation annulée"));
        // A cancelled grading is not counted, so `before` still serves for the wait further down.
        QCOMPARE(w->Gradings(), before);
        // Let go, the next change is graded again.
        w->HoldGradingWith({});
        // Also puts David's file back to the 2000 ms that the export test expects to conform.
        Save(folder + QStringLiteral("/david.pgm"), Moving(2000));
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > before && !w->Busy(), kPatience);
        QCOMPARE(Rows(Table(w)).last(), QStringLiteral("david.pgm|*|0|0|0|✔|1/1"));
    }

    void exportsAndPrintsTheReport() {
        ClassWindow* w = Open();
        QTRY_VERIFY_WITH_TIMEOUT(w->Gradings() > 0 && !w->Busy(), kPatience);
        const QString csv = editor.Path(QStringLiteral("bilan.csv"));
        editor.desktop.fileNames.push_back(csv);
        w->findChild<QPushButton*>(QStringLiteral("Export"))->click();
        const QByteArray bytes = ReadAll(csv);
        // The byte order mark lets spreadsheet programs recognise UTF-8 and show the accents
        // properly.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // The three bytes of the mark are skipped. Alice's detail joins two reasons with a
        // semicolon, which is also the field separator, hence the quotes around it. Chloé's
        // unreadable file leaves both counts empty.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)),
                 QStringLiteral("fichier;programme;résultat;détail;erreurs;avertissements\r\n"
                                "alice.pgm;0;différent;\"Programme n°0, t=2000 ms : DC1 + dans A "
                                "(ligne 2), arrêt dans B (ligne 4) ; durée 2500 ms, attendu au plus "
                                "2000 ms\";0;0\r\n"
                                "chloé.pgm;0;illisible;Le contenu du fichier n'est pas cohérent;;\r\n"
                                "david.pgm;0;conforme;;0;0\r\n"));
        // No printer: straight into a PDF file.
        const QString pdf = editor.Path(QStringLiteral("bilan.pdf"));
        editor.desktop.fileNames.push_back(pdf);
        w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
        // Only the signature is checked, not the pages.
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
        // With one, the question; the printer chosen.
        editor.desktop.printerPdfPath = editor.Path(QStringLiteral("imprimante.pdf"));
        // Picks the first entry offered.
        editor.desktop.choices.push_back(0);
        w->findChild<QPushButton*>(QStringLiteral("Print"))->click();
        // Exactly one question over both prints, so the first one, without a printer, asked
        // nothing.
        QCOMPARE(editor.desktop.Of(ScriptedDesktop::Kind::Choice).size(), 1u);
        QVERIFY(ReadAll(editor.desktop.printerPdfPath).startsWith("%PDF"));
        QVERIFY(editor.desktop.Errors().isEmpty());
        // Every control says what it is.
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Goes through all nested widgets but checks just these four kinds; the object name in
            // the message tells which one lacks its text.
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c) ||
                qobject_cast<QTableView*>(c) || qobject_cast<QProgressBar*>(c))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
    }

    // "position à la fin" is measured with the preferences' robot, and again when it changes.
    void theFinalPositionFollowsTheRobot() {
        // The shared member now points to a new folder for good, which does no harm as this is the
        // last slot. No choices have been kept for it, so it starts without a reference.
        folder = editor.Path(QStringLiteral("5e B"));
        QVERIFY(QDir().mkpath(folder));
        Save(folder + QStringLiteral("/emma.pgm"), Moving(2000)); // 200 mm ahead at 100 mm/s
        WriteAll(editor.Path(QStringLiteral("sol.txt")),
                 "programme 0 : position à la fin = 300 0 ± 1 mm\n");
        // Set before the window opens. At 150 mm/s the wait of 2 s gives 300 mm, exactly the
        // expected position.
        settings->setValue(QLatin1String(kRobotSpeedSetting), 150);
        ClassWindow* w = Open();
        editor.desktop.fileNames.push_back(editor.Path(QStringLiteral("sol.txt")));
        w->findChild<QPushButton*>(QStringLiteral("ExpectationsBrowse"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(w->Model().Graded() == std::vector<int>{0} && !w->Busy() &&
                                     Rows(Table(w)) == QStringList(QStringLiteral("emma.pgm|*|0|0|0|✔|1/1")),
                                 kPatience);
        // The default geometry runs at 100 mm/s: 200 mm in 2 s, 100 mm short where 1 mm is
        // tolerated.
        RobotGeometry slow;
        // No file changes here, so the new result can come only from the change of robot.
        w->SetRobot(slow);
        QTRY_VERIFY_WITH_TIMEOUT(!w->Busy() && Rows(Table(w)) ==
                                     QStringList(QStringLiteral("emma.pgm|*|0|0|0|✘|0/1")),
                                 kPatience);
        QCOMPARE(Table(w)->model()->index(0, 5).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("différent : position à la fin x = 200 mm, y = 0 mm, écart 100,0 mm, "
                                "attendu 300 0 ± 1 mm"));
        // Takes the speed out of the shared settings again.
        settings->remove(QLatin1String(kRobotSpeedSetting));
    }
};

} // namespace zunavrex

// The macro defines main, so it stands outside the namespace and takes the qualified class name.
QTEST_MAIN(zunavrex::ClassWindowTest)
#include "tst_class_window.moc"
