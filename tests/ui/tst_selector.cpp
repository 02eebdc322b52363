// The program selector: choosing a program lists it; typing into its edit field beeps and
// puts program 0 back.

#include "editor_fixture.h"

#include <QSignalSpy>

using namespace zunavrex;

class SelectorTest : public QObject {
    Q_OBJECT

  private slots:
    void choosingAProgramListsIt() {
        Editor e;
        e.ChooseProgram(3);
        e.InsertEnd();
        e.ChooseAction(7);
        e.Insert();
        e.ChooseProgram(0);
        QCOMPARE(e.Listing()->Count(), 0);
        QCOMPARE(e.state.CurrentProgram, 0);
        e.ChooseProgram(3);
        QCOMPARE(e.state.CurrentProgram, 3);
        QCOMPARE(e.ListingLines(), (QStringList{"ligne:1 ->Fin", "ligne:2 ->Retour de sous pgm"}));
        QCOMPARE(e.SelectedRow(), 1);
        QCOMPARE(e.state.NextNumber, 3);
        QCOMPARE(e.desktop.beeps, 0);
    }

    void typedTextBeepsAndListsProgramZero() {
        Editor e;
        e.InsertEnd(); // program 0 holds one line
        e.ChooseProgram(5);
        e.InsertEnd();
        e.InsertEnd();
        QTest::keyClicks(e.Selector()->lineEdit(), "7");
        QCOMPARE(e.desktop.beeps, 1);
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.Selector()->currentText(), QStringLiteral("Programme n°0"));
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});
        QCOMPARE(e.SelectedRow(), 0);
    }

    // The selector's item set by a command does not run the handler a second time.
    void selectorSetByCodeDoesNotBeep() {
        Editor e;
        e.ChooseProgram(2);
        e.Action("Nouveau1")->trigger();
        QCOMPARE(e.Selector()->currentIndex(), 0);
        QCOMPARE(e.desktop.beeps, 0);
    }

    // Thirty thousand lines are listed in one pass, with one selection change at the end, also
    // when a line of the program listed before was selected.
    void longListing() {
        Editor e;
        e.InsertEnd();
        QCOMPARE(e.SelectedRow(), 0);
        item end;
        end.code = acEnd;
        for (int i = 0; i < 30000; ++i)
            e.programs.Append(4, end);
        QSignalSpy current(e.Listing()->selectionModel(), &QItemSelectionModel::currentChanged);
        QSignalSpy selection(e.Listing()->selectionModel(), &QItemSelectionModel::selectionChanged);
        e.ChooseProgram(4);
        QCOMPARE(e.Listing()->Count(), 30000);
        QCOMPARE(e.ListingLines().last(), QStringLiteral("ligne:30000 ->Fin"));
        QCOMPARE(e.SelectedRow(), 29999);
        QCOMPARE(current.count(), 1);
        QCOMPARE(selection.count(), 1);
        QCOMPARE(e.state.NextNumber, 30001);
    }
};

QTEST_MAIN(SelectorTest)
#include "tst_selector.moc"
