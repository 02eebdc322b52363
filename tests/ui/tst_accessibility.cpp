// The main window through the keyboard and assistive tools: an action toggled through the
// accessibility interface drives the panel as a click does, every parameter edit and direction
// group has its own name, menu items read without their mnemonic marks, the focus starts on the
// program selector, and the selector takes the mouse wheel only when it has the focus; the
// "Classe" window and the Simulation window's "Sol" view by Tab, names and roles, Enter and a
// double-click.

#include "editor_fixture.h"

#include "editor/text_edge.h"
#include "model/program_file.h"
#include "test_lines.h"
#include "ui/class/class_window.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/simulation/simulation_window.h"
#include "ui/dialogs/upload_window.h"
#include "ui/dialogs/welcome_box.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

using namespace zunavrex;

namespace {

const QStringList kParameterControls = {"CheckStepper", "EditNbPas", "EditSpeed", "CheckDC1",
                                        "RadioDC1",     "CheckDC2",  "RadioDC2",  "EditDelais",
                                        "EditLabel",    "RadioON",   "RadioOFF"};

QStringList EnabledControls(Editor& e) {
    QStringList on;
    for (const QString& name : kParameterControls)
        if (e.Get<QWidget>(name)->isEnabled()) on << name;
    return on;
}

QAccessibleInterface* Accessible(QObject* o) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    if (!iface) throw std::runtime_error("no accessible interface");
    return iface;
}

void ToggleAction(Editor& e, int index) {
    QAccessibleInterface* radio =
        Accessible(e.Get<QRadioButton>(QStringLiteral("RadioAction%1").arg(index)));
    QVERIFY(radio->actionInterface());
    QVERIFY(radio->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    radio->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

void Wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// The widgets Tab visits from the focus until it comes back to it, each as "name role what
// an assistive tool reads": its object name (or its class without the namespace), its role.
QStringList TabOrder() {
    QStringList order;
    QWidget* const first = QApplication::focusWidget();
    for (QWidget* w = first; w && order.size() < 60;) {
        QAccessibleInterface* a = Accessible(w);
        const QString name = w->objectName().isEmpty()
                                 ? QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1)
                                 : w->objectName();
        order << QStringLiteral("%1 %2 %3")
                     .arg(name, QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(a->role())),
                          a->text(QAccessible::Name));
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        if (w == first) break;
    }
    return order;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void toggleDrivesThePanel_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("toggled");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("none, then stepper") << -1 << 1 << QStringList{"EditNbPas", "EditSpeed"};
        QTest::newRow("delay, then DC start")
            << 4 << 0 << QStringList{"CheckDC1", "RadioDC1", "CheckDC2", "RadioDC2"};
        QTest::newRow("label, then stop")
            << 5 << 2 << QStringList{"CheckStepper", "CheckDC1", "CheckDC2"};
        QTest::newRow("stepper, then debug") << 1 << 9 << QStringList{"RadioON", "RadioOFF"};
        QTest::newRow("debug, then end") << 9 << 10 << QStringList{};
    }
    void toggleDrivesThePanel() {
        QFETCH(int, before);
        QFETCH(int, toggled);
        QFETCH(QStringList, enabled);
        Editor e;
        if (before >= 0) e.ChooseAction(before);
        ToggleAction(e, toggled);
        QVERIFY(e.Get<QRadioButton>(QStringLiteral("RadioAction%1").arg(toggled))->isChecked());
        QCOMPARE(EnabledControls(e), enabled);
        // The line ">>" then builds is the toggled action's.
        if (toggled == 10) {
            e.Insert();
            QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});
        }
    }

    // The keyboard's way: an arrow key moves the check to the next action.
    void arrowKeyDrivesThePanel() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        e.ChooseAction(4);
        QRadioButton* delay = e.Get<QRadioButton>("RadioAction4");
        delay->setFocus();
        QTest::keyClick(delay, Qt::Key_Down);
        QVERIFY(e.Get<QRadioButton>("RadioAction5")->isChecked());
        QCOMPARE(EnabledControls(e), QStringList{"EditLabel"});
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("EditNbPas") << "EditNbPas"
                                   << "Nb de pas (+/-127)";
        QTest::newRow("EditSpeed") << "EditSpeed"
                                   << "Temps entre les pas";
        QTest::newRow("EditDelais") << "EditDelais"
                                    << "Délai (en ms)";
        QTest::newRow("EditLabel") << "EditLabel"
                                   << "Label";
        QTest::newRow("RadioDC1") << "RadioDC1"
                                  << "Moteur DC1 : sens";
        QTest::newRow("RadioDC2") << "RadioDC2"
                                  << "Moteur DC2 : sens";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        Editor e;
        QCOMPARE(Accessible(e.Get<QWidget>(control))->text(QAccessible::Name), name);
    }

    void menuItemsReadWithoutMnemonics() {
        Editor e;
        QStringList names;
        for (QAction* menuAction : e.form.menuBar()->actions()) {
            QAccessibleInterface* menu = Accessible(menuAction->menu());
            for (int i = 0; i < menu->childCount(); ++i) {
                QAccessibleInterface* item = menu->child(i);
                if (item->role() == QAccessible::Separator) continue;
                const QString name = item->text(QAccessible::Name);
                QVERIFY2(!name.contains(u'&'), qPrintable(name));
                names << name;
            }
        }
        QVERIFY(names.contains(QStringLiteral("Enregistrer sous ...")));
        QVERIFY(names.contains(QStringLiteral("Imprimer tous les programmes")));
        // The item still does what it says when an assistive tool presses it.
        QAccessibleInterface* saveAs = Accessible(e.Action("Enregistrersous1"));
        QCOMPARE(saveAs->role(), QAccessible::MenuItem);
        QCOMPARE(saveAs->text(QAccessible::Accelerator), QStringLiteral("Ctrl+Shift+S"));
        saveAs->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::SaveDialog).size(), std::size_t{1});
    }

    // Every window the editor opens says what it is in its title, and each of its controls that
    // takes the focus has a name an assistive tool reads.
    void everyWindowAndControlIsNamed() {
        Editor e;
        e.InsertEnd();
        e.Action("Analyserlesprogrammes1")->trigger();
        e.Action("SimulerPgm1")->trigger();
        e.Action("Guide1")->trigger();
        QSettings settings(e.Path("zunavrex.conf"), QSettings::IniFormat);
        e.form.Session().UseSettings(&settings);
        PreferencesDialog preferences(&e.form);
        preferences.show();
        WelcomeBox welcome(&e.form);
        welcome.show();
        UploadWindow upload(&settings, &e.form);
        upload.show();
        QList<QWidget*> windows{&e.form, &preferences, &welcome, &upload};
        for (QWidget* w : e.form.findChildren<QWidget*>())
            if (w->isWindow() && w->isVisible() && !windows.contains(w)) windows << w;
        QVERIFY(windows.size() >= 7);
        QStringList unnamed;
        for (QWidget* window : windows) {
            if (window->windowTitle().isEmpty()) unnamed << window->metaObject()->className();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->window() != window || !w->isVisibleTo(window) ||
                    w->focusPolicy() == Qt::NoFocus || qobject_cast<QScrollBar*>(w))
                    continue;
                // The edit field inside a spin box reads as the spin box does.
                if (auto* spin = qobject_cast<QAbstractSpinBox*>(w->parentWidget())) w = spin;
                if (Accessible(w)->text(QAccessible::Name).isEmpty())
                    unnamed << QStringLiteral("%1 %2 in %3")
                                   .arg(QLatin1String(w->metaObject()->className()),
                                        w->objectName(), window->windowTitle());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    void focusStartsOnTheSelector() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        QCOMPARE(QApplication::focusWidget(), e.Selector());
    }

    void wheelNeedsTheFocus() {
        Editor e;
        QVERIFY(QTest::qWaitForWindowActive(&e.form));
        e.InsertEnd();
        QComboBox* selector = e.Selector();
        e.Listing()->setFocus();
        QVERIFY(!selector->hasFocus());
        Wheel(selector, -120);
        QCOMPARE(selector->currentIndex(), 0);
        QCOMPARE(e.state.CurrentProgram, 0);
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Fin"});

        selector->setFocus();
        QTRY_VERIFY(selector->hasFocus());
        Wheel(selector, -120);
        QCOMPARE(selector->currentIndex(), 1);
    }

    // The "Classe" window from the keyboard and an assistive tool: Tab goes through the fields,
    // the table and the buttons (and leaves the table), each stop named; the table's cells read
    // their content and each row its file; Enter and a double-click open a file.
    void classWindowByKeyboard() {
        Editor e;
        const QString folder = e.Path(QStringLiteral("5e A"));
        QVERIFY(QDir().mkpath(folder));
        for (const char* name : {"/alice.pgm", "/chloé.pgm"}) {
            ProgramSet set;
            for (const item& it : {test::DcStart(1, 1, 1, 1), test::Wait(1000), test::End()})
                set.Append(0, it);
            QVERIFY(SavePrograms(set, LocalPath(folder + QString::fromUtf8(name))).ok);
        }
        WriteAll(folder + QStringLiteral("/bruno.pgm"), "abîmé");
        WriteAll(e.Path(QStringLiteral("attendus.txt")), "programme 0 : durée <= 2 s\n");
        e.desktop.fileNames.push_back(folder);
        e.Action(QStringLiteral("Ouvrirclasse1"))->trigger();
        auto* w = e.form.findChild<ClassWindow*>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Classe - ") + QDir::toNativeSeparators(folder));
        e.desktop.fileNames.push_back(e.Path(QStringLiteral("attendus.txt")));
        w->findChild<QPushButton*>(QStringLiteral("ExpectationsBrowse"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->Busy() && !w->Model().Graded().empty(), 60000);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->findChild<QLineEdit*>(QStringLiteral("Reference"))->setFocus();
        QCOMPARE(TabOrder(), QStringList({
                                 "Reference EditableText Référence",
                                 "ReferenceBrowse Button Parcourir pour la référence",
                                 "Expectations EditableText Attentes",
                                 "ExpectationsBrowse Button Parcourir pour les attentes",
                                 "ClassTable Table Fichiers de la classe",
                                 "Export Button Exporter le bilan ...",
                                 "Print Button Imprimer le bilan ...",
                             }));
        auto* view = w->findChild<QTableView*>(QStringLiteral("ClassTable"));
        QAccessibleTableInterface* table = Accessible(view)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnDescription(5), QStringLiteral("Programme 0"));
        QCOMPARE(table->rowDescription(1), QStringLiteral("bruno.pgm"));
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("alice.pgm"));
        QCOMPARE(table->cellAt(0, 5)->text(QAccessible::Name), QStringLiteral("conforme"));
        QCOMPARE(table->cellAt(0, 6)->text(QAccessible::Name), QStringLiteral("1/1"));
        QCOMPARE(table->cellAt(1, 5)->text(QAccessible::Name), QStringLiteral("illisible"));
        QVERIFY(table->cellAt(1, 5)->text(QAccessible::Description).startsWith(QStringLiteral("illisible : ")));
        QCOMPARE(Accessible(w->findChild<QLabel*>(QStringLiteral("Summary")))->text(QAccessible::Name),
                 QStringLiteral("2 fichiers sur 3 conformes"));

        // Tab into the table, Enter: the first row's file opens (nothing unsaved, no question).
        w->findChild<QPushButton*>(QStringLiteral("ExpectationsBrowse"))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), view);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(e.form.Session().CurrentFile(), folder + QStringLiteral("/alice.pgm"));
        // A double-click on the third row opens that one.
        const QModelIndex third = view->model()->index(2, 0);
        const QPoint at = view->visualRect(third).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(e.form.Session().CurrentFile(), folder + QStringLiteral("/chloé.pgm"));
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Confirmation).size(), std::size_t{0});
    }

    // The Simulation window's "Sol" view from the keyboard and an assistive tool: Tab goes from
    // the timeline to the floor, its "Ajuster" and the events; the view reads as a picture with
    // the robot's place; Alt+S reaches it.
    void floorViewByKeyboard() {
        Editor e;
        e.ChooseAction(0);
        e.Insert();
        e.ChooseAction(4);
        e.Type("EditDelais", QStringLiteral("1000"));
        e.Insert();
        e.InsertEnd();
        e.Action("SimulerPgm1")->trigger();
        auto* sim = e.form.findChild<SimulationWindow*>();
        QVERIFY(sim);
        QVERIFY(sim->windowTitle().startsWith(QStringLiteral("Simulation - ")));
        sim->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sim));
        const QStringList order = TabOrder();
        const qsizetype timeline = order.indexOf(QStringLiteral("TimelineView Client Chronologie"));
        QVERIFY2(timeline >= 0, qPrintable(order.join(QLatin1Char('\n'))));
        QCOMPARE(order.mid(timeline, 4),
                 QStringList({"TimelineView Client Chronologie",
                              "FloorView Graphic Sol : le chemin du robot",
                              "FitFloorButton Button Ajuster : tout le chemin dans la vue",
                              "EventList List Événements"}));
        for (const QString& stop : order)
            QVERIFY2(!stop.section(QLatin1Char(' '), 2).isEmpty(), qPrintable(stop));
        auto* floor = sim->findChild<QWidget*>(QStringLiteral("FloorView"));
        QTest::keyClick(sim, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), floor);
        QVERIFY2(Accessible(floor)->text(QAccessible::Description).startsWith(QStringLiteral("Robot à t = ")),
                 qPrintable(Accessible(floor)->text(QAccessible::Description)));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
