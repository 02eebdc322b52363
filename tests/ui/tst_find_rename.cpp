// "Rechercher ..." with F3 and Shift+F3 across the sixteen programs, and "Renommer le label ..."
// at the definition, the calls and the jumps, refused for the names the label input refuses.

#include "editor_fixture.h"

#include "model/item.h"

#include <QUndoStack>

using namespace zunavrex;

namespace {

// The braces zero the fields this line does not use; LabelOf reads back what SetLabel stores here.
item Labelled(std::int32_t code, const char* name) {
    item it{};
    it.code = code;
    SetLabel(it, name);
    return it;
}

item Wait(std::uint32_t ms) {
    item it{};
    it.code = acWait;
    it.delay = ms;
    return it;
}

// Program 0: DEBUT, a wait of 10, a jump to DEBUT; program 4: a call of DEBUT and a wait of
// 100; program 15: a wait of 10.
void Fill(Editor& e) {
    e.programs.Append(0, Labelled(acLabel, "DEBUT"));
    e.programs.Append(0, Wait(10));
    e.programs.Append(0, Labelled(acJump, "DEBUT"));
    e.programs.Append(4, Labelled(acCall, "DEBUT"));
    e.programs.Append(4, Wait(100));
    e.programs.Append(15, Wait(10));
    // The lines were appended past the form, so the listing must be refreshed before row 0 is
    // there to select. Nothing here raises Modified, which renameRefusals relies on.
    e.form.RefreshListing();
    e.SelectRow(0);
}

void Trigger(Editor& e, const char* action) {
    e.Action(QLatin1String(action))->trigger();
}

// Program and row of the selected line, both counted from 0: (15, 0) is the first line of program
// 15.
QPair<int, int> Where(Editor& e) {
    return {e.Selector()->currentIndex(), e.SelectedRow()};
}

} // namespace

class FindRenameTest : public QObject {
    Q_OBJECT

  private slots:
    void findWalksEveryProgramAndWrapsRound() {
        Editor e;
        Fill(e);
        // The lower-case text finds "Attente", so case is ignored. Its last space matters: it
        // keeps the wait of 100 in program 4 from matching, and the next find goes from (0, 1)
        // straight to (15, 0).
        e.desktop.texts.push_back(QStringLiteral("attente : 10 "));
        Trigger(e, "Rechercher1");
        QCOMPARE(Where(e), qMakePair(0, 1));
        Trigger(e, "Rechercherlesuivant1");
        QCOMPARE(Where(e), qMakePair(15, 0));
        Trigger(e, "Rechercherlesuivant1"); // after program 15, program 0 again
        QCOMPARE(Where(e), qMakePair(0, 1));
        Trigger(e, "Rechercherleprecedent1");
        QCOMPARE(Where(e), qMakePair(15, 0));
        // A search without a hit reports the text and leaves the selection where the last one put
        // it.
        e.desktop.texts.push_back(QStringLiteral("nulle part"));
        Trigger(e, "Rechercher1");
        QCOMPARE(e.desktop.Errors(),
                 QStringList{QStringLiteral("Rechercher: Texte introuvable : « nulle part »")});
        QCOMPARE(Where(e), qMakePair(15, 0));
    }

    void renameReachesDefinitionCallsAndJumps() {
        Editor e;
        Fill(e);
        e.desktop.texts.push_back(QStringLiteral("BOUCLE"));
        Trigger(e, "Renommerlelabel1"); // the selected line defines DEBUT
        QCOMPARE(LabelOf(e.programs.Items(0)[0]), std::string("BOUCLE"));
        QCOMPARE(LabelOf(e.programs.Items(0)[2]), std::string("BOUCLE"));
        QCOMPARE(LabelOf(e.programs.Items(4)[0]), std::string("BOUCLE"));
        QCOMPARE(e.Action(QStringLiteral("Annuler1"))->text(),
                 QStringLiteral("&Annuler le renommage du label DEBUT en BOUCLE"));
        // One undo takes back the rename in other programs too: the call in program 4 has its old
        // name again.
        Trigger(e, "Annuler1");
        QCOMPARE(LabelOf(e.programs.Items(4)[0]), std::string("DEBUT"));
    }

    void renameRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "" << "Le label doit être défini";
        // 41 letters, one more than the limit of 40.
        QTest::newRow("too long") << QString(41, QLatin1Char('A'))
                                  << "Le label doit être limité à 40 caractères";
        QTest::newRow("already defined") << "AUTRE" << "Le label « AUTRE » est déjà défini";
        QTest::newRow("a character the input refuses") << "A\tB" << "caractère non autorisé";
    }
    void renameRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, error);
        Editor e;
        Fill(e);
        // Defined in program 1 while the label to rename is defined in program 0: the check for a
        // name already taken must look beyond the program shown.
        e.programs.Append(1, Labelled(acLabel, "AUTRE"));
        e.desktop.texts.push_back(name);
        Trigger(e, "Renommerlelabel1");
        QCOMPARE(e.desktop.Errors().size(), 1);
        QVERIFY2(e.desktop.Errors().first().contains(error), qPrintable(e.desktop.Errors().first()));
        // A refused rename changes nothing: the jump keeps its old name and the flag stays down.
        QCOMPARE(LabelOf(e.programs.Items(0)[2]), std::string("DEBUT"));
        QVERIFY(!e.state.Modified);
    }

    // With no label on the selected line, the label is asked for.
    void renameAsksWhichLabel() {
        Editor e;
        Fill(e);
        e.SelectRow(1);
        // The answers are used in order: first the label to rename, asked for because row 1 is a
        // wait, then its new name.
        e.desktop.texts = {QStringLiteral("DEBUT"), QStringLiteral("X")};
        Trigger(e, "Renommerlelabel1");
        QCOMPARE(LabelOf(e.programs.Items(4)[0]), std::string("X"));
    }
};

QTEST_MAIN(FindRenameTest)
#include "tst_find_rename.moc"
