// The two print commands of the main window, from its menu items and tool buttons, with a
// desktop whose default printer writes a PDF file, and with no printer at all.

#include "editor_fixture.h"
#include "pdf_text.h"

#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>

using namespace zunavrex;

// Runs the print commands of the editor against a scripted desktop and reads back the PDF that
// results. Each test is driven by the rows of its _data function: an action name, a flag for the
// variant, and the text lines the PDF must hold. The scripted answers and paths are set before the
// command is triggered, because the command runs to its end inside that call. Afterwards the boxes
// the desktop recorded are checked first, then the text of the file.
class PrintCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void printsToTheDefaultPrinter_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("toolButton");
        QTest::addColumn<QStringList>("printed");
        // The heading here keeps the program's own number, 5. The list for all programs counts
        // from one, so programs 0 and 5 are headed 1 and 6, and empty programs do not appear.
        const QStringList current{"Programme:5", "Fin",
                                  "Pas \u00e0 pas : 0 (t=0 ms entre les pas)"};
        const QStringList all{"Programme:1", "Fin", "Programme:6", "Fin",
                              "Pas \u00e0 pas : 0 (t=0 ms entre les pas)"};
        QTest::newRow("current, menu") << "Imprimerlepgmencours1" << false << current;
        QTest::newRow("current, tool button") << "Imprimerlepgmencours1" << true << current;
        QTest::newRow("all, menu") << "Imprimertouslespgms1" << false << all;
        QTest::newRow("all, tool button") << "Imprimertouslespgms1" << true << all;
    }
    void printsToTheDefaultPrinter() {
        QFETCH(QString, action);
        QFETCH(bool, toolButton);
        QFETCH(QStringList, printed);
        Editor e;
        e.InsertEnd(); // program 0
        e.ChooseProgram(5);
        e.InsertEnd();
        e.ChooseAction(1); // the stepper, with its parameters left at zero
        e.Type("EditNbPas", QStringLiteral("0"));
        e.Type("EditSpeed", QStringLiteral("0"));
        e.Insert();
        // Checks the setup: the end line and the stepper line must both be in program 5, or the
        // printed lines below would prove nothing.
        QCOMPARE(e.programs.Count(5), 2);
        e.desktop.printerPdfPath = e.Path(QStringLiteral("printer.pdf"));

        QAction* command = e.Action(action);
        if (toolButton) {
            auto* bar = e.Get<QToolBar>(QStringLiteral("ToolBar1"));
            // The cast gives null when the action has no tool button on this bar, so the check
            // must come before the click.
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(command));
            QVERIFY(button);
            button->click();
        } else {
            command->trigger();
        }

        QCOMPARE(e.desktop.Errors(), QStringList());
        const PdfText text = ReadPdfText(e.desktop.printerPdfPath);
        QVERIFY(text.ok);
        QStringList lines;
        for (const PdfLine& line : text.Lines())
            lines << line.text;
        QCOMPARE(lines, printed);
        // Both commands must fit on a single page, also when two programs are printed.
        QCOMPARE(text.pageHeights.size(), std::size_t{1});
        QCOMPARE(ReadPdfTitle(e.desktop.printerPdfPath), QStringLiteral("Zunavrex1"));
    }

    // No printer: the box says so and offers the same pages as a PDF, which it writes when
    // asked; closed, it writes nothing.
    void withoutPrinterTheSamePagesGoToAPdf_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QStringList>("printed");
        const QStringList current{"Programme:5", "Fin"};
        const QStringList all{"Programme:1", "Fin", "Programme:6", "Fin"};
        QTest::newRow("current, exported") << "Imprimerlepgmencours1" << true << current;
        QTest::newRow("all, exported") << "Imprimertouslespgms1" << true << all;
        QTest::newRow("current, closed") << "Imprimerlepgmencours1" << false << QStringList{};
    }
    void withoutPrinterTheSamePagesGoToAPdf() {
        QFETCH(QString, action);
        QFETCH(bool, exported);
        QFETCH(QStringList, printed);
        Editor e;
        e.InsertEnd();
        e.ChooseProgram(5);
        e.InsertEnd();
        const QString pdf = e.Path(QStringLiteral("sans imprimante.pdf"));
        // Choice 0 takes the export and the file name answers the save dialog that follows. The
        // closed row scripts neither, so a save dialog would have no answer prepared.
        if (exported) {
            e.desktop.choices = {0};
            e.desktop.fileNames = {pdf};
        }
        e.Action(action)->trigger();
        const auto boxes = e.desktop.Of(ScriptedDesktop::Kind::Choice);
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes.front().caption, QStringLiteral("Erreur d'impression"));
        QVERIFY(boxes.front().text.startsWith(
            QStringLiteral("Aucune imprimante n'est install\u00e9e\n\n\u00ab Fichier > Exporter "
                           "en PDF ... \u00bb \u00e9crit les m\u00eames pages")));
        QCOMPARE(boxes.front().detail, QStringLiteral("[Exporter en PDF ...]|Fermer"));
        QCOMPARE(e.desktop.Errors(), QStringList());
        // One comparison serves both variants: the file must exist after an export and must be
        // absent after the box was closed.
        QCOMPARE(QFileInfo::exists(pdf), exported);
        // Without an export there is no PDF to read.
        if (!exported) return;
        const PdfText text = ReadPdfText(pdf);
        QVERIFY(text.ok);
        QStringList lines;
        for (const PdfLine& line : text.Lines())
            lines << line.text;
        QCOMPARE(lines, printed);
    }
};

QTEST_MAIN(PrintCommandsTest)
#include "tst_print_commands.moc"
