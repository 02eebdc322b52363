// Mistakes shown while editing: the marks beside the listing's lines and on the program
// selector, the status bar's counts, file and result, F8 and Shift+F8 across programs, what a
// failed compile says, and the window grown by the status bar alone.

#include "editor_fixture.h"

#include "editor/text_edge.h"
#include "model/program_file.h"
#include "test_lines.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>

#include <functional>

using namespace zunavrex;
using namespace zunavrex::test;

namespace {

QString Counts(Editor& e) {
    auto* counts = e.form.statusBar()->findChild<QToolButton*>(QStringLiteral("StatusCounts"));
    return counts->isVisible() ? counts->text() : QString();
}

QString StatusText(Editor& e, const char* name) {
    return e.form.statusBar()->findChild<QLabel*>(QLatin1String(name))->text();
}

LineMark::Finding MarkOf(Editor& e, int row) {
    const LineMark* mark = e.Listing()->Mark(row);
    return mark ? mark->finding : LineMark::Finding::None;
}

// A call of an undefined label in program 0, then an end line: program 0 holds an error on
// its first line.
void CallUndefined(Editor& e) {
    e.ChooseAction(6);
    e.Type("EditLabel", QStringLiteral("NULLE"));
    e.Insert();
    e.InsertEnd();
}

using Gesture = std::function<void(Editor&)>;

} // namespace

Q_DECLARE_METATYPE(Gesture)

class FindingsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each kind of change brings the marks and counts up to date at once.
    void marksFollowEveryChange_data() {
        QTest::addColumn<Gesture>("change");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("firstLineMarked");
        QTest::newRow("insert") << Gesture([](Editor&) {}) << "1 erreur" << true;
        QTest::newRow("delete") << Gesture([](Editor& e) {
            e.SelectRow(0);
            e.Delete();
        }) << "" << false;
        QTest::newRow("undo") << Gesture([](Editor& e) {
            e.SelectRow(0);
            e.Delete();
            e.Action(QStringLiteral("Annuler1"))->trigger();
        }) << "1 erreur" << true;
        QTest::newRow("sub-program defined after") << Gesture([](Editor& e) {
            e.ChooseAction(5);
            e.Type("EditLabel", QStringLiteral("NULLE"));
            e.Insert();
            e.ChooseAction(7);
            e.Insert();
        }) << "" << false;
        QTest::newRow("replace") << Gesture([](Editor& e) {
            e.SelectRow(0);
            e.ChooseAction(4);
            e.Type("EditDelais", QStringLiteral("5"));
            e.Click("ButtonReplace");
        }) << "" << false;
        QTest::newRow("New") << Gesture([](Editor& e) {
            e.desktop.confirmations.push_back(true);
            e.Action(QStringLiteral("Nouveau1"))->trigger();
        }) << "" << false;
    }
    void marksFollowEveryChange() {
        QFETCH(Gesture, change);
        QFETCH(QString, counts);
        QFETCH(bool, firstLineMarked);
        Editor e;
        CallUndefined(e);
        change(e);
        QCOMPARE(Counts(e), counts);
        QCOMPARE(MarkOf(e, 0) == LineMark::Finding::Error, firstLineMarked);
        QCOMPARE(!e.Selector()->itemIcon(0).isNull(), firstLineMarked);
        if (firstLineMarked) {
            const QModelIndex line = e.Listing()->model()->index(0, 0);
            QVERIFY(line.data(Qt::AccessibleDescriptionRole).toString().contains("NULLE"));
            QVERIFY(line.data(Qt::ToolTipRole).toString().contains("n'est pas d"));
        }
    }

    // F8 walks the errors and warnings forward across programs and wraps round; Shift+F8 back.
    void f8WalksTheFindings() {
        Editor e;
        e.programs.Append(0, Wait(10));
        e.programs.Append(0, Call("A"));
        e.programs.Append(0, End());
        e.programs.Append(5, Call("B"));
        e.programs.Append(5, End());
        e.desktop.confirmations.push_back(true);
        QVERIFY(SavePrograms(e.programs, LocalPath(e.Path("f.pgm"))).ok);
        e.form.OpenFile(e.Path("f.pgm"));
        e.SelectRow(0);
        QAction* next = e.Action(QStringLiteral("Erreursuivante1"));
        QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_F8));
        next->trigger();
        QCOMPARE(qMakePair(e.state.CurrentProgram, e.SelectedRow()), qMakePair(0, 1));
        next->trigger();
        QCOMPARE(qMakePair(e.state.CurrentProgram, e.SelectedRow()), qMakePair(5, 0));
        next->trigger();
        QCOMPARE(qMakePair(e.state.CurrentProgram, e.SelectedRow()), qMakePair(0, 1));
        e.Action(QStringLiteral("Erreurprecedente1"))->trigger();
        QCOMPARE(qMakePair(e.state.CurrentProgram, e.SelectedRow()), qMakePair(5, 0));
        QCOMPARE(StatusText(e, "StatusFile"), QStringLiteral("f.pgm"));
    }

    // The file's name with a mark while unsaved, and what the last command did.
    void statusBarSaysTheFileAndTheResult() {
        Editor e;
        QCOMPARE(StatusText(e, "StatusFile"), QStringLiteral("Sans nom"));
        e.InsertEnd();
        QCOMPARE(StatusText(e, "StatusFile"), QStringLiteral("Sans nom (non enregistré)"));
        QCOMPARE(StatusText(e, "StatusResult"), QStringLiteral("Ligne insérée"));
        e.desktop.fileNames.push_back(e.Path("robot.pgm"));
        e.Action(QStringLiteral("Enregistrer1"))->trigger();
        QCOMPARE(StatusText(e, "StatusFile"), QStringLiteral("robot.pgm"));
    }

    // A failed compile scrolls its first report line into view and names the line that stops
    // it; the selection stays as the command leaves it.
    void failedCompileSaysWhere() {
        Editor e;
        for (int i = 0; i < 40; ++i)
            e.InsertEnd();
        e.ChooseProgram(3);
        for (int i = 0; i < 40; ++i)
            e.InsertEnd();
        e.ChooseAction(6);
        e.Type("EditLabel", QStringLiteral("NULLE"));
        e.Insert();
        e.SelectRow(2);
        e.Action(QStringLiteral("Compiler1"))->trigger();
        QCOMPARE(StatusText(e, "StatusResult"),
                 QStringLiteral("La compilation échoue : Programme n°3, ligne 41"));
        ListingBox* box = e.Listing();
        const QRect first = box->visualRect(box->model()->index(41, 0));
        QVERIFY(box->viewport()->rect().intersects(first));
        QCOMPARE(e.SelectedRow(), 2);
    }

    // A large set is checked in the background: the edit returns at once, and the marks and
    // counts follow as soon as its findings are there, never those of an earlier version.
    void largeSetIsCheckedInTheBackground() {
        Editor e;
        ProgramSet set;
        // One byte a line, so that the set fits the image: all but the first never run.
        for (int i = 0; i < 25000; ++i)
            set.Append(1, End());
        QVERIFY(SavePrograms(set, LocalPath(e.Path("grand.pgm"))).ok);
        e.form.OpenFile(e.Path("grand.pgm"));
        e.form.Session().WaitForFindings();
        QCOMPARE(Counts(e), QStringLiteral("1 avertissement"));
        CallUndefined(e); // in program 0
        e.SelectRow(0);
        e.Delete();       // then at once back to no mistake
        CallUndefined(e); // after the end line left: the end, the call, an end
        QTRY_COMPARE(Counts(e), QStringLiteral("1 erreur, 2 avertissements"));
        QTRY_VERIFY(MarkOf(e, 1) == LineMark::Finding::Error);
        QVERIFY(!e.Selector()->itemIcon(0).isNull());
    }

    // The window grows by the status bar's height alone; the client area stays as given.
    // "Remarques sur les programmes": the errors first, whatever their program; a long finding
    // reads whole in its wrapped tool tip.
    void findingsComeBySeverityThenPlace() {
        Editor e;
        e.ChooseAction(5); // a label nothing calls: information, in program 0
        e.Type("EditLabel", QStringLiteral("INUTILE"));
        e.Insert();
        e.InsertEnd();
        e.ChooseProgram(1);
        CallUndefined(e); // an error, in program 1
        e.Action(QStringLiteral("Analyserlesprogrammes1"))->trigger();
        auto* findings = e.form.findChild<QDialog*>(QStringLiteral("FindingsWindow"));
        QVERIFY(findings);
        auto* box = findings->findChild<ListingBox*>(QStringLiteral("ListBox1"));
        QVERIFY(box->Count() >= 2);
        QVERIFY2(box->Line(0).contains(QStringLiteral("NULLE")), qPrintable(box->Line(0)));
        QVERIFY2(box->Line(box->Count() - 1).startsWith(QStringLiteral("information")),
                 qPrintable(box->Line(box->Count() - 1)));
        const QString tip = box->model()->index(0, 0).data(Qt::ToolTipRole).toString();
        QVERIFY(Qt::mightBeRichText(tip));
        QVERIFY(tip.contains(box->Line(0).toHtmlEscaped()));
    }

    void windowGrowsByTheStatusBar() {
        Editor e;
        QCOMPARE(e.form.centralWidget()->size(), QSize(765, 422));
        QCOMPARE(e.form.height(), e.form.menuBar()->height() + 422 + e.form.statusBar()->height());
        QCOMPARE(e.form.width(), 765);
    }
};

QTEST_MAIN(FindingsTest)
#include "tst_findings.moc"
