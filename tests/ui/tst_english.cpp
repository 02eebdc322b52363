// The editor in English: its translation file loaded as the editor loads it at start, the main
// window, its menus, tool bar, action panel, status bar, boxes, the preferences and the "Classe"
// window show no text
// equal to the French source of a translated one (texts whose English is the French, such as
// "Label" or ">>", aside); the tool tips and "What's This?" texts included. The French sources
// are read from the translation file, for the contexts translated whole (main_window, ui_texts,
// editor_texts, panel_help, class_texts, grade_texts) and the core's messages the boxes show.

#include "editor/text_edge.h"
#include "editor_fixture.h"
#include "model/language.h"
#include "model/program_file.h"
#include "test_lines.h"
#include "ui/desktop/interface_language.h"
#include "ui/class/class_window.h"
#include "ui/dialogs/guide_anchors.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/preferences_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QToolBar>
#include <QXmlStreamReader>

using namespace zunavrex;

namespace {

// The French sources whose English differs, of the given contexts.
QSet<QString> TranslatedSources(const QStringList& contexts) {
    QFile file(QStringLiteral(ZUNAVREX_SOURCE_DIR "/translations/zunavrex_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QSet<QString> sources;
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            if (contexts.contains(context) && !unfinished && !translation.isEmpty() &&
                translation != source)
                sources.insert(source);
        }
    }
    return sources;
}

// Every text a person reads on a window and the widgets and actions in it.
QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle(), window->toolTip(), window->accessibleName()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) && !qobject_cast<QMenu*>(w)) continue;
        texts << w->toolTip() << w->whatsThis() << w->accessibleName() << w->windowTitle();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* m = qobject_cast<QMenu*>(w)) texts << m->title();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        }
    }
    for (QAction* a : window->findChildren<QAction*>())
        texts << a->text() << a->toolTip() << a->iconText();
    texts.removeAll(QString());
    return texts;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

    QSet<QString> french_;

    void NoFrench(const QStringList& texts, const char* where) {
        QStringList french;
        for (const QString& t : texts) {
            if (french_.contains(t)) french << t;
        }
        if (!french.isEmpty()) qWarning() << where << "still in French:" << french;
        QVERIFY2(french.isEmpty(), where);
    }

  private slots:
    void initTestCase() {
        QVERIFY(UseLanguage(*QCoreApplication::instance(), Language::English,
                            TranslationsDir(QStringLiteral(ZUNAVREX_BIN_DIR))));
        QCOMPARE(TextLanguage(), Language::English);
        french_ =
            TranslatedSources({QStringLiteral("main_window"), QStringLiteral("ui_texts"),
                               QStringLiteral("editor_texts"), QStringLiteral("model_texts"),
                               QStringLiteral("class_texts"), QStringLiteral("grade_texts")});
        QVERIFY(french_.size() > 200);
        QVERIFY(french_.contains(QStringLiteral("&Fichier")));
    }

    void mainWindow() {
        Editor editor;
        const QStringList texts = ShownTexts(&editor.form);
        QVERIFY(texts.contains(QStringLiteral("&File")));
        QVERIFY(texts.contains(QStringLiteral("Start the DC motors")));
        QVERIFY(texts.contains(QStringLiteral("Program 0")));
        QVERIFY(texts.contains(QStringLiteral("Add the line after the chosen line")));
        NoFrench(texts, "main window");
        // "Fichier > Exemples": the examples' English titles and descriptions.
        auto* examples = editor.form.menuBar()->findChild<QMenu*>(QStringLiteral("Exemples1"));
        emit examples->aboutToShow();
        QVERIFY(!examples->actions().isEmpty());
        QAction* first = examples->actions().front();
        QCOMPARE(first->text(), QStringLiteral("First program"));
        QVERIFY2(first->toolTip().startsWith(QStringLiteral("Motor DC1 runs forward")),
                 qPrintable(first->toolTip()));
    }

    // A line inserted: the status bar; a refused one: the box; undo's caption.
    void statusBarAndBoxes() {
        Editor editor;
        editor.Get<QPushButton>(QStringLiteral("Button1"))->click();
        QCOMPARE(editor.desktop.Errors(),
                 QStringList{QStringLiteral("Entry error: Select an action")});
        editor.Get<QRadioButton>(QStringLiteral("RadioAction10"))->click();
        editor.Get<QPushButton>(QStringLiteral("Button1"))->click();
        const QString status =
            editor.form.statusBar()->findChild<QLabel*>(QStringLiteral("StatusResult"))->text();
        QCOMPARE(status, QStringLiteral("Line inserted"));
        QVERIFY(
            editor.Action(QStringLiteral("Annuler1"))->text().startsWith(QStringLiteral("&Undo")));
        NoFrench(ShownTexts(&editor.form) << status, "after an insertion");
    }

    // The listing's lines in English; plain text pasted in either language reads.
    void listing() {
        Editor editor;
        editor.InsertEnd();
        editor.SelectRow(0);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("line:1 ->Wait: 500 (ms)\nMoteur : DC1(+)\n"
                           "Arret : DC1 Pas \u00E0 pas\nline:9 ->Stepper: 3 (t=20 ms between steps)"));
        editor.Action(QStringLiteral("Coller1"))->trigger();
        const QStringList lines = editor.ListingLines();
        QCOMPARE(lines, (QStringList{"line:1 ->End", "line:2 ->Wait: 500 (ms)",
                                     "line:3 ->Motor: DC1(+)", "line:4 ->Stop: DC1 Stepper",
                                     "line:5 ->Stepper: 3 (t=20 ms between steps)"}));
        NoFrench(lines, "listing");
    }

    // The verification window: its title and its report, from the compiler's catalog.
    void verification() {
        Editor editor;
        editor.Action(QStringLiteral("Verifier1"))->trigger();
        auto* report = editor.verification.findChild<ListingBox*>(QStringLiteral("ListBox1"));
        const QStringList lines = Lines(report);
        QCOMPARE(lines, (QStringList{"Start of the verification", "Verification of the labels: OK",
                                     "Final verification: OK", "No error in the programs"}));
        QCOMPARE(editor.verification.windowTitle(), QStringLiteral("Verification of the programs"));
        NoFrench(ShownTexts(&editor.verification) << lines, "verification");
    }

    // The "Classe" window over a class of one pupil: its fields, buttons, table headers and
    // summary.
    void classWindow() {
        Editor editor;
        QTemporaryDir folder;
        QVERIFY(SavePrograms(test::WorkedExample(),
                             LocalPath(folder.filePath(QStringLiteral("ana.pgm"))))
                    .ok);
        editor.desktop.fileNames.push_back(folder.path());
        editor.Action(QStringLiteral("Ouvrirclasse1"))->trigger();
        auto* window = editor.form.findChild<ClassWindow*>(QStringLiteral("ClassWindow"));
        QVERIFY(window);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Class - ")));
        QTRY_VERIFY_WITH_TIMEOUT(window->Gradings() > 0 && !window->Busy(), 60000);
        QStringList texts = ShownTexts(window);
        const QAbstractItemModel* model =
            window->findChild<QTableView*>(QStringLiteral("ClassTable"))->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        QVERIFY(texts.contains(QStringLiteral("File")));
        QVERIFY(texts.contains(QStringLiteral("&Export the report ...")));
        NoFrench(texts, "class window");
    }

    // F1: the English guide, and on an English finding its paragraph of the English guide.
    void guide() {
        const QString path = GuidePath(QStringLiteral(ZUNAVREX_BIN_DIR));
        QVERIFY2(path.endsWith(QStringLiteral("/guide.en.html")), qPrintable(path));
        GuideWindow guide(path);
        guide.resize(900, 500);
        guide.OpenAt(GuideAnchorForFinding(
            QStringLiteral("warning: Loop without a wait or a stepper motor move: no time passes "
                           "in this loop (pgm:1 line:2)")));
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QCOMPARE(guide.Browser()->cursorForPosition(QPoint(4, 4)).block().text(),
                 QStringLiteral("A loop without a wait"));
    }

    void preferences() {
        PreferencesDialog dialog(nullptr, [] { return QStringList(); });
        const QStringList texts = ShownTexts(&dialog);
        QVERIFY(texts.contains(QStringLiteral("Automatic")));
        QVERIFY(texts.contains(QStringLiteral("Français")));
        QVERIFY(texts.contains(QStringLiteral("English")));
        NoFrench(texts, "preferences");
    }
};

QTEST_MAIN(EnglishTest)
#include "tst_english.moc"
