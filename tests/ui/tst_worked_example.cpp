// The road of a typical use, driven through the widgets: compose two lines, verify, compile,
// save and quit; the HEX file equals what zunavrexc compiles from the saved program file.

#include "editor_fixture.h"

#include <QProcess>
#include <QStandardPaths>

using namespace zunavrex;

class WorkedExampleTest : public QObject {
    Q_OBJECT

  private slots:
    void typicalUse() {
        Editor e;
        // 1. Programme n°0, DC motors started, DC1 forward.
        QCOMPARE(e.Selector()->currentText(), QStringLiteral("Programme n°0"));
        e.ChooseAction(0);
        QTest::mouseClick(e.Get<QCheckBox>("CheckDC1"), Qt::LeftButton);
        QTest::mouseClick(e.Get<QRadioButton>("RadioDC1Plus"), Qt::LeftButton);
        QTest::mouseClick(e.Get<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Moteur : DC1(+)"});
        QVERIFY(e.state.Modified);

        // 2. The end line, then the verification.
        e.Get<QRadioButton>("RadioAction10")->click();
        QTest::mouseClick(e.Get<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(e.ListingLines(), (QStringList{"ligne:1 ->Moteur : DC1(+)", "ligne:2 ->Fin"}));
        QString verdict;
        e.desktop.whileModal = [&verdict](QDialog& d) {
            auto* box = d.findChild<ListingBox*>(QStringLiteral("ListBox1"));
            verdict = box->Line(box->Count() - 1);
        };
        e.Action("Verifier1")->trigger();
        QCOMPARE(verdict, QStringLiteral("Pas d'erreur dans les programmes"));

        // 3. Compile to a HEX file.
        const QString hex = e.Path("robot.hex");
        e.desktop.fileNames = {hex};
        e.Action("Compiler1")->trigger();
        QCOMPARE(e.desktop.Errors(), QStringList());
        const QByteArray written = ReadAll(hex);
        QVERIFY(written.endsWith(":107F000000007FFF7FFF7FFF7FFF7FFF7FFF7FFFFF\r\n"
                                 ":107F10007FFF7FFF7FFF7FFF7FFF7FFF7FFF7FFF71\r\n"
                                 ":108000000203FFFFFFFFFFFFFFFFFFFFFFFFFFFF79\r\n"
                                 ":00000001FF\r\n"));

        // 4. Save, and quit without a question.
        const QString pgm = e.Path("exemple.pgm");
        e.desktop.fileNames = {pgm};
        e.Action("Enregistrersous1")->trigger();
        QVERIFY(!e.state.Modified);
        e.Action("Quitter1")->trigger();
        QVERIFY(!e.form.isVisible());
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Confirmation).size(), std::size_t{0});

        // The command line compiles the saved file to the same bytes.
        const QString cliHex = e.Path("cli.hex");
        QProcess cli;
        cli.start(QStringLiteral(ZUNAVREXC), {"compile", pgm, "-o", cliHex});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(written, ReadAll(cliHex));

        // srecord reads the file as Intel HEX and finds the image at 0x8000.
        const QString srecCat = QStandardPaths::findExecutable(QStringLiteral("srec_cat"));
        if (srecCat.isEmpty()) QSKIP("srec_cat is not installed");
        const QString bin = e.Path("image.bin");
        QProcess srec;
        srec.start(srecCat, {hex, "-Intel", "-crop", "0x8000", "0x8003", "-offset", "-0x8000", "-o",
                             bin, "-Binary"});
        QVERIFY(srec.waitForFinished(30000));
        QCOMPARE(srec.exitCode(), 0);
        QCOMPARE(ReadAll(bin), QByteArray("\x02\x03\xFF"));
    }
};

QTEST_MAIN(WorkedExampleTest)
#include "tst_worked_example.moc"
