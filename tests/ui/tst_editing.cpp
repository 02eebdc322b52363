// The editing commands beside ">>" and "<<", on the real window: undo and redo of every kind of
// change with the selection and Modified after each step, a line loaded into the panel and
// replaced in place, moves at the edges, and lines through the clipboard between programs.

#include "editor_fixture.h"

#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "editor/line_clipboard.h"
#include "editor/text_edge.h"
#include "model/program_file.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QUndoStack>

#include <functional>

using namespace zunavrex;

namespace {

// The number has to be right as well as the delay, since some tests compare whole items.
item Wait(std::uint32_t ms, std::int32_t number) {
    item it;
    it.code = acWait;
    it.delay = ms;
    it.number = number;
    return it;
}

// Two sets are the same when all kProgramCount programs hold equal lines in the same order, so a
// change outside the program in view is noticed as well.
bool Same(const ProgramSet& a, const ProgramSet& b) {
    for (int p = 0; p < kProgramCount; ++p)
        if (a.Items(p) != b.Items(p)) return false;
    return true;
}

// Program 0 holds waits of 100, 200 and 300 ms and program 2 one of 5 ms, opened from a real
// file so the history starts at the saved state; line 2 (row 1) of program 0 is selected.
void OpenSample(Editor& e) {
    ProgramSet set;
    set.Append(0, Wait(100, 1));
    set.Append(0, Wait(200, 2));
    set.Append(0, Wait(300, 3));
    set.Append(2, Wait(5, 1));
    // QVERIFY returns only from this helper, so after a failure here the calling test runs on,
    // though it is already marked as failed.
    QVERIFY(SavePrograms(set, LocalPath(e.Path("sample.pgm"))).ok);
    e.form.OpenFile(e.Path("sample.pgm"));
    QVERIFY(!e.state.Modified);
    e.SelectRow(1);
}

void Trigger(Editor& e, const char* action) {
    e.Action(QLatin1String(action))->trigger();
}

// A click and the double-click that follows it, as a user makes one.
void DoubleClick(Editor& e, int row) {
    ListingBox* box = e.Listing();
    // visualRect() gives viewport coordinates and the viewport receives the mouse, so both calls
    // below go there and not to the box.
    const QPoint at = box->visualRect(box->model()->index(row, 0)).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
}

using Gesture = std::function<void(Editor&)>;

} // namespace

// Lets a QVariant carry a Gesture, which the QTest columns need. The macro belongs at global scope
// and before the first addColumn<Gesture>().
Q_DECLARE_METATYPE(Gesture)

class EditingTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row starts from OpenSample: three waits in program 0 with row 1 selected. The gesture
    // makes one undoable change, and the two row numbers say where the selection must be after it
    // is taken back and made again.
    void undoRedo_data() {
        QTest::addColumn<Gesture>("change");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<int>("undoRow"); // selected after the undo
        QTest::addColumn<int>("redoRow"); // selected after the redo
        // The new line goes in below row 1 and is selected at row 2; undo returns to the row
        // selected before.
        QTest::newRow("insert") << Gesture([](Editor& e) { e.InsertEnd(); })
                                << "&Annuler l'insertion" << 1 << 2;
        QTest::newRow("delete") << Gesture([](Editor& e) { e.Delete(); })
                                << "&Annuler la suppression" << 1 << 1;
        // 999 differs from the 200 ms already there; an equal value would leave the set unchanged
        // and fail the check after the gesture.
        QTest::newRow("replace") << Gesture([](Editor& e) {
            e.ChooseAction(4);
            e.Type("EditDelais", "999");
            e.Click("ButtonReplace");
        }) << "&Annuler le remplacement"
                                 << 1 << 1;
        QTest::newRow("move up") << Gesture([](Editor& e) { Trigger(e, "Monterlaligne1"); })
                                 << "&Annuler le déplacement" << 1 << 0;
        QTest::newRow("move down") << Gesture([](Editor& e) { Trigger(e, "Descendrelaligne1"); })
                                   << "&Annuler le déplacement" << 1 << 2;
        // Copies the 300 ms line and pastes it below row 0, giving 100, 300, 200, 300. Undo
        // returns to row 0, where the paste was made, not to the row OpenSample selected.
        QTest::newRow("paste") << Gesture([](Editor& e) {
            e.SelectRow(2);
            Trigger(e, "Copier1");
            e.SelectRow(0);
            Trigger(e, "Coller1");
        }) << "&Annuler le collage"
                               << 0 << 1;
        // Builds its own HEX file: a wait of 42 ms and an end line, compiled and written, then
        // named as the answer to the import dialog. Program 0 has two lines after the redo, so its
        // last row is 1; after the undo it has three again, so row 2.
        QTest::newRow("import") << Gesture([](Editor& e) {
            ProgramSet other;
            other.Append(0, Wait(42, 0));
            item end;
            end.code = acEnd;
            other.Append(0, end);
            const Compilation compiled = CompilePrograms(other, [](const std::string&) {});
            const std::string hex = LocalPath(e.Path("other.hex"));
            QVERIFY(
                WriteHexFile(hex, TemplatePath(ZUNAVREX_BIN_DIR), compiled.starts, *compiled.image)
                    .errors.empty());
            e.desktop.fileNames.push_back(e.Path("other.hex"));
            Trigger(e, "ImporterunfichierHEX1");
        }) << "&Annuler l'importation"
                                << 2 << 1; // the last line, as after a refresh
        QTest::newRow("cut") << Gesture([](Editor& e) { Trigger(e, "Couper1"); })
                             << "&Annuler la suppression" << 1 << 1;
    }
    void undoRedo() {
        QFETCH(Gesture, change);
        QFETCH(QString, undoText);
        QFETCH(int, undoRow);
        QFETCH(int, redoRow);
        Editor e;
        OpenSample(e);
        const ProgramSet opened = e.programs;
        QAction* undo = e.Action("Annuler1");
        QAction* redo = e.Action("Retablir1");
        QVERIFY(!undo->isEnabled());

        change(e);
        // A refused gesture would leave an error box; this and the comparison below make sure
        // there was a change to undo.
        QCOMPARE(e.desktop.Errors(), QStringList());
        const ProgramSet changed = e.programs;
        QVERIFY(!Same(changed, opened));
        QVERIFY(e.state.Modified);
        QCOMPARE(undo->text(), undoText);
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        // The undo brings program 0 back into view from another program.
        e.ChooseProgram(2);
        undo->trigger();
        QVERIFY(Same(e.programs, opened));
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.state.CurrentProgram, 0);
        // Program 2 has one line, so three lines here show that the listing was redrawn and not
        // only the selector moved.
        QCOMPARE(e.Listing()->Count(), 3);
        QCOMPARE(e.SelectedRow(), undoRow);
        QVERIFY(!e.state.Modified); // back to the state loaded
        QVERIFY(!undo->isEnabled());
        // mid() cuts off the 9 characters of "&Annuler ", so "&Annuler l'insertion" must come back
        // as "&Rétablir l'insertion".
        QCOMPARE(redo->text(), "&Rétablir " + undoText.mid(QStringLiteral("&Annuler ").size()));

        e.ChooseProgram(2);
        redo->trigger();
        QVERIFY(Same(e.programs, changed));
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.SelectedRow(), redoRow);
        QVERIFY(e.state.Modified);
        QVERIFY(!redo->isEnabled());

        undo->trigger();
        QVERIFY(Same(e.programs, opened));
        QVERIFY(!e.state.Modified);
    }

    void actionsAndShortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("keys");
        QTest::newRow("undo") << "Annuler1"
                              << "Ctrl+Z";
        QTest::newRow("redo") << "Retablir1"
                              << "Ctrl+Y, Ctrl+Shift+Z";
        QTest::newRow("cut") << "Couper1"
                             << "Ctrl+X";
        QTest::newRow("copy") << "Copier1"
                              << "Ctrl+C";
        QTest::newRow("paste") << "Coller1"
                               << "Ctrl+V";
        QTest::newRow("replace") << "Remplacerlaligne1"
                                 << "Ctrl+R";
        QTest::newRow("up") << "Monterlaligne1"
                            << "Alt+Up";
        QTest::newRow("down") << "Descendrelaligne1"
                              << "Alt+Down";
    }
    void actionsAndShortcuts() {
        QFETCH(QString, action);
        QFETCH(QString, keys);
        Editor e;
        QStringList shortcuts;
        // toString() gives the portable form by default, so the key names do not depend on the
        // language. The order counts where an action has two shortcuts.
        for (const QKeySequence& k : e.Action(action)->shortcuts())
            shortcuts << k.toString();
        QCOMPARE(shortcuts.join(QStringLiteral(", ")), keys);
    }

    // The keys as the user presses them with the listing focused.
    void keysFromTheListing() {
        Editor e;
        OpenSample(e);
        e.form.activateWindow();
        // Shortcuts are matched only in the active window, so the keys below would be lost if it
        // were not waited for.
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        ListingBox* box = e.Listing();
        box->setFocus();
        // Emptied first, so the format found after Ctrl+C can only come from this copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(LineMimeType()));
        // The delays go from 100, 200, 300 to 100, 300, 200, and the selection follows the moved
        // line to row 2.
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(e.programs.Items(0)[2].delay, 200u);
        QCOMPARE(e.SelectedRow(), 2);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.programs.Count(0), 4);
        // Two undos take back the paste and then the move, so 200 is at index 1 again; the redo
        // below repeats the move alone.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e.programs.Items(0)[1].delay, 200u);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(e.programs.Items(0)[2].delay, 200u);
        // A new change while the paste could still be redone: it drops that redo, which is why
        // Ctrl+Y then leaves two lines.
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(e.programs.Count(0), 2);
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(e.programs.Count(0), 2); // nothing left to redo
    }

    void nothingToUndoAtStart() {
        Editor e;
        QCOMPARE(e.Action("Annuler1")->text(), QStringLiteral("&Annuler"));
        QCOMPARE(e.Action("Retablir1")->text(), QStringLiteral("&Rétablir"));
        QVERIFY(!e.Action("Annuler1")->isEnabled());
        QVERIFY(!e.Action("Retablir1")->isEnabled());
        e.Action("Annuler1")->trigger();
        QVERIFY(!e.state.Modified);
    }

    // The clean point moves with the save, to the state with two lines. One undo leaves it, the
    // redo reaches it again, and undoing both inserts gives an empty program that still counts as
    // modified.
    void undoReachesTheSavedState() {
        Editor e;
        e.InsertEnd();
        e.InsertEnd();
        e.desktop.fileNames.push_back(e.Path("saved.pgm"));
        Trigger(e, "Enregistrersous1");
        QVERIFY(!e.state.Modified);
        Trigger(e, "Annuler1");
        QCOMPARE(e.programs.Count(0), 1);
        QVERIFY(e.state.Modified);
        Trigger(e, "Retablir1");
        QCOMPARE(e.programs.Count(0), 2);
        QVERIFY(!e.state.Modified);
        Trigger(e, "Annuler1");
        Trigger(e, "Annuler1");
        QCOMPARE(e.programs.Count(0), 0);
        QVERIFY(e.state.Modified); // an empty set that was never saved
    }

    void newAndOpenStartAFreshHistory() {
        Editor e;
        e.InsertEnd();
        e.desktop.confirmations.push_back(true);
        Trigger(e, "Nouveau1");
        QVERIFY(!e.Action("Annuler1")->isEnabled());
        QVERIFY(!e.state.Modified);
        e.InsertEnd();
        e.desktop.confirmations.push_back(true);
        OpenSample(e);
        QVERIFY(!e.Action("Annuler1")->isEnabled());
        QVERIFY(!e.state.Modified);
        QCOMPARE(e.programs.Count(0), 3);
    }

    void failedOpenKeepsModifiedAndNoHistory() {
        Editor e;
        e.InsertEnd();
        // The length is explicit because a string without it would end at the first zero byte.
        // Opening these four bytes must fail.
        QVERIFY(WriteAll(e.Path("bad.pgm"), QByteArray("\x01\0\0\0", 4)));
        e.form.OpenFile(e.Path("bad.pgm"));
        QVERIFY(e.state.Modified);
        // The failed open drops the undo history while Modified stays set, so the insert made
        // before it can no longer be undone.
        QVERIFY(!e.Action("Annuler1")->isEnabled());
        e.InsertEnd();
        Trigger(e, "Annuler1");
        QVERIFY(e.state.Modified); // no saved state to go back to
    }

    void lineLoadedIntoThePanel() {
        Editor e;
        // Puts a DC line in row 0 and a wait of 250 ms in row 1, then leaves the panel on a third
        // action so that loading either line has to change it.
        e.ChooseAction(0);
        e.SetChecked("CheckDC2", true);
        e.SetChecked("RadioDC2Plus", true);
        e.Insert();
        e.ChooseAction(4);
        e.Type("EditDelais", "250");
        e.Insert();
        e.ChooseAction(10); // the panel now shows another action
        e.Type("EditDelais", "1");
        // Created after the actions above are chosen, so only signals raised by loading a line are
        // counted.
        QSignalSpy followed(&e.form, &TForm1::ParameterControlsFollowed);

        DoubleClick(e, 1); // the wait line
        QCOMPARE(followed.count(), 1);
        // takeFirst() also empties the spy, so the counts below start from zero. The signal's
        // argument is the number of the action loaded.
        QCOMPARE(followed.takeFirst().at(0).toInt(), 4);
        QVERIFY(e.Get<QAbstractButton>("RadioAction4")->isChecked());
        QCOMPARE(e.Get<QLineEdit>("EditDelais")->text(), QStringLiteral("250"));
        QVERIFY(e.Get<QLineEdit>("EditDelais")->isEnabled());
        QVERIFY(!e.Get<QAbstractButton>("CheckDC1")->isEnabled());
        // The same line again: the checked action stays, nothing to follow.
        DoubleClick(e, 1);
        QCOMPARE(followed.count(), 0);
        QVERIFY(e.Get<QLineEdit>("EditDelais")->isEnabled());

        // Enter on the DC line.
        e.SelectRow(0);
        QTest::keyClick(e.Listing(), Qt::Key_Return);
        QCOMPARE(followed.count(), 1);
        QCOMPARE(followed.takeFirst().at(0).toInt(), 0);
        QVERIFY(e.Get<QAbstractButton>("RadioAction0")->isChecked());
        // The line was entered with DC2 and its plus alone, so CheckDC1 must be off and DC1 must
        // show its minus button.
        QVERIFY(!e.Get<QAbstractButton>("CheckDC1")->isChecked());
        QVERIFY(e.Get<QAbstractButton>("CheckDC2")->isChecked());
        QVERIFY(e.Get<QAbstractButton>("RadioDC2Plus")->isChecked());
        QVERIFY(e.Get<QAbstractButton>("RadioDC1Minus")->isChecked());
        QVERIFY(e.Get<QWidget>("RadioDC1")->isEnabled());
        QVERIFY(!e.Get<QLineEdit>("EditDelais")->isEnabled());
        QVERIFY(e.desktop.requests.empty());
    }

    void replaceInPlace() {
        Editor e;
        OpenSample(e);
        DoubleClick(e, 1);
        e.Type("EditDelais", "275");
        Trigger(e, "Remplacerlaligne1");
        QCOMPARE(e.desktop.Errors(), QStringList());
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Attente : 100 (ms)", "ligne:2 ->Attente : 275 (ms)",
                              "ligne:3 ->Attente : 300 (ms)"}));
        QCOMPARE(e.programs.Items(0)[1], Wait(275, 2)); // keeps its number
        QCOMPARE(e.SelectedRow(), 1);
        QVERIFY(e.state.Modified);
    }

    // An action of -1 means none is chosen, a row of -1 that the selection is cleared. A row of 1
    // only states what OpenSample has already selected; its value is not used.
    void replaceRefusals_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("delay 0") << 4 << "0" << 1
                                 << "Le delai doit être compris entre 1ms et 32767ms";
        QTest::newRow("delay empty") << 4 << "" << 1 << "Vérifiez la saisie des valeurs numériques";
        QTest::newRow("label empty") << 5 << "" << 1 << "Le label doit être défini";
        QTest::newRow("no action") << -1 << "" << 1 << "Sélectionnez une action";
        QTest::newRow("no line") << 4 << "5" << -1
                                 << "Selectionnez la ligne de programme à remplacer";
    }
    void replaceRefusals() {
        QFETCH(int, action);
        QFETCH(QString, delay);
        QFETCH(int, row);
        QFETCH(QString, message);
        Editor e;
        OpenSample(e);
        if (row < 0) e.Listing()->clearSelection();
        if (action >= 0) e.ChooseAction(action);
        e.Type("EditDelais", delay);
        const ProgramSet before = e.programs;
        e.Click("ButtonReplace");
        QCOMPARE(e.desktop.Errors(), QStringList{"Erreur de saisie: " + message});
        QVERIFY(Same(e.programs, before));
        QVERIFY(!e.state.Modified);
        // A refusal must leave no step in the history, or undo would offer to take back nothing.
        QVERIFY(!e.Action("Annuler1")->isEnabled());
    }

    void replaceButtonPlace() {
        Editor e;
        auto* b = e.Get<QPushButton>("ButtonReplace");
        QCOMPARE(b->geometry(), QRect(424, 296, 49, 25));
        QCOMPARE(b->toolTip(), QStringLiteral("Remplacer la ligne"));
        // Between the action group and the listing, clear of ">>" and "<<".
        QVERIFY(b->geometry().left() >= e.Get<QWidget>("RadioAction")->geometry().right());
        // QRect::right() is left + width - 1, here 424 + 49 - 1 = 472, so the listing may start at
        // 473 at the earliest.
        QVERIFY(b->geometry().right() < e.Listing()->geometry().left());
        QVERIFY(!b->geometry().intersects(e.Get<QPushButton>("Button2")->geometry()));
    }

    void moveAtTheEdges_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("action");
        QTest::newRow("top up") << 0 << "Monterlaligne1";
        QTest::newRow("bottom down") << 2 << "Descendrelaligne1";
        QTest::newRow("nothing selected") << -1 << "Monterlaligne1";
    }
    // A line with no neighbour on that side, or no selected line, makes the move a no-op: same
    // set, same selection, and no entry in the history.
    void moveAtTheEdges() {
        QFETCH(int, row);
        QFETCH(QString, action);
        Editor e;
        OpenSample(e);
        if (row >= 0)
            e.SelectRow(row);
        else
            e.Listing()->clearSelection();
        const ProgramSet before = e.programs;
        e.Action(action)->trigger();
        QVERIFY(Same(e.programs, before));
        QCOMPARE(e.SelectedRow(), row);
        QVERIFY(!e.state.Modified);
        QVERIFY(!e.Action("Annuler1")->isEnabled());
    }

    void copyInOneProgramPasteInAnother() {
        Editor e;
        OpenSample(e);
        Trigger(e, "Copier1");
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasFormat(QStringLiteral("application/x-zunavrex-line")));
        // One line is one record of 64 bytes; the same copy also offers the listing text for other
        // programs.
        QCOMPARE(data->data(QStringLiteral("application/x-zunavrex-line")).size(), 64);
        QCOMPARE(data->text(), QStringLiteral("ligne:2 ->Attente : 200 (ms)"));
        QVERIFY(!e.state.Modified); // a copy changes nothing

        e.ChooseProgram(2);
        Trigger(e, "Coller1");
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Attente : 5 (ms)", "ligne:2 ->Attente : 200 (ms)"}));
        QCOMPARE(e.programs.Items(2)[1], Wait(200, 2)); // numbered as ">>" numbers it
        QCOMPARE(e.SelectedRow(), 1);
        QCOMPARE(e.programs.Count(0), 3);
        QVERIFY(e.state.Modified);
    }

    // Plain text that reads as listing lines is pasted as those lines, with or without the
    // "ligne:N ->" prefix; the lines that do not read are skipped and named in the status bar,
    // and text of which no line reads is refused with a message naming its first line.
    void plainTextIsPastedWhenItReadsAsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("error");
        QTest::newRow("listing lines") << "ligne:7 ->Attente : 25 (ms)\r\nFin\n" << 5
                                       << "2 lignes collées" << "";
        // Of five lines three read, so 3 + 3 = 6. The quote mark and the no-break space before the
        // colon are accepted, and the two lines left out are quoted in the status text.
        QTest::newRow("an e-mail") << "Bonjour Monsieur,\n> Attente\u00a0: 25 ms\nArrêt : DC1\n"
                                      "Cordialement,\nFin"
                                   << 6
                                   << "3 lignes collées, 2 lignes ignorées : « Bonjour Monsieur, », "
                                      "« Cordialement, »"
                                   << "";
        // Nothing is pasted, so the count stays at 3, and the message names the first line
        // although the second does not read either.
        QTest::newRow("no line reads") << "Bonjour\nMoteur DC1\n" << 3 << ""
                                       << "ligne 1 : action inconnue « Bonjour »";
    }
    void plainTextIsPastedWhenItReadsAsLines() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, said);
        QFETCH(QString, error);
        Editor e;
        OpenSample(e);
        QGuiApplication::clipboard()->setText(text);
        Trigger(e, "Coller1");
        QCOMPARE(e.programs.Count(0), count);
        QCOMPARE(e.state.Modified, error.isEmpty());
        if (error.isEmpty()) {
            // The paste goes below row 1, so its first line is at index 2. The sample's 300 ms
            // line stays last at count - 1, which puts the last pasted line, the end, at count -
            // 2: index 3 of 5 lines, or 4 of 6.
            QCOMPARE(e.programs.Items(0)[2].delay, 25u);
            QCOMPARE(e.programs.Items(0)[static_cast<std::size_t>(count) - 2].code, acEnd);
            QCOMPARE(e.form.statusBar()->findChild<QLabel*>("StatusResult")->text(), said);
            QVERIFY(e.desktop.Errors().isEmpty());
        } else {
            QCOMPARE(e.desktop.Errors().size(), 1);
            QVERIFY2(e.desktop.Errors().first().contains(error),
                     qPrintable(e.desktop.Errors().first()));
        }
    }

    void recordOfTheWrongSizeIsNoLine() {
        Editor e;
        OpenSample(e);
        auto* data = new QMimeData;
        data->setData(QStringLiteral("application/x-zunavrex-line"), QByteArray(63, '\0'));
        // The clipboard takes ownership of the object, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        Trigger(e, "Coller1");
        QCOMPARE(e.programs.Count(0), 3);
        QVERIFY(!e.state.Modified);
    }

    void clipboardRecordKeepsEveryByte() {
        item line = Wait(7, 9);
        // The reserved fields get values of their own, so a copy that carried only the other
        // fields would lose them.
        line.reserved15 = 0xAB;
        line.reserved62 = {1, 2};
        const LineMimeData data({line}, {0});
        // As another editor reads them: the records' bytes.
        QMimeData copy;
        // Only the raw bytes go over, so the reading cannot lean on data being a LineMimeData.
        copy.setData(LineMimeType(), data.data(LineMimeType()));
        QCOMPARE(LinesFromMimeData(&copy), std::optional<std::vector<item>>({line}));
    }

    void cutIsUndoneInPlace() {
        Editor e;
        OpenSample(e);
        e.SelectRow(0);
        Trigger(e, "Couper1");
        QCOMPARE(e.programs.Count(0), 2);
        QCOMPARE(e.SelectedRow(), 1); // as "<<" leaves it
        e.ChooseProgram(2);
        // The cut line is on the clipboard although it is gone from program 0; it lands below the
        // one line of program 2, at index 1.
        Trigger(e, "Coller1");
        QCOMPARE(e.programs.Items(2)[1].delay, 100u);
    }
};

QTEST_MAIN(EditingTest)
#include "tst_editing.moc"
