// The session's editing verbs without a window: each change is one step of the history named
// for what it did, numbers new lines as ">>" does, and an undo gives back the programs and
// asks to show the lines it touched.

#include "editor/editor_session.h"
#include "model/item.h"
#include "model/program_set.h"

#include <QTest>
#include <QUndoStack>

#include <functional>
#include <vector>

using namespace zunavrex;

namespace {

// A line told apart by its delay.
item Wait(std::uint32_t delay, std::int32_t number = 0) {
    // The number matters where a case checks whether the session keeps the one handed in or gives
    // its own; the default 0 is for lines whose number is not looked at.
    item it;
    it.code = acWait;
    it.delay = delay;
    it.number = number;
    return it;
}

// One list of delays checks content, order and count together. Numbers are compared apart from it,
// because an edit can keep a line's number or give a new one.
std::vector<std::uint32_t> Delays(const ProgramSet& programs, int program) {
    std::vector<std::uint32_t> delays;
    for (const item& it : programs.Items(program))
        delays.push_back(it.delay);
    return delays;
}

std::vector<std::int32_t> Numbers(const ProgramSet& programs, int program) {
    std::vector<std::int32_t> numbers;
    for (const item& it : programs.Items(program))
        numbers.push_back(it.number);
    return numbers;
}

// What an undo asked to show: the program, the rows selected, the current row.
struct Shown {
    // The -1 values and the empty list stand for no request received, so a default Shown is what
    // the test expects right after the verb.
    int program = -1;
    std::vector<int> rows;
    int current = -1;
    bool operator==(const Shown&) const = default;
};

} // namespace

// Lets the function type be a column of the test table, whose values are stored and fetched by
// metatype.
Q_DECLARE_METATYPE(std::function<void(EditorSession&)>)

class EditorSessionTest : public QObject {
    Q_OBJECT

  private slots:
    // Program 3 holds the lines 10, 20, 30, 40, 50 (numbered 1 to 5); NextNumber is 6.
    void verbs_data() {
        using Verb = std::function<void(EditorSession&)>;
        using Lines = std::vector<std::uint32_t>;
        // Each row below streams its values in the order of these columns, and verbs() fetches
        // them by the same names and types, so a column added or changed here must be changed in
        // both places.
        QTest::addColumn<Verb>("verb");
        QTest::addColumn<QString>("step");
        QTest::addColumn<Lines>("after");
        QTest::addColumn<std::vector<std::int32_t>>("numbers");
        QTest::addColumn<int>("nextNumber");
        // What the undo shows: the program and its rows, the current one.
        QTest::addColumn<std::vector<int>>("undoneRows");
        QTest::addColumn<int>("undoneCurrent");

        // Rows count from 0, so the new line goes between 20 and 30. It has number 6, and
        // NextNumber moves on to 7. After the undo that line is gone, so the row above its place,
        // row 1, is shown.
        QTest::newRow("insert a line")
            << Verb([](EditorSession& s) { s.InsertLine(3, 2, Wait(99, 6)); })
            << QStringLiteral("l'insertion") << Lines{10, 20, 99, 30, 40, 50}
            << std::vector<std::int32_t>{1, 2, 6, 3, 4, 5} << 7 << std::vector<int>{1} << 1;
        // The remaining lines keep their numbers, leaving a gap at 2, and NextNumber does not go
        // back. The undo selects the line that returned.
        QTest::newRow("delete one line")
            << Verb([](EditorSession& s) { s.RemoveLines(3, {1}, EditorSession::Removal::Delete); })
            << QStringLiteral("la suppression") << Lines{10, 30, 40, 50}
            << std::vector<std::int32_t>{1, 3, 4, 5} << 6 << std::vector<int>{1} << 1;
        QTest::newRow("delete a block") << Verb([](EditorSession& s) {
            // All three rows refer to the program before the removal: 10, 30 and 40 go, and 20 and
            // 50 stay. If rows were taken out one by one from the top without adjusting, the later
            // indices would hit the wrong lines. The undo selects the whole block, with its first
            // row current.
            s.RemoveLines(3, {0, 2, 3}, EditorSession::Removal::Delete);
        }) << QStringLiteral("la suppression de 3 lignes")
                                        << Lines{20, 50} << std::vector<std::int32_t>{2, 5} << 6
                                        << std::vector<int>{0, 2, 3} << 0;
        QTest::newRow("cut a block") << Verb([](EditorSession& s) {
            // Cut removes lines as Delete does; what differs here is the name of the history step.
            s.RemoveLines(3, {3, 4}, EditorSession::Removal::Cut);
        }) << QStringLiteral("la coupe de 2 lignes")
                                     << Lines{10, 20, 30} << std::vector<std::int32_t>{1, 2, 3} << 6
                                     << std::vector<int>{3, 4} << 3;
        // The replacement comes with number 6, but the line keeps the 5 of the one it replaces, so
        // NextNumber stays at 6.
        QTest::newRow("replace a line keeps its number")
            << Verb([](EditorSession& s) { s.ReplaceLine(3, 4, Wait(77, 6)); })
            << QStringLiteral("le remplacement") << Lines{10, 20, 30, 40, 77}
            << std::vector<std::int32_t>{1, 2, 3, 4, 5} << 6 << std::vector<int>{4} << 4;
        // The target row is the line's place after the move: 10 goes from row 0 to row 1, and 20
        // moves up. The undo shows the row it came from.
        QTest::newRow("move one line")
            << Verb([](EditorSession& s) { s.MoveLine(3, 0, 1); })
            << QStringLiteral("le déplacement") << Lines{20, 10, 30, 40, 50}
            << std::vector<std::int32_t>{2, 1, 3, 4, 5} << 6 << std::vector<int>{0} << 0;
        QTest::newRow("move a scattered block closes it up")
            << Verb([](EditorSession& s) {
                   // The target counts rows once the block is out: without 10 and 30 there remain
                   // 20, 40, 50, and the block goes in at row 1, giving 20, 10, 30, 40, 50. The
                   // lines keep their numbers, and the undo selects their old, separate rows 0 and
                   // 2.
                   s.MoveLines(3, {0, 2}, 1);
               })
            << QStringLiteral("le déplacement de 2 lignes") << Lines{20, 10, 30, 40, 50}
            << std::vector<std::int32_t>{2, 1, 3, 4, 5} << 6 << std::vector<int>{0, 2} << 0;
        QTest::newRow("paste one line numbers it") << Verb([](EditorSession& s) {
            // The pasted line arrives with number 40 and gets 6, the next free one. The result is
            // the row of the first line inserted, and row 5 is the end of a five-line program.
            QCOMPARE(s.InsertLines(3, 5, {Wait(60, 40)}, EditorSession::Insertion::Paste), 5);
        }) << QStringLiteral("le collage") << Lines{10, 20, 30, 40, 50, 60}
                                                   << std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}
                                                   << 7 << std::vector<int>{4} << 4;
        QTest::newRow("paste a block past the end appends")
            << Verb([](EditorSession& s) {
                   // Row 99 is brought back to 5, the end of the program, and the result gives the
                   // row really used. Both lines arrive with number 2 and get 6 and 7, so pasted
                   // copies do not share a number.
                   QCOMPARE(s.InsertLines(3, 99, {Wait(60, 2), Wait(70, 2)},
                                          EditorSession::Insertion::Paste),
                            5);
               })
            << QStringLiteral("le collage de 2 lignes") << Lines{10, 20, 30, 40, 50, 60, 70}
            << std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7} << 8 << std::vector<int>{4} << 4;
        QTest::newRow("duplicate a block")
            << Verb([](EditorSession& s) {
                   // The copies go in after the two originals and get the new numbers 6 and 7,
                   // while the originals keep 1 and 2. The undo shows row 1, just above the place
                   // of the copies.
                   QCOMPARE(s.InsertLines(3, 2, {Wait(10, 1), Wait(20, 2)},
                                          EditorSession::Insertion::Duplicate),
                            2);
               })
            << QStringLiteral("la duplication de 2 lignes") << Lines{10, 20, 10, 20, 30, 40, 50}
            << std::vector<std::int32_t>{1, 2, 6, 7, 3, 4, 5} << 8 << std::vector<int>{1} << 1;
        QTest::newRow("duplicate one line")
            << Verb([](EditorSession& s) {
                   // A single line gives the step's name without a count, unlike the block above.
                   s.InsertLines(3, 1, {Wait(10, 1)}, EditorSession::Insertion::Duplicate);
               })
            << QStringLiteral("la duplication") << Lines{10, 10, 20, 30, 40, 50}
            << std::vector<std::int32_t>{1, 6, 2, 3, 4, 5} << 7 << std::vector<int>{0} << 0;
        QTest::newRow("replace the programs") << Verb([](EditorSession& s) {
            ProgramSet after = s.Programs();
            after.ReplaceItem(3, 0, Wait(11, 1));
            s.ReplacePrograms(std::move(after), 3, QStringLiteral("Renommer le label a en b"));
        }) << QStringLiteral("Renommer le label a en b")
                                              << Lines{11, 20, 30, 40, 50}
                                              << std::vector<std::int32_t>{1, 2, 3, 4, 5} << 6
                                              << std::vector<int>{4} << 4;
    }

    void verbs() {
        QFETCH(std::function<void(EditorSession&)>, verb);
        QFETCH(QString, step);
        QFETCH(std::vector<std::uint32_t>, after);
        QFETCH(std::vector<std::int32_t>, numbers);
        QFETCH(int, nextNumber);
        QFETCH(std::vector<int>, undoneRows);
        QFETCH(int, undoneCurrent);

        ProgramSet programs;
        // Gives the delays 10 to 50 with the numbers 1 to 5, the starting point that the rows'
        // expected values are worked out from.
        for (std::uint32_t i = 1; i <= 5; ++i)
            programs.Append(3, Wait(10 * i, static_cast<std::int32_t>(i)));
        EditorState state;
        state.NextNumber = 6;
        // The session edits the caller's programs and state, which is why the checks below read
        // those two directly. They are declared first so that they outlive the session.
        EditorSession session(programs, state);
        const std::vector<std::uint32_t> before = Delays(programs, 3);
        // The program and the rows an undo or a redo asks to show, whichever signal it uses.
        Shown shown;
        // A request for a single row is stored as a selection of that row with it current, so the
        // expected values need not tell the two signals apart.
        connect(&session, &EditorSession::ShowLineAsked, this, [&](int program, int row) {
            shown = {program, {row}, row};
        });
        connect(&session, &EditorSession::ShowRowsAsked, this,
                [&](int program, const std::vector<int>& rows, int current) {
                    shown = {program, rows, current};
                });
        int changes = 0;
        connect(&session, &EditorSession::ProgramsChanged, this, [&] { ++changes; });

        verb(session);
        QCOMPARE(Delays(programs, 3), after);
        QCOMPARE(Numbers(programs, 3), numbers);
        QCOMPARE(state.NextNumber, nextNumber);
        // A verb makes one step however many lines it touches, so a single undo takes back a whole
        // block.
        QCOMPARE(session.History()->count(), 1);
        QCOMPARE(session.History()->undoText(), step);
        QVERIFY(session.Modified());
        QCOMPARE(changes, 1);
        // Right after the change the window selects what it wants: nothing is asked.
        QCOMPARE(shown, Shown{});

        session.History()->undo();
        QCOMPARE(Delays(programs, 3), before);
        // Undoing the only step returns the history to its starting state, so the programs no
        // longer count as modified.
        QVERIFY(!session.Modified());
        QCOMPARE(shown.program, 3);
        QCOMPARE(shown.rows, undoneRows);
        QCOMPARE(shown.current, undoneCurrent);

        session.History()->redo();
        QCOMPARE(Delays(programs, 3), after);
        // One notice each for the verb, the undo and the redo; a verb that sent one per line would
        // already fail the check for 1 above.
        QCOMPARE(changes, 3);
    }

    // A removal of no line is no step.
    void removingNoLineIsNoStep() {
        ProgramSet programs;
        programs.Append(0, Wait(1));
        EditorState state;
        EditorSession session(programs, state);
        // An empty selection must leave the history empty and the programs unmodified, or an undo
        // would appear to do nothing.
        session.RemoveLines(0, {}, EditorSession::Removal::Cut);
        QCOMPARE(session.History()->count(), 0);
        QCOMPARE(programs.Count(0), 1);
        QVERIFY(!session.Modified());
    }
};

// Runs the tests with a core application and no GUI, which is enough because the session is driven
// through its methods and signals alone.
QTEST_GUILESS_MAIN(EditorSessionTest)
#include "tst_editor_session.moc"
