// The main window as it starts: layout, menus, tool bar, the state after showing, the
// enabling matrix of the action panel, and the close query.

#include "editor_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

using namespace zunavrex;

namespace {

// Drives the main window through the Editor fixture and compares what its widgets then show with
// written expectations. Each test builds its own Editor, so choices and edits do not pass from one
// test to the next. Widgets and actions are found by object name, which makes those names part of
// what is tested. Dialog answers are queued in the scripted desktop before the command that asks,
// and its record of requests is read afterwards. The list below also sets the order in which
// EnabledControls reports, so the expected lists of the enabling test must follow it.
const QStringList kParameterControls = {
    "CheckStepper", "EditNbPas", "LabelNbPas", "EditSpeed", "LabelSpeed", "LabelSpeed2",
    "CheckDC1",     "RadioDC1",  "CheckDC2",   "RadioDC2",  "EditDelais", "LabelDelais",
    "LabelLabel",   "EditLabel", "LabelDebug", "RadioON",   "RadioOFF"};

// Separators become "-", so a comparison checks the grouping of a menu as well as its items and
// their order.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* a : actions)
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// QWidget::isEnabled() is false for a child of a disabled widget too, so a control counts here
// only if its parents are enabled as well.
QStringList EnabledControls(Editor& e) {
    QStringList on;
    for (const QString& name : kParameterControls)
        if (e.Get<QWidget>(name)->isEnabled()) on << name;
    return on;
}

// Kept as UTF-8 bytes and turned into a QString with fromUtf8 where it is compared; another
// conversion could spoil the accented letters.
const char* const kQuitQuestion =
    "Le contenu des programmes a été modifié\nVoulez-vous vraiment quitter sans enregistrer?";

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Each rectangle is x, y, width, height relative to the widget's parent. Rows whose widgets
    // have different parents therefore cannot be compared with one another, and moving a control
    // into another container changes its expected numbers.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("ToolBar1") << "ToolBar1" << QRect(0, 0, 765, 29);
        QTest::newRow("ComboPgm") << "ComboPgm" << QRect(24, 48, 177, 21);
        QTest::newRow("GroupParam") << "GroupParam" << QRect(24, 80, 177, 329);
        QTest::newRow("RadioAction") << "RadioAction" << QRect(216, 80, 201, 329);
        QTest::newRow("Button1") << "Button1" << QRect(424, 200, 49, 25);
        QTest::newRow("Button2") << "Button2" << QRect(424, 248, 49, 25);
        QTest::newRow("ListBox1") << "ListBox1" << QRect(480, 88, 265, 321);
        QTest::newRow("CheckStepper") << "CheckStepper" << QRect(16, 24, 105, 17);
        QTest::newRow("EditNbPas") << "EditNbPas" << QRect(16, 52, 49, 21);
        QTest::newRow("EditSpeed") << "EditSpeed" << QRect(16, 92, 49, 21);
        QTest::newRow("CheckDC1") << "CheckDC1" << QRect(16, 144, 81, 17);
        QTest::newRow("RadioDC1") << "RadioDC1" << QRect(96, 128, 65, 49);
        QTest::newRow("CheckDC2") << "CheckDC2" << QRect(16, 192, 81, 17);
        QTest::newRow("RadioDC2") << "RadioDC2" << QRect(96, 176, 65, 49);
        QTest::newRow("EditDelais") << "EditDelais" << QRect(16, 232, 49, 21);
        QTest::newRow("EditLabel") << "EditLabel" << QRect(16, 272, 145, 21);
        QTest::newRow("RadioON") << "RadioON" << QRect(64, 304, 49, 17);
        QTest::newRow("RadioOFF") << "RadioOFF" << QRect(120, 304, 49, 17);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        Editor e;
        QCOMPARE(e.Get<QWidget>(name)->geometry(), geometry);
    }

    // Enlarged, the window gives its room to the listing; the rest stays at its place.
    void anEnlargedWindowGivesItsRoomToTheListing() {
        // The added 200 by 150 pixels go to the listing in full: 265 + 200 = 465 wide and 321 +
        // 150 = 471 high, from an unchanged corner. The tool bar follows the width alone, 765 +
        // 200 = 965. QTRY_COMPARE leaves the event loop time to apply the new layout.
        Editor e;
        const QSize given = e.form.size();
        e.form.resize(given + QSize(200, 150));
        QTRY_COMPARE(e.Listing()->geometry(), QRect(480, 88, 465, 471));
        QCOMPARE(e.Get<QWidget>("GroupParam")->geometry(), QRect(24, 80, 177, 329));
        QCOMPARE(e.Get<QWidget>("Button1")->geometry(), QRect(424, 200, 49, 25));
        QCOMPARE(e.Get<QWidget>("ToolBar1")->width(), 965);
        // Going back to the first size must restore the first rectangle, so the listing has to
        // give up its extra room as well as take it.
        e.form.resize(given);
        QTRY_COMPARE(e.Listing()->geometry(), QRect(480, 88, 265, 321));
    }

    void windowOpensAtItsGivenSize() {
        Editor e;
        QCOMPARE(e.form.windowTitle(), QStringLiteral("Sans nom — Zunavrex"));
        QCOMPARE(e.form.centralWidget()->size(), QSize(765, 422));
        // Equal sizes mean the window can be enlarged but not made smaller than it opens, which
        // keeps the fixed positions of the layout test inside it.
        QCOMPARE(e.form.minimumSize(), e.form.size());
        // A font size in pixels keeps the texts in proportion to the controls, whose places are
        // given in pixels too.
        QCOMPARE(e.form.font().pixelSize(), 11);
        QCOMPARE(e.Get<QLabel>("Label1")->text(), QStringLiteral("Pas de programme"));
        QCOMPARE(e.Get<QLabel>("Label1")->pos(), QPoint(576, 72));
        QCOMPARE(e.Get<QGroupBox>("GroupParam")->title(), QStringLiteral("Paramètres des actions"));
        QCOMPARE(e.Listing()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(e.Listing()->uniformItemSizes());
    }

    // Both listings: 13-pixel rows and lines that a double click or a key does not open for
    // editing; a Ctrl+click adds a line to the main window's selection, while the verification
    // window keeps one line selected at a time.
    void listingRows_data() {
        QTest::addColumn<bool>("verification");
        QTest::newRow("main window") << false;
        QTest::newRow("verification window") << true;
    }
    void listingRows() {
        QFETCH(bool, verification);
        Editor e;
        for (int i = 0; i < 4; ++i)
            e.InsertEnd();
        ListingBox* box = e.Listing();
        if (verification) {
            // The verification listing is filled by the command itself. The window is then shown
            // so that its rows have a place on screen for visualRect and the mouse events below.
            e.Action("Verifier1")->trigger();
            e.verification.show();
            box = e.verification.findChild<ListingBox*>(QStringLiteral("ListBox1"));
        }
        const QStringList before = Lines(box);
        // Checked before the rows are used: the loop and the clicks below address rows 0 to 3 in
        // either listing.
        QCOMPARE(before.size(), 4);
        for (int row = 0; row < 4; ++row) {
            const QRect r = box->visualRect(box->model()->index(row, 0));
            QCOMPARE(r.height(), 13);
            // Tops at 0, 13, 26 and 39 show that the rows follow each other without spacing and
            // that the listing stands scrolled to its top.
            QCOMPARE(r.top(), row * 13);
        }
        // The lambda copies the pointer `box`, so it must come after the choice between the two
        // listings. The position is computed at each click from the row's current rectangle.
        const auto click = [box](int row, Qt::KeyboardModifiers keys = {}) {
            QTest::mouseClick(box->viewport(), Qt::LeftButton, keys,
                              box->visualRect(box->model()->index(row, 0)).center());
        };
        click(1);
        click(2, Qt::ControlModifier);
        // After a click on row 1 and a Ctrl+click on row 2, the main listing has both selected and
        // SelectedRow() gives 1. In the verification window the second click replaces the first,
        // leaving row 2 alone.
        QCOMPARE(box->SelectedRow(), verification ? 2 : 1);
        QCOMPARE(box->selectionModel()->selectedIndexes().size(), verification ? 1 : 2);
        if (!verification) click(2); // a plain click selects that line alone
        // A double click and F2 are the usual ways to open an item editor, which would appear as a
        // QLineEdit under the listing. Finding none, with the texts unchanged, shows that neither
        // gesture started an edit.
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {},
                           box->visualRect(box->model()->index(2, 0)).center());
        QTest::keyClick(box, Qt::Key_F2);
        QVERIFY(!box->findChild<QLineEdit*>());
        QCOMPARE(Lines(box), before);
        click(2, Qt::ControlModifier); // a second click with Ctrl keeps the line selected
        QCOMPARE(box->SelectedRow(), 2);
    }

    // The index in the list is the program's number, 0 to 15, so adding or reordering entries
    // would break that match. Program 0 is the current one at the start.
    void selectorItems() {
        Editor e;
        QComboBox* c = e.Selector();
        QVERIFY(c->isEditable());
        QCOMPARE(c->count(), 16);
        QCOMPARE(c->itemText(0), QStringLiteral("Programme n°0"));
        QCOMPARE(c->itemText(15), QStringLiteral("Programme n°15"));
        QCOMPARE(c->currentIndex(), 0);
    }

    void menusAndToolBar() {
        Editor e;
        const QList<QAction*> menus = e.form.menuBar()->actions();
        // The parentheses around the expected list are needed: the preprocessor does not treat
        // braces as grouping, so the commas inside would split the list into further arguments of
        // QCOMPARE.
        QCOMPARE(Texts(menus),
                 (QStringList{"&Fichier", "&Edition", "&Compilation", "&Outils", "&Aide"}));
        QCOMPARE(Texts(menus[0]->menu()->actions()),
                 (QStringList{"&Nouveau", "&Ouvrir", "Ouvrir une &classe ...", "Fichiers &récents", "Exe&mples",
                              "Importer un fichier &HEX ...", "Importer &un texte ...",
                              "E&xporter en texte ...", "Exporter en &PDF ...", "-", "Enre&gistrer",
                              "&Enregistrer &sous ...", "-", "&Imprimer le programme en cours",
                              "Imprimer &tous les programmes", "-", "&Quitter"}));
        // Each item of "&Fichier" has a letter of its own.
        QStringList letters;
        // The letter after "&" is the one the keyboard uses, whatever its case, hence toLower():
        // "Exe&mples" gives "m". Separators have no "&" and are skipped.
        for (QAction* a : menus[0]->menu()->actions()) {
            const qsizetype at = a->text().indexOf(QLatin1Char('&'));
            if (at >= 0) letters << a->text().mid(at + 1, 1).toLower();
        }
        // removeDuplicates() returns how many entries it took out, so 0 means that no two items
        // share a letter. A new item must pick one that is still free.
        QCOMPARE(letters.removeDuplicates(), 0);
        QCOMPARE(Texts(menus[1]->menu()->actions()),
                 (QStringList{"&Annuler", "&Rétablir", "-", "Co&uper", "&Copier", "C&oller", "-",
                              "Remplacer la &ligne", "&Monter la ligne", "&Descendre la ligne", "-",
                              "Dupli&quer", "&Tout sélectionner", "-", "Rec&hercher ...",
                              "Rechercher le &suivant", "Rechercher le &précédent",
                              "Renommer le la&bel ..."}));
        QCOMPARE(Texts(menus[2]->menu()->actions()),
                 (QStringList{"&Verifier", "&Compiler", "&Analyser les programmes",
                              "&Simuler le programme en cours", "&Point d'arrêt",
                              "&Envoyer au robot", "-", "Erreur &suivante", "Erreur &précédente"}));
        QCOMPARE(Texts(menus[3]->menu()->actions()), (QStringList{"&Préférences ..."}));
        QCOMPARE(Texts(menus[4]->menu()->actions()),
                 (QStringList{"&Guide de l'utilisateur", "&Bienvenue", "&Qu'est-ce que c'est ?",
                              "A &propos"}));

        // The written buttons, tips and order, with "Enregistrer" and "Simuler" beside them.
        QStringList hints;
        // Read in display order, separators included, so the two neighbouring "-" near the end are
        // expected as they stand. A button moved to another group fails here even if its tip is
        // right.
        const QList<QAction*> tools = e.Get<QToolBar>("ToolBar1")->actions();
        for (QAction* a : tools)
            hints << (a->isSeparator() ? QStringLiteral("-") : a->toolTip());
        QCOMPARE(hints,
                 (QStringList{"Nouveau", "Ouvrir", "Enregistrer", "Enregistrer sous", "-",
                              "Imprimer le programme en cours d'édition",
                              "Imprimer tous les programmes", "-", "Vérifier les programmes",
                              "Compiler", "Simuler le programme en cours", "-", "-", "A propos"}));
        // A tool button and its menu item are one action, so they share one handler.
        QVERIFY(tools.contains(menus[0]->menu()->actions()[0]));
        // contains() compares pointers: an action of the same text created separately for the tool
        // bar would not be found.
        QVERIFY(tools.contains(menus[2]->menu()->actions()[1]));
        for (QAction* a : tools)
            QVERIFY(a->isSeparator() || !a->icon().isNull());
    }

    // The rows give object names, not menu texts, so rewording an item leaves this test alone
    // while renaming its action breaks it.
    void shortcuts_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("new") << "Nouveau1" << QKeySequence("Ctrl+N");
        QTest::newRow("open") << "Ouvrir1" << QKeySequence("Ctrl+O");
        QTest::newRow("save as") << "Enregistrersous1" << QKeySequence("Ctrl+Shift+S");
        QTest::newRow("quit") << "Quitter1" << QKeySequence("Ctrl+Q");
        QTest::newRow("verify") << "Verifier1" << QKeySequence("F7");
        QTest::newRow("compile") << "Compiler1" << QKeySequence("F9");
    }
    void shortcuts() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, keys);
        Editor e;
        QCOMPARE(e.Action(action)->shortcut(), keys);
    }

    // Before an action is chosen the group reports -1 and the whole parameter panel is disabled.
    // Neither direction of DC1 is checked in advance, so the user starts without a default
    // direction.
    void shownState() {
        Editor e;
        QCOMPARE(EnabledControls(e), QStringList());
        QCOMPARE(e.Get<QGroupBox>("RadioAction")->findChild<QButtonGroup*>()->checkedId(), -1);
        QCOMPARE(e.Listing()->Count(), 0);
        QVERIFY(!e.Get<QAbstractButton>("CheckDC1")->isChecked());
        QVERIFY(!e.Get<QAbstractButton>("RadioON")->isChecked());
        QVERIFY(!e.Get<QAbstractButton>("RadioDC1Plus")->isChecked());
        QVERIFY(!e.Get<QAbstractButton>("RadioDC1Minus")->isChecked());
    }

    // One row for each action number from 0 to 10, listing exactly what must be enabled. Since
    // whole lists are compared, a control left enabled by mistake fails the row just as a missing
    // one does.
    void enabling_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("enabled");
        const QStringList step = {"EditNbPas", "LabelNbPas", "EditSpeed", "LabelSpeed",
                                  "LabelSpeed2"};
        const QStringList label = {"LabelLabel", "EditLabel"};
        QTest::newRow("0 DC start")
            << 0 << QStringList{"CheckDC1", "RadioDC1", "CheckDC2", "RadioDC2"};
        QTest::newRow("1 stepper") << 1 << step;
        QTest::newRow("2 stop") << 2 << QStringList{"CheckStepper", "CheckDC1", "CheckDC2"};
        QTest::newRow("3 freewheel") << 3 << QStringList{"CheckStepper", "CheckDC1", "CheckDC2"};
        QTest::newRow("4 wait") << 4 << QStringList{"EditDelais", "LabelDelais"};
        QTest::newRow("5 label") << 5 << label;
        QTest::newRow("6 call") << 6 << label;
        QTest::newRow("7 return") << 7 << QStringList{};
        QTest::newRow("8 jump") << 8 << label;
        QTest::newRow("9 debug") << 9 << QStringList{"LabelDebug", "RadioON", "RadioOFF"};
        QTest::newRow("10 end") << 10 << QStringList{};
    }
    void enabling() {
        QFETCH(int, action);
        QFETCH(QStringList, enabled);
        Editor e;
        // Start from another action, so that the choice must also disable what it does not use.
        e.ChooseAction(action == 1 ? 0 : 1);
        // Action 1 enables the step field but not CheckDC1, and action 0 does the reverse, so one
        // of these two values goes into a disabled control. Both must survive the change of
        // action: choosing wait, for example, leaves "12" in a field that is then disabled.
        e.Type("EditNbPas", "12");
        e.SetChecked("CheckDC1", true);
        e.ChooseAction(action);
        QCOMPARE(EnabledControls(e), enabled);
        // Contents and check states stay as they were.
        QCOMPARE(e.Get<QLineEdit>("EditNbPas")->text(), QStringLiteral("12"));
        QVERIFY(e.Get<QAbstractButton>("CheckDC1")->isChecked());
    }

    // An untouched window must close at once. The empty request list shows that no question,
    // message or other dialog went through the desktop on the way.
    void closeWithoutChangesAsksNothing() {
        Editor e;
        QVERIFY(e.form.close());
        QVERIFY(e.desktop.requests.empty());
    }

    void closeWithChanges_data() {
        QTest::addColumn<bool>("answerOk");
        QTest::newRow("Cancel keeps the window") << false;
        QTest::newRow("OK closes") << true;
    }
    void closeWithChanges() {
        QFETCH(bool, answerOk);
        Editor e;
        e.InsertEnd();
        // The answer must be queued before trigger(), because the question is asked and answered
        // while that call runs.
        e.desktop.confirmations = {answerOk};
        e.Action("Quitter1")->trigger();
        // OK (true) must leave the window hidden and Cancel (false) must leave it visible, so one
        // comparison serves both rows.
        QCOMPARE(e.form.isVisible(), !answerOk);
        const auto asked = e.desktop.Of(ScriptedDesktop::Kind::Confirmation);
        // Checked before asked[0] is read, since an empty list has no first element; it also rules
        // out asking twice for one exit.
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].text, QString::fromUtf8(kQuitQuestion));
        QCOMPARE(asked[0].caption, QStringLiteral("Confirmation de sortie"));
        QVERIFY(e.state.Modified); // closing does not save
    }
};

// Unlike the application-less main, this one creates the QApplication that widgets need before the
// first Editor is built.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
