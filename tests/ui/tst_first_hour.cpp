// The first hour's help: the examples found where the editor looks for them, the guide's window
// (contents, search, the paragraph of a finding), the panel's tool tips and "What's This?"
// texts, and the welcome box of the first start.

#include "editor_fixture.h"

#include "analysis/analyse.h"
#include "editor/examples.h"
#include "model/cp1252.h"
#include "ui/desktop/application_icon.h"
#include "ui/dialogs/guide_anchors.h"
#include "ui/dialogs/guide_window.h"
#include "ui/dialogs/panel_help.h"
#include "ui/dialogs/welcome_box.h"

#include <QCheckBox>
#include <QDir>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextTable>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace zunavrex;

namespace {

// QVERIFY in a helper returns from the helper only: if the file can't be opened, the failure is
// recorded but the calling test runs on. The file is closed when the function returns, so the
// bytes are on disk before the caller looks for them. An older file of that name is emptied first.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The path goes through GuidePath, the same search the tests below check with made-up folders, so
// the tests that use it need the guide to have been built into ZUNAVREX_BIN_DIR.
QString BuiltGuide() {
    return GuidePath(QStringLiteral(ZUNAVREX_BIN_DIR));
}

// The text of the block at the top of the browser's view.
QString TopBlock(QTextBrowser* browser) {
    // cursorForPosition takes viewport coordinates, so the answer changes with the scroll
    // position. The point lies a few pixels inside the corner to land on the first visible block.
    return browser->cursorForPosition(QPoint(4, 4)).block().text();
}

} // namespace

// Qt Test calls the private slots one by one through the meta-object. A slot ending in _data fills
// a table, and the slot of the same name without the ending runs once for each row. Every test
// makes its own windows, folders and settings, so none depends on what an earlier one left.
class FirstHourTest : public QObject {
    Q_OBJECT

  private slots:
    // The two columns are paths below a temporary folder: where the program would be, and where
    // its examples lie. In a build tree they are below the program's folder, once installed in
    // share/zunavrex beside bin.
    void examplesInTheBuildTreeAndInstalled_data() {
        QTest::addColumn<QString>("bin");
        QTest::addColumn<QString>("folder");
        QTest::newRow("build tree") << "build/bin"
                                    << "build/bin/examples";
        QTest::newRow("installed") << "usr/bin"
                                   << "usr/share/zunavrex/examples";
    }
    void examplesInTheBuildTreeAndInstalled() {
        QFETCH(QString, bin);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        const QString examples = dir.filePath(folder);
        // In the installed row nothing else makes usr/bin, as the examples go below usr/share. A
        // path that climbs through usr/bin/.. needs that folder to exist.
        QDir().mkpath(dir.filePath(bin));
        // 02 is written before 01, so finding 01 first shows that the result is ordered by name
        // and not by creation. The 128 zero bytes are only filler: the checks look at paths and
        // titles.
        Write(examples + "/02-boucle.pgm", QByteArray(128, '\0'));
        Write(examples + "/02-boucle.txt",
              "# Zunavrex programmes 1\n# titre: Une boucle : label, saut et attente\n");
        // No text file goes with this one, so its title has to fall back to the file name without
        // its ending, "01-premier".
        Write(examples + "/01-premier.pgm", QByteArray(128, '\0'));
        // A text without its .pgm is no example: with three names in the folder, the count must
        // still be 2.
        Write(examples + "/03-seul.txt", "# titre: Sans fichier de programmes\n");

        const std::vector<Example> found = FindExamples(dir.filePath(bin));
        // QCOMPARE wants the same type on both sides, hence the std::size_t. It also leaves the
        // test when the count is wrong, which protects found[0] and found[1] below.
        QCOMPARE(found.size(), std::size_t(2));
        QCOMPARE(found[0].title, QStringLiteral("01-premier"));
        QCOMPARE(found[0].path, QFileInfo(examples + "/01-premier.pgm").absoluteFilePath());
        // The title holds a colon of its own. Only the one after "titre" separates, so the text
        // after it must arrive whole.
        QCOMPARE(found[1].title, QStringLiteral("Une boucle : label, saut et attente"));
        // A folder that does not exist gives an empty list, not an error.
        QVERIFY(FindExamples(dir.filePath("nowhere")).empty());
    }

    // The examples the build made, in their order, with the titles of their sources.
    void examplesOfTheBuild() {
        const std::vector<Example> found = FindExamples(QStringLiteral(ZUNAVREX_BIN_DIR));
        // This check must stay ahead of front(), which is undefined on an empty vector. The upper
        // bound catches stray files in the folder as well.
        QVERIFY(found.size() >= 6 && found.size() <= 10);
        QCOMPARE(found.front().title, QStringLiteral("Premier programme"));
        QVERIFY(found.front().path.endsWith("/examples/01-premier-programme.pgm"));
        for (const Example& example : found) {
            QVERIFY(QFileInfo(example.path).isFile());
            // The files are numbered, so a title starting with 0 is a file name such as
            // "01-premier-programme" used because no title was read from the source.
            QVERIFY2(!example.title.startsWith(QLatin1Char('0')), qPrintable(example.title));
        }
    }

    // As for the examples, the guide has two homes: a guide folder below the program in a build
    // tree, and share/doc/zunavrex once installed.
    void guideInTheBuildTreeAndInstalled_data() {
        QTest::addColumn<QString>("bin");
        QTest::addColumn<QString>("guide");
        QTest::newRow("build tree") << "build/bin"
                                    << "build/bin/guide/guide.html";
        QTest::newRow("installed") << "usr/bin"
                                   << "usr/share/doc/zunavrex/guide.html";
    }
    void guideInTheBuildTreeAndInstalled() {
        QFETCH(QString, bin);
        QFETCH(QString, guide);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(bin));
        Write(dir.filePath(guide), "<h1><a name=\"guide\"></a>Guide</h1>");
        // Both sides are turned into absolute paths, so the comparison is about the file reached
        // and not about how GuidePath writes it.
        QCOMPARE(QFileInfo(GuidePath(dir.filePath(bin))).absoluteFilePath(),
                 QFileInfo(dir.filePath(guide)).absoluteFilePath());
        // Finding the path is not enough: the window must also load the page from it. One heading
        // with a named anchor is the least that can prove this.
        GuideWindow window(GuidePath(dir.filePath(bin)));
        QVERIFY(window.HasAnchor("guide"));
    }

    // The built guide shows every heading in its contents, each leading to its anchor.
    void guideContentsReachEveryHeading() {
        GuideWindow guide(BuiltGuide());
        int headings = 0;
        // headingLevel is 0 for ordinary text and 1 to 6 for headings, so this counts the headings
        // as the window really shows them, not as the HTML file spells them.
        for (QTextBlock b = guide.Browser()->document()->begin(); b.isValid(); b = b.next())
            if (b.blockFormat().headingLevel() > 0) ++headings;
        // Without a minimum, a page with no headings and an empty contents tree would pass the
        // comparison below as 0 equal to 0.
        QVERIFY(headings >= 20);
        int items = 0;
        // The iterator walks the whole tree, nested items included, and gives null at the end.
        // Each item carries the name of its anchor under Qt::UserRole in column 0, which has to
        // exist in the page for a click to lead anywhere.
        for (QTreeWidgetItemIterator it(guide.Contents()); *it; ++it, ++items)
            QVERIFY2(guide.HasAnchor((*it)->data(0, Qt::UserRole).toString()),
                     qPrintable((*it)->text(0)));
        QCOMPARE(items, headings);
        // Sections are the first level, their paragraphs below them.
        QVERIFY(guide.Contents()->topLevelItemCount() < items);
    }

    // Each row is a line as the user sees it, mostly with its severity in front and its place
    // behind, and the anchor it must lead to. The anchor names are the same for French and English
    // lines, so a changed message text needs its row changed here, while a renamed anchor touches
    // both guides.
    void findingLinesToTheirParagraph_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("no end") << "erreur : Le programme 0 peut aller au-delà de sa dernière "
                                   "ligne sans \"Fin du programme\" : il continue dans le "
                                   "programme 1 (pgm:0 ligne:3)"
                                << "analyse-fin-manquante";
        QTest::newRow("return") << "erreur : \"Retour de sous programme\" atteint sans appel "
                                   "depuis le début du programme 2 (pgm:2 ligne:1)"
                                << "analyse-retour-sans-appel";
        QTest::newRow("reaches end") << "avertissement : Le sous-programme <S> peut atteindre "
                                        "\"Fin du programme\" avant son retour (pgm:0 ligne:4)"
                                     << "analyse-sous-programme-fin";
        // This line has neither severity nor place, so the message text alone must be enough to
        // find the paragraph.
        QTest::newRow("never returns") << "Le sous-programme <S> ne revient jamais : il boucle "
                                          "sans fin"
                                       << "analyse-sous-programme-boucle";
        QTest::newRow("unreachable") << "avertissement : Lignes 3 à 5 jamais exécutées : aucun "
                                        "chemin n'y mène (pgm:0 ligne:3)"
                                     << "analyse-lignes-jamais-executees";
        QTest::newRow("timeless") << "avertissement : Boucle sans attente ni mouvement du moteur "
                                     "pas à pas : le temps ne passe pas dans cette boucle "
                                     "(pgm:1 ligne:2)"
                                  << "analyse-boucle-sans-attente";
        // A label's name does not pass for the text around it.
        QTest::newRow("label named like a text")
            << "information : Le label <ne revient jamais : il boucle sans fin> est défini mais "
               "jamais utilisé (pgm:0 ligne:1)"
            << "analyse-label-inutilise";
        QTest::newRow("other program") << "information : Saut vers <X>, défini dans le "
                                          "programme 3 (pgm:0 ligne:2)"
                                       << "analyse-autre-programme";
        QTest::newRow("no motor") << "avertissement : Arrêt des moteurs sans moteur sélectionné "
                                     "(pgm:0 ligne:1)"
                                  << "analyse-sans-moteur";
        // The text also speaks of a return without a call, like the row "return" above, but
        // belongs to another paragraph. A match on those few words alone would send it to the
        // wrong one.
        QTest::newRow("library program")
            << "avertissement : Le programme 3 commence par le sous-programme <S> : lancé seul, "
               "il atteint un retour sans appel (pgm:3 ligne:1)"
            << "analyse-commence-par-sous-programme";
        QTest::newRow("stepper cut") << "avertissement : Le déplacement du pas à pas de la ligne "
                                        "2 est coupé par la fin du programme : 40 pas non faits "
                                        "; ajoutez une attente de 400 ms (pgm:0 ligne:2)"
                                     << "analyse-pas-a-pas-coupe";
        // A message of the verification has a place but no severity in front, and goes to the
        // verifier's section instead of a finding's paragraph.
        QTest::newRow("verifier") << "Le label <X> n'est pas défini (pgm:2 ligne:5)"
                                  << "verifier";
        QTest::newRow("summary") << "1 erreur trouvée"
                                 << "verifier";
        // Text that matches no known message still gets an answer: the general section on the
        // analysis.
        QTest::newRow("anything else") << "Analyse du comportement des programmes"
                                       << "analyse";
        // The English texts, to the same paragraphs of the English guide.
        QTest::newRow("en no end") << "error: Program 0 can run past its last line without "
                                      "\"End of the program\": it goes on into program 1 "
                                      "(pgm:0 line:3)"
                                   << "analyse-fin-manquante";
        QTest::newRow("en label named like a text")
            << "note: The label <never returns: it loops without end> is defined but never used "
               "(pgm:0 line:1)"
            << "analyse-label-inutilise";
        QTest::newRow("en unreachable") << "warning: Lines 3 to 5 never run: no path leads to "
                                           "them (pgm:0 line:3)"
                                        << "analyse-lignes-jamais-executees";
        // The French row speaks of a move cut by the end of the program, this one of a move
        // replaced by another. Both causes share one paragraph.
        QTest::newRow("en stepper cut") << "warning: The stepper move of line 2 is replaced "
                                           "before its end: 40 steps not made; add a wait of "
                                           "400 ms (pgm:0 line:2)"
                                        << "analyse-pas-a-pas-coupe";
        QTest::newRow("en no motor") << "warning: Free run with no motor selected (pgm:0 line:1)"
                                     << "analyse-sans-moteur";
        QTest::newRow("en verifier") << "The label <X> is not defined (pgm:2 line:5)"
                                     << "verifier";
        QTest::newRow("en summary") << "2 errors found"
                                    << "verifier";
    }
    void findingLinesToTheirParagraph() {
        QFETCH(QString, line);
        QFETCH(QString, anchor);
        // The anchor is compared first, then looked up in both guides. A right name with no
        // paragraph behind it would otherwise open the guide in the wrong place.
        QCOMPARE(GuideAnchorForFinding(line), anchor);
        GuideWindow guide(BuiltGuide());
        QVERIFY(guide.HasAnchor(anchor));
        GuideWindow english(QStringLiteral(ZUNAVREX_BIN_DIR "/guide/guide.en.html"));
        QVERIFY(english.HasAnchor(anchor));
    }

    // F1 on a finding: the guide opens with that finding's paragraph at the top.
    void guideOpensOnTheParagraphOfARealFinding() {
        ProgramSet programs;
        item wait;
        wait.code = acWait;
        wait.delay = 1000;
        // Neither program has an end line. Program 0 therefore runs on into program 1, which makes
        // the missing end the first finding, as the heading expected below confirms.
        programs.Append(0, wait);
        programs.Append(1, wait);
        const std::vector<Finding> findings = AnalysePrograms(programs);
        QVERIFY(!findings.empty());
        // FindingLine gives Windows-1252 bytes, while fromStdString reads UTF-8. Without the
        // conversion the accents would be lost and the line would no longer match its text.
        const QString line = QString::fromStdString(Cp1252ToUtf8(FindingLine(findings.front())));

        GuideWindow guide(BuiltGuide());
        // A fixed, small height keeps the page longer than the view. If all of it fitted, the
        // scroll bar would stay at 0 and prove nothing.
        guide.resize(900, 500);
        // OpenAt has to show the window itself: there is no show() here, and the wait below would
        // time out without it. The scroll position is read only once the window is exposed and
        // laid out.
        guide.OpenAt(GuideAnchorForFinding(line));
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        QVERIFY(guide.Browser()->verticalScrollBar()->value() > 0);
        QCOMPARE(TopBlock(guide.Browser()),
                 QStringLiteral("Un programme qui va au-delà de sa dernière ligne"));

        // An anchor the guide does not have leads to the top of the page. The view was scrolled
        // down just before, so 0 shows that it really moved back.
        guide.OpenAt(QStringLiteral("pas-de-paragraphe"));
        QCOMPARE(guide.Browser()->verticalScrollBar()->value(), 0);
    }

    void guideSearchFindsAndWrapsAround() {
        GuideWindow guide(BuiltGuide());
        guide.SearchField()->setText(QStringLiteral("Bienvenue"));
        QVERIFY(guide.FindNext());
        const int first = guide.Browser()->textCursor().position();
        // Goes on as long as each hit lies further down. With hits at 10, 50 and 90 it passes 50
        // and 90 and stops when the search wraps to 10, the first one again. With a single hit it
        // stops at once, on the same place.
        while (guide.FindNext() && guide.Browser()->textCursor().position() > first) {
        }
        QCOMPARE(guide.Browser()->textCursor().position(), first);
        // F3 goes on from the last place found, as Enter in the field does.
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        const int before = guide.Browser()->textCursor().position();
        // The key goes to the window and not to the search field, so F3 must work without the
        // field having the focus. The check below needs the word at least twice in the guide, as a
        // lone hit would wrap onto itself.
        QTest::keyClick(&guide, Qt::Key_F3);
        const int next = guide.Browser()->textCursor().position();
        QVERIFY(next != before);
        // A text the guide does not hold leaves the place as it was.
        guide.SearchField()->setText(QStringLiteral("introuvable-ici"));
        QVERIFY(!guide.FindNext());
        QCOMPARE(guide.Browser()->textCursor().position(), next);
    }

    // The guide's tables are tables in the window, its placeholders shown; Escape closes it.
    void guideShowsItsTablesAndClosesOnEscape() {
        GuideWindow guide(BuiltGuide());
        int tables = 0;
        // Tables are frames in a QTextDocument. The cast gives null for other kinds of frame, and
        // only tables directly below the root frame are counted.
        for (QTextFrame* frame : guide.Browser()->document()->rootFrame()->childFrames())
            if (qobject_cast<QTextTable*>(frame)) ++tables;
        QVERIFY(tables >= 3);
        const QString text = guide.Browser()->toPlainText();
        // "|---|" is the separator row of a Markdown table. Seeing it in the text would mean that
        // a table was shown as its source.
        QVERIFY(!text.contains(QStringLiteral("|---|")));
        // The angle brackets must be escaped in the HTML. Written bare, <X> would be read as an
        // unknown tag and vanish from the text.
        QVERIFY(text.contains(QStringLiteral("Appel de <X>, défini dans le programme Q")));
        QVERIFY(text.contains(QStringLiteral("Le sous-programme <S> ne revient jamais")));
        guide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&guide));
        guide.SearchField()->setFocus();
        // The key is sent to the field while it has the focus, so Escape must close the window
        // even in the middle of typing a search.
        QTest::keyClick(guide.SearchField(), Qt::Key_Escape);
        QTRY_VERIFY(!guide.isVisible());
    }

    // Qt ends the application when the last window with WA_QuitOnClose is closed, and sets this
    // attribute on ordinary windows by itself. The guide has to clear it, or leaving it open would
    // keep the program alive after the editor is closed.
    void guideDoesNotKeepTheEditorRunning() {
        GuideWindow guide(BuiltGuide());
        QVERIFY(!guide.testAttribute(Qt::WA_QuitOnClose));
    }

    void missingGuideSaysWhereItWasLookedFor() {
        GuideWindow guide(QStringLiteral("/nulle/part/guide.html"));
        // The path in the text tells the user which file to look for, and the contents stay empty
        // because there is no heading to lead to.
        QVERIFY(guide.Browser()->toPlainText().contains(QStringLiteral("/nulle/part/guide.html")));
        QCOMPARE(guide.Contents()->topLevelItemCount(), 0);
    }

    // Every action and parameter control gets a tip and a "What's This?" text; the tips the
    // window sets itself stay.
    void everyControlOfThePanelHasItsHelp() {
        Editor editor;
        // Kept before ApplyPanelHelp runs, to be compared at the end: help must fill in missing
        // tips, not replace the window's own.
        const QString replaceTip =
            editor.form.findChild<QWidget*>(QStringLiteral("ButtonReplace"))->toolTip();
        ApplyPanelHelp(&editor.form);
        QList<QWidget*> controls = editor.Get<QWidget>("GroupParam")->findChildren<QWidget*>();
        controls += editor.Get<QWidget>("RadioAction")->findChildren<QWidget*>();
        QCOMPARE(editor.Get<QWidget>("RadioAction")->findChildren<QRadioButton*>().size(), 11);
        // A minimum of 32 controls, so that the loop below cannot pass by having little or nothing
        // to visit. findChildren searches at every depth, so nested controls count too.
        QVERIFY(controls.size() >= 17 + 4 + 11);
        for (QWidget* w : controls) {
            QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!w->whatsThis().isEmpty(), qPrintable(w->objectName()));
        }
        // The check the other way round: each entry of the help table must name a control that
        // exists, so an entry left behind by a renamed control is caught.
        for (const ControlHelp& help : PanelHelp())
            QVERIFY2(editor.form.findChild<QWidget*>(help.objectName), help.objectName);
        // The minus is the typographic sign U+2212, not the hyphen of the keyboard. The limits are
        // those the panel enforces when a line is inserted.
        QVERIFY(editor.Get<QWidget>("EditNbPas")->toolTip().contains("de −127 à 127 pas"));
        QVERIFY(editor.Get<QWidget>("EditDelais")->toolTip().contains("de 1 à 32767 ms"));
        QCOMPARE(editor.form.findChild<QWidget*>(QStringLiteral("ButtonReplace"))->toolTip(),
                 replaceTip);
    }

    void welcomeBoxAppearsOnceAtTheFirstStart() {
        QTemporaryDir dir;
        // An INI file in the temporary folder keeps the test away from the settings of the user
        // who runs it.
        QSettings settings(dir.filePath("zunavrex.conf"), QSettings::IniFormat);
        ScriptedDesktop desktop;
        QVERIFY(WelcomeDue(settings));
        bool ticked = false;
        // The scripted desktop calls this with the open box in place of a user. The tick is read
        // before the click, because the click ends the box.
        desktop.whileModal = [&](QDialog& box) {
            ticked = box.findChild<QCheckBox*>("WelcomeDontShow")->isChecked();
            QTest::mouseClick(box.findChild<QPushButton*>("WelcomeExample"), Qt::LeftButton);
        };
        QCOMPARE(ShowWelcomeIfDue(nullptr, settings, desktop), WelcomeBox::Choice::FirstExample);
        // Unticked at first: left so, the box comes back at the next start.
        QVERIFY(!ticked);
        // The box was shown and answered, yet it is still due: only the tick stops it, not having
        // been seen.
        QVERIFY(WelcomeDue(settings));
        desktop.whileModal = [&](QDialog& box) {
            ticked = box.findChild<QCheckBox*>("WelcomeDontShow")->isChecked();
            box.findChild<QCheckBox*>("WelcomeDontShow")->setChecked(true);
            QTest::mouseClick(box.findChild<QPushButton*>("WelcomeClose"), Qt::LeftButton);
        };
        QCOMPARE(ShowWelcomeIfDue(nullptr, settings, desktop), WelcomeBox::Choice::Close);
        QVERIFY(!ticked);
        // Now the box is no longer due, so Close comes back without a box being shown. The count
        // of 2 below proves it, since this is the third call.
        QCOMPARE(ShowWelcomeIfDue(nullptr, settings, desktop), WelcomeBox::Choice::Close);
        QCOMPARE(desktop.Of(ScriptedDesktop::Kind::Modal).size(), std::size_t(2));
        QCOMPARE(desktop.requests.front().text, QStringLiteral("Bienvenue"));
        // "Aide > Bienvenue" shows it again, ticked as it was left.
        desktop.whileModal = [&](QDialog& box) {
            ticked = box.findChild<QCheckBox*>("WelcomeDontShow")->isChecked();
            QTest::mouseClick(box.findChild<QPushButton*>("WelcomeGuide"), Qt::LeftButton);
        };
        // ShowWelcome does not ask whether the box is due. Leaving the box by another button must
        // keep the tick, so it is still not due afterwards.
        QCOMPARE(ShowWelcome(nullptr, settings, desktop), WelcomeBox::Choice::Guide);
        QVERIFY(ticked);
        QVERIFY(!WelcomeDue(settings));
    }

    void unticked_theBoxComesBackAtTheNextStart() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("zunavrex.conf"), QSettings::IniFormat);
        ScriptedDesktop desktop;
        desktop.whileModal = [](QDialog& box) {
            // Unticks the box explicitly, so this test holds whatever state the box opens in.
            box.findChild<QCheckBox*>("WelcomeDontShow")->setChecked(false);
            QTest::mouseClick(box.findChild<QPushButton*>("WelcomeGuide"), Qt::LeftButton);
        };
        QCOMPARE(ShowWelcomeIfDue(nullptr, settings, desktop), WelcomeBox::Choice::Guide);
        QVERIFY(WelcomeDue(settings));
        desktop.whileModal = [](QDialog& box) {
            box.findChild<QCheckBox*>("WelcomeDontShow")->setChecked(true);
            QTest::mouseClick(box.findChild<QPushButton*>("WelcomeClose"), Qt::LeftButton);
        };
        QCOMPARE(ShowWelcomeIfDue(nullptr, settings, desktop), WelcomeBox::Choice::Close);
        QVERIFY(!WelcomeDue(settings));
        QCOMPARE(desktop.Of(ScriptedDesktop::Kind::Modal).size(), std::size_t(2));
    }

    void applicationIconIsTheRobot() {
        const QIcon icon = ApplicationIcon();
        for (int size : {16, 48, 256}) {
            const QImage image = icon.pixmap(size).toImage();
            // QIcon gives back a smaller pixmap when it has no image large enough, so an equal
            // width shows that the icon really holds this size.
            QCOMPARE(image.width(), size);
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 0;
            // Each pixel with some opacity adds 1. At 16 by 16 more than 64 of the 256 pixels must
            // be visible, so an empty or nearly empty image fails.
            QVERIFY(opaque > size * size / 4);
        }
    }

    // An editor used before this box existed has settings already: no welcome for it.
    void settingsFromEarlierUseShowNoWelcome() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("zunavrex.conf"), QSettings::IniFormat);
        // A list of recent files is enough to tell an editor already in use, although nothing
        // about the welcome box has been stored.
        settings.setValue("recentFiles", QStringList{"/tmp/a.pgm"});
        QVERIFY(!WelcomeDue(settings));
    }
};

QTEST_MAIN(FirstHourTest)
#include "tst_first_hour.moc"
