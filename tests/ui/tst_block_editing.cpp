// Blocks of lines in the main window: selected with the mouse and the keyboard, then deleted,
// cut, pasted, moved and duplicated as one step each, which one undo takes back to the exact
// earlier bytes; blocks travel between programs through the clipboard.

#include "editor_fixture.h"

#include "model/program_file.h"
#include "model/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUndoStack>

#include <functional>

using namespace zunavrex;

namespace {

item Wait(std::uint32_t ms, std::int32_t number) {
    item it{};
    it.code = acWait;
    it.delay = ms;
    it.number = number;
    return it;
}

// Program 0 holds six waits of 1 to 6 ms, numbered 1 to 6.
void FillSix(Editor& e) {
    for (int i = 1; i <= 6; ++i)
        e.programs.Append(0, Wait(static_cast<std::uint32_t>(i), i));
    e.form.RefreshListing();
}

std::vector<int> Delays(const Editor& e, int program = 0) {
    std::vector<int> delays;
    for (const item& it : e.programs.Items(program))
        delays.push_back(static_cast<int>(it.delay));
    return delays;
}

std::vector<int> Selected(Editor& e) {
    return e.Listing()->SelectedRows();
}

// A click on the first row, then a Ctrl+click on each other one.
void SelectRows(Editor& e, const std::vector<int>& rows) {
    ListingBox* box = e.Listing();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QModelIndex index = box->model()->index(rows[i], 0);
        QTest::mouseClick(box->viewport(), Qt::LeftButton,
                          i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier,
                          box->visualRect(index).center());
    }
}

void Trigger(Editor& e, const char* action) {
    e.Action(QLatin1String(action))->trigger();
}

using Command = std::function<void(Editor&)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class BlockEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Each command on a block: the lines it leaves, the selection it leaves, and one undo back
    // to the bytes of before.
    void blockCommands_data() {
        QTest::addColumn<std::vector<int>>("rows");
        QTest::addColumn<Command>("command");
        QTest::addColumn<std::vector<int>>("after");
        QTest::addColumn<std::vector<int>>("selectedAfter");
        QTest::addColumn<QString>("undoText");
        const Command del = [](Editor& e) { e.Delete(); };
        const Command deleteKey = [](Editor& e) { QTest::keyClick(e.Listing(), Qt::Key_Delete); };
        const Command cut = [](Editor& e) { Trigger(e, "Couper1"); };
        const Command up = [](Editor& e) { Trigger(e, "Monterlaligne1"); };
        const Command down = [](Editor& e) { Trigger(e, "Descendrelaligne1"); };
        const Command duplicate = [](Editor& e) { Trigger(e, "Dupliquer1"); };
        QTest::newRow("<< on a contiguous block")
            << std::vector<int>{1, 2, 3} << del << std::vector<int>{1, 5, 6} << std::vector<int>{2}
            << "&Annuler la suppression de 3 lignes";
        QTest::newRow("Suppr on scattered lines")
            << std::vector<int>{0, 2, 5} << deleteKey << std::vector<int>{2, 4, 5}
            << std::vector<int>{2} << "&Annuler la suppression de 3 lignes";
        QTest::newRow("cut at the end")
            << std::vector<int>{4, 5} << cut << std::vector<int>{1, 2, 3, 4} << std::vector<int>{3}
            << "&Annuler la coupe de 2 lignes";
        QTest::newRow("move a block up")
            << std::vector<int>{2, 3} << up << std::vector<int>{1, 3, 4, 2, 5, 6}
            << std::vector<int>{1, 2} << "&Annuler le déplacement de 2 lignes";
        QTest::newRow("move a block down")
            << std::vector<int>{2, 3} << down << std::vector<int>{1, 2, 5, 3, 4, 6}
            << std::vector<int>{3, 4} << "&Annuler le déplacement de 2 lignes";
        QTest::newRow("scattered lines close up as they move")
            << std::vector<int>{1, 3} << up << std::vector<int>{2, 4, 1, 3, 5, 6}
            << std::vector<int>{0, 1} << "&Annuler le déplacement de 2 lignes";
        QTest::newRow("duplicate below itself")
            << std::vector<int>{1, 2} << duplicate << std::vector<int>{1, 2, 3, 2, 3, 4, 5, 6}
            << std::vector<int>{3, 4} << "&Annuler la duplication de 2 lignes";
        QTest::newRow("one line deleted as always")
            << std::vector<int>{2} << del << std::vector<int>{1, 2, 4, 5, 6} << std::vector<int>{4}
            << "&Annuler la suppression";
    }
    void blockCommands() {
        QFETCH(std::vector<int>, rows);
        QFETCH(Command, command);
        QFETCH(std::vector<int>, after);
        QFETCH(std::vector<int>, selectedAfter);
        QFETCH(QString, undoText);
        Editor e;
        FillSix(e);
        const std::string before = EncodeProgramFile(e.programs);
        SelectRows(e, rows);
        QCOMPARE(Selected(e), rows);
        // The move commands say whether they move one line or several.
        QCOMPARE(e.Action(QStringLiteral("Monterlaligne1"))->text(),
                 rows.size() > 1 ? QStringLiteral("&Monter les lignes")
                                 : QStringLiteral("&Monter la ligne"));
        QCOMPARE(e.Action(QStringLiteral("Descendrelaligne1"))->text(),
                 rows.size() > 1 ? QStringLiteral("&Descendre les lignes")
                                 : QStringLiteral("&Descendre la ligne"));
        command(e);
        QCOMPARE(Delays(e), after);
        QCOMPARE(Selected(e), selectedAfter);
        QVERIFY(e.state.Modified);
        QAction* undo = e.Action(QStringLiteral("Annuler1"));
        QCOMPARE(undo->text(), undoText);
        undo->trigger();
        QCOMPARE(EncodeProgramFile(e.programs), before);
        e.Action(QStringLiteral("Retablir1"))->trigger();
        QCOMPARE(Delays(e), after);
    }

    // A block at the edge does not move, and takes no step.
    void blockAtTheTopStays() {
        Editor e;
        FillSix(e);
        SelectRows(e, {0, 1});
        Trigger(e, "Monterlaligne1");
        QCOMPARE(Delays(e), (std::vector<int>{1, 2, 3, 4, 5, 6}));
        QVERIFY(!e.Action(QStringLiteral("Annuler1"))->isEnabled());
    }

    // Copied in one program, pasted after the current line of another: renumbered as ">>"
    // numbers, selected, one step.
    void blockTravelsBetweenPrograms() {
        Editor e;
        FillSix(e);
        SelectRows(e, {1, 2, 4});
        Trigger(e, "Copier1");
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("ligne:2 ->Attente : 2 (ms)\nligne:3 ->Attente : 3 (ms)\n"
                                "ligne:5 ->Attente : 5 (ms)"));
        e.ChooseProgram(3);
        e.InsertEnd();
        e.SelectRow(0);
        Trigger(e, "Coller1");
        QCOMPARE(Delays(e, 3), (std::vector<int>{0, 2, 3, 5}));
        QCOMPARE(Selected(e), (std::vector<int>{1, 2, 3}));
        QCOMPARE(e.programs.Items(3)[1].number, 2);
        QCOMPARE(e.programs.Items(3)[3].number, 4);
        e.Action(QStringLiteral("Annuler1"))->trigger();
        QCOMPARE(Delays(e, 3), (std::vector<int>{0}));
    }

    // Shift with the arrows extends from the anchor; Ctrl+A takes every program line but no
    // report line; report lines take part in no block command.
    void keyboardSelectionAndReportLines() {
        Editor e;
        FillSix(e);
        e.SelectRow(1);
        ListingBox* box = e.Listing();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Selected(e), (std::vector<int>{1, 2, 3}));
        e.form.AppendReportLine("Erreur ...");
        Trigger(e, "Toutselectionner1");
        QCOMPARE(Selected(e), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        SelectRows(e, {4, 5, 6});
        e.Delete();
        QCOMPARE(Delays(e), (std::vector<int>{1, 2, 3, 4}));
    }

    // "Remplacer la ligne" stays a one-line command.
    void replaceFollowsTheSelection() {
        Editor e;
        FillSix(e);
        SelectRows(e, {1, 2});
        QVERIFY(!e.Action(QStringLiteral("Remplacerlaligne1"))->isEnabled());
        QVERIFY(!e.Get<QPushButton>(QStringLiteral("ButtonReplace"))->isEnabled());
        e.SelectRow(2);
        QVERIFY(e.Action(QStringLiteral("Remplacerlaligne1"))->isEnabled());
    }

    // Insert and Enter in a parameter field press ">>".
    void keysPressInsert() {
        Editor e;
        e.ChooseAction(4);
        e.Type("EditDelais", QStringLiteral("25"));
        QTest::keyClick(e.Get<QLineEdit>(QStringLiteral("EditDelais")), Qt::Key_Return);
        QCOMPARE(e.programs.Count(0), 1);
        e.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
        // The button shows itself pressed for a moment, then clicks.
        QTRY_COMPARE(e.programs.Count(0), 2);
    }
};

QTEST_MAIN(BlockEditingTest)
#include "tst_block_editing.moc"
