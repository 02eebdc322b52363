// The preferences dialog and the upload window on the real widgets: what QSettings writes is
// what zunavrexc reads, the ports are listed afresh on each opening, and the fake programming
// tool receives the compiled HEX, shows its output and percentages, and is ended by "Annuler".

#include "cli/settings_file.h"
#include "compiler/compile.h"
#include "compiler/hex_file.h"
#include "editor_fixture.h"
#include "model/program_file.h"
#include "test_lines.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/dialogs/upload_window.h"
#include "upload/upload.h"
#include "upload_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <filesystem>

using namespace zunavrex;

namespace {

// Runs the upload window and the preferences dialog against a fake programming tool, started as a
// real process. Settings writes a command that names the tool, its record directory and a mode;
// Compile supplies the programs and a HEX template; Upload starts the window and waits for
// Finished. The tool leaves its arguments, process ids and received HEX in the record directory,
// where the tests read them back. That directory and the settings file are shared by the tests, so
// init empties the record before each one, and Settings first removes the command left by an
// earlier one.
const QString kFake = QStringLiteral(FAKE_PROGRAMMER);

std::string FileText(const QString& path) {
    return test::ReadText(path.toStdString());
}

} // namespace

class UploadTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QString Record() const { return Path(QStringLiteral("rec")); }

    // A settings file with the fake tool in `mode`.
    std::unique_ptr<QSettings> Settings(const QString& mode) {
        auto settings = std::make_unique<QSettings>(Path(QStringLiteral("zunavrex.conf")),
                                                    QSettings::IniFormat);
        settings->remove(QLatin1String(kProgrammerSetting));
        // The quotes keep the tool and record paths as one word each, even with blanks in them.
        // {port} and {hex} are not touched by arg(); they stay in the setting for the upload to
        // fill in. An empty mode writes no command at all, which is how the "no_command" row gets
        // its case.
        if (!mode.isEmpty())
            settings->setValue(
                QLatin1String(kProgrammerSetting),
                QStringLiteral("'%1' '%2' %3 -P {port} -U {hex}").arg(kFake, Record(), mode));
        settings->setValue(QLatin1String(kPortSetting), QStringLiteral("/dev/null"));
        return settings;
    }

    struct Compiled {
        Compilation compilation;
        QString templ;
    };
    Compiled Compile() {
        Compiled c{CompilePrograms(test::WorkedExample(), [](const std::string&) {}),
                   Path(QStringLiteral("modele.hxx"))};
        // One Intel HEX record: 4 data bytes at address 0. Its checksum makes the sum of all bytes
        // 0 modulo 256: 04+01+02+03+04 is 0E, and 100-0E gives F2.
        test::WriteAll(c.templ.toStdString(), ":0400000001020304F2\n");
        return c;
    }

    // Starts the window on the worked example and waits for its end.
    int Upload(UploadWindow& window, int timeoutMs = 10000) {
        // Returns the status given by Finished, the window's LastStatus when Start refuses, or -1
        // when the wait times out. The compiled programs stay in this local until the end, so they
        // outlive the whole run.
        const Compiled c = Compile();
        // The spy is attached before Start, so that a Finished sent early is still counted.
        QSignalSpy finished(&window, &UploadWindow::Finished);
        if (!window.Start(c.compilation.starts, *c.compilation.image, c.templ))
            return window.LastStatus();
        if (!finished.wait(timeoutMs)) return -1;
        return finished.first().first().toInt();
    }

  private slots:
    // Qt Test calls this before each test and each data row. Without the emptying, a "child" or
    // "pid" file from the previous run would satisfy the waits below before the new tool had
    // started.
    void init() {
        QVERIFY(dir_.isValid());
        std::filesystem::remove_all(Record().toStdString());
        std::filesystem::create_directories(Record().toStdString());
    }

    // Each row holds characters that the INI format or QSettings treats specially: quotes and
    // backslashes, list and comment separators, blanks at the ends, letters outside ASCII, and
    // control characters.
    void settingsAsZunavrexcReadsThem_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("avrdude") << QStringLiteral(
            "avrdude -c arduino -p m328p -P {port} -b 115200 -U flash:w:{hex}:i");
        QTest::newRow("quotes") << QStringLiteral("tool \"a b\" 'c d' \\\"e\\\\");
        QTest::newRow("separators") << QStringLiteral("tool a;b,c=d #e");
        QTest::newRow("blanks") << QStringLiteral("  tool  {hex}  ");
        QTest::newRow("accents") << QStringLiteral("outil-été {hex} ‰");
        // QSettings marks its own typed values with a leading "@", so a plain text that begins
        // with one has to be written in a way that keeps the two apart.
        QTest::newRow("at") << QStringLiteral("@tool {hex}");
        QTest::newRow("controls") << QStringLiteral("tool\t{hex}\nx\x1b[0m");
        QTest::newRow("empty") << QString();
    }
    void settingsAsZunavrexcReadsThem() {
        QFETCH(QString, value);
        // The rows share this file name; removing it first keeps the keys of an earlier row out of
        // the text that is read.
        const QString file = Path(QStringLiteral("written.conf"));
        QFile::remove(file);
        {
            // The inner block matters: QSettings writes its pending changes to disk when it is
            // destroyed, and the file is read as plain text just after.
            QSettings settings(file, QSettings::IniFormat);
            // A list outside the upload section stands in the same file, so the reader has to pick
            // the right section and not just the right key.
            settings.setValue(QStringLiteral("recentFiles"), QStringList{"/a,b", "/c"});
            settings.setValue(QLatin1String(kProgrammerSetting), value);
            settings.setValue(QLatin1String(kPortSetting), value);
            settings.setValue(QLatin1String(kTimeLimitSetting), 42);
        }
        const std::string text = FileText(file);
        // "?" stands for a missing key. It keeps the "empty" row honest, since an empty value that
        // was written and a key that was never found would otherwise compare alike.
        QCOMPARE(QString::fromStdString(IniValue(text, "upload", "command").value_or("?")), value);
        QCOMPARE(QString::fromStdString(IniValue(text, "upload", "port").value_or("?")), value);
        QCOMPARE(IniValue(text, "upload", "timeout").value_or("?"), std::string("42"));
    }

    void preferencesKeepWhatWasChosen() {
        int listed = 0;
        const QStringList ports{QStringLiteral("/dev/ttyACM0"), QStringLiteral("/dev/ttyUSB0")};
        // The port list is injected, so the test does not depend on the machine's hardware, and
        // the counter shows that one opening asks for it exactly once.
        PreferencesDialog dialog(nullptr, [&] {
            ++listed;
            return ports;
        });
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Préférences"));
        auto* command = dialog.findChild<QLineEdit*>(QStringLiteral("programmerEdit"));
        auto* port = dialog.findChild<QComboBox*>(QStringLiteral("portCombo"));
        auto* limit = dialog.findChild<QSpinBox*>(QStringLiteral("timeLimitSpin"));
        QVERIFY(command && port && limit);
        for (QWidget* w : {static_cast<QWidget*>(command), static_cast<QWidget*>(port),
                           static_cast<QWidget*>(limit)})
            QVERIFY(!w->accessibleName().isEmpty());
        QSettings settings(Path(QStringLiteral("prefs.conf")), QSettings::IniFormat);

        // Nothing set: the first port present is offered, ten minutes.
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(port->count(), 2);
            QCOMPARE(port->currentText(), ports.first());
            QCOMPARE(limit->value(), 600);
            command->setText(QStringLiteral("avrdude -P {port} -U flash:w:{hex}:i"));
            // "usb" is in neither listed port: the combo box has to save the text typed into it
            // and not the entry selected in the list.
            port->setEditText(QStringLiteral("usb"));
            limit->setValue(90);
            dialog.accept();
        });
        QCOMPARE(dialog.Exec(&settings), int(QDialog::Accepted));
        QCOMPARE(listed, 1);
        QCOMPARE(settings.value(QLatin1String(kProgrammerSetting)).toString(),
                 QStringLiteral("avrdude -P {port} -U flash:w:{hex}:i"));
        QCOMPARE(settings.value(QLatin1String(kPortSetting)).toString(), QStringLiteral("usb"));
        QCOMPARE(settings.value(QLatin1String(kTimeLimitSetting)).toInt(), 90);

        // Opened again: the list afresh, a port not present kept as typed; cancel keeps all.
        QTimer::singleShot(0, &dialog, [&] {
            QCOMPARE(port->currentText(), QStringLiteral("usb"));
            QCOMPARE(limit->value(), 90);
            // The command is changed before the reject, so that the last comparison can tell a
            // cancelled edit from one that was saved.
            command->setText(QStringLiteral("autre {hex}"));
            dialog.reject();
        });
        QCOMPARE(dialog.Exec(&settings), int(QDialog::Rejected));
        QCOMPARE(listed, 2);
        QCOMPARE(settings.value(QLatin1String(kProgrammerSetting)).toString(),
                 QStringLiteral("avrdude -P {port} -U flash:w:{hex}:i"));
    }

    // Without an injected function the dialog must show what SerialPortNames returns. The
    // comparison also holds on a machine without ports, where both lists are empty.
    void defaultPortListIsQtSerialPorts() {
        PreferencesDialog dialog;
        dialog.RefreshPorts();
        auto* port = dialog.findChild<QComboBox*>(QStringLiteral("portCombo"));
        QStringList shown;
        for (int i = 0; i < port->count(); ++i)
            shown << port->itemText(i);
        QCOMPARE(shown, SerialPortNames());
    }

    void percentages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");
        QTest::newRow("none") << QStringLiteral("Lecture du robot") << -1;
        QTest::newRow("bar") << QStringLiteral("Writing | ##### | 45% 0.12s") << 45;
        // The last percentage wins and its fraction is dropped: "30,5 %" gives 30, not the 5 that
        // stands right before the sign.
        QTest::newRow("last") << QStringLiteral("10%\n20 %\n30,5 %") << 30;
        // A number above 100 is passed over and the earlier 50 stays. In the next row 1234 is
        // likewise refused whole, not cut down to its last digits.
        QTest::newRow("too_much") << QStringLiteral("50% then 250%") << 50;
        QTest::newRow("long_number") << QStringLiteral("40% of 1234%") << 40;
    }
    // The example command stays whole on a line of its own, however narrow the dialog.
    void thePreferencesExampleIsOneLine() {
        PreferencesDialog dialog(nullptr, [] { return QStringList(); });
        auto* hint = dialog.findChild<QLabel*>(QStringLiteral("programmerHint"));
        QVERIFY(hint);
        // The white-space style that keeps the command on one line only works when the label
        // treats its text as rich text.
        QCOMPARE(hint->textFormat(), Qt::RichText);
        QVERIFY(hint->text().contains(
            QStringLiteral("<span style='white-space:pre'>avrdude -c arduino -p m328p -P {port} "
                           "-b 115200 -U flash:w:{hex}:i</span>")));
        QVERIFY(hint->accessibleName().endsWith(QStringLiteral("flash:w:{hex}:i")));
    }

    void percentages() {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QCOMPARE(LastPercentage(text), percent);
    }

    void theToolReceivesTheCompiledHex() {
        auto settings = Settings(QStringLiteral("ok"));
        UploadWindow window(settings.get());
        QCOMPARE(window.windowTitle(), QStringLiteral("Envoi au robot"));
        // Upload compiles again by itself; both runs start from the same example and template, so
        // the file written here directly is what the tool should receive.
        const Compiled c = Compile();
        const QString expected = Path(QStringLiteral("expected.hex"));
        QVERIFY(WriteHexFile(expected.toStdString(), c.templ.toStdString(), c.compilation.starts,
                             *c.compilation.image)
                    .ok);
        QCOMPARE(Upload(window), kUploadDone);
        QCOMPARE(FileText(Record() + QStringLiteral("/received.hex")), FileText(expected));
        const std::vector<std::string> args = test::RecordedArgs(Record().toStdString());
        // The four recorded arguments are -P, the port, -U and the HEX path, which puts the port
        // at index 1 and the file at index 3.
        QCOMPARE(args.size(), std::size_t(4));
        QCOMPARE(args[1], std::string("/dev/null"));
        QVERIFY(!QFile::exists(QString::fromStdString(args[3]))); // our file, removed
        auto* output = window.findChild<QPlainTextEdit*>(QStringLiteral("toolOutput"));
        QVERIFY(output->toPlainText().contains(QStringLiteral("Programmation terminée")));
        auto* result = window.findChild<QLabel*>(QStringLiteral("uploadResult"));
        QCOMPARE(result->text(), QStringLiteral("Les programmes ont été envoyés au robot"));
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->objectName().startsWith(QLatin1String("upload")) ||
                qobject_cast<QPushButton*>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

    void percentagesDriveTheProgressBar() {
        auto settings = Settings(QStringLiteral("progress"));
        UploadWindow window(settings.get());
        auto* progress = window.findChild<QProgressBar*>(QStringLiteral("uploadProgress"));
        auto* output = window.findChild<QPlainTextEdit*>(QStringLiteral("toolOutput"));
        const Compiled c = Compile();
        QSignalSpy finished(&window, &UploadWindow::Finished);
        QVERIFY(window.Start(c.compilation.starts, *c.compilation.image, c.templ));
        QCOMPARE(progress->maximum(), 0); // busy until a percentage comes
        QTRY_VERIFY_WITH_TIMEOUT(output->toPlainText().contains(QStringLiteral("40%")), 5000);
        QCOMPARE(progress->maximum(), 100);
        // Not an exact 40: further output may have been handled between the text appearing and
        // this check.
        QVERIFY(progress->value() >= 40);
        QVERIFY(finished.wait(5000));
        QCOMPARE(progress->value(), 100);
    }

    void annulerEndsTheToolAndItsChildren() {
        auto settings = Settings(QStringLiteral("stubborn"));
        UploadWindow window(settings.get());
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cancelButton"));
        QCOMPARE(cancel->text(), QStringLiteral("Annuler"));
        const Compiled c = Compile();
        QSignalSpy finished(&window, &UploadWindow::Finished);
        QVERIFY(window.Start(c.compilation.starts, *c.compilation.image, c.templ));
        // The file shows that the tool has started its child. Cancelling sooner could end the tool
        // alone and leave the child's end untested.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Record() + QStringLiteral("/child")), 5000);
        QVERIFY(window.Running());
        QVERIFY(cancel->isEnabled());
        cancel->click();
        QVERIFY(finished.wait(10000));
        // A cancelled upload has the same status as a failed tool; only the text of the result
        // label tells the two apart.
        QCOMPARE(finished.first().first().toInt(), kUploadToolFailed);
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("uploadResult"))
                    ->text()
                    .startsWith(QStringLiteral("Envoi annulé")));
        QVERIFY(test::RecordedProcessesGone(Record().toStdString()));
    }

    // Ctrl+U with an error in the programs asks first, naming the error; Enter and Escape keep
    // the programs here, "Envoyer quand même" sends them. Without an error nothing is asked.
    void programsWithAnErrorAreSentOnlyWhenTheUserInsists() {
        Editor e;
        auto settings = Settings(QStringLiteral("ok"));
        e.form.UseSettings(settings.get());
        ProgramSet forgotten;
        // Program 0 has three lines and no end line, so it runs on into program 1: hence "ligne 3"
        // in the message. Program 1 has its end line, which keeps the count at one error.
        forgotten.Append(0, test::DcStart(1, 1, 0, 0));
        forgotten.Append(0, test::Wait(1000));
        forgotten.Append(0, test::Stop(true, false, false));
        forgotten.Append(1, test::End());
        e.form.Session().TakePrograms(std::move(forgotten), EditorSession::Source::ProgramFile);
        QAction* upload = e.Action(QStringLiteral("Envoyeraurobot1"));

        // No choice is scripted for this first question, and it must end without sending: neither
        // an upload window nor a "pid" file from the tool may exist.
        upload->trigger();
        auto asked = e.desktop.Of(ScriptedDesktop::Kind::Choice);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].caption, QStringLiteral("Envoyer au robot"));
        QCOMPARE(asked[0].text,
                 QStringLiteral("Les programmes contiennent des erreurs (1 erreur). La première :\n"
                                "Le programme 0 peut aller au-delà de sa dernière ligne sans "
                                "\"Fin du programme\" : il continue dans le programme 1 "
                                "(programme n°0, ligne 3)\n\nLes envoyer quand même au robot ?"));
        QCOMPARE(asked[0].detail, QStringLiteral("Envoyer quand même|[Annuler]"));
        QVERIFY(!e.form.findChild<UploadWindow*>());
        QVERIFY(!QFile::exists(Record() + QStringLiteral("/pid")));

        // Index 0 is the first button listed in the question's detail, "Envoyer quand même".
        e.desktop.choices = {0};
        upload->trigger();
        auto* window = e.form.findChild<UploadWindow*>();
        QVERIFY(window);
        QSignalSpy finished(window, &UploadWindow::Finished);
        // The window exists only once the action has run, so the spy is attached late. This check
        // rules out a run that ended before it: the tool is still running or its one signal was
        // caught.
        QVERIFY(window->Running() || finished.count() == 1);
        if (finished.isEmpty()) QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), kUploadDone);
        QVERIFY(QFile::exists(Record() + QStringLiteral("/pid")));

        e.form.Session().TakePrograms(test::WorkedExample(), EditorSession::Source::ProgramFile);
        upload->trigger();
        // Still two, the questions of the first two uploads: programs without an error go out
        // unasked. The spy stays valid because the same window serves this upload too.
        QCOMPARE(e.desktop.Of(ScriptedDesktop::Kind::Choice).size(), std::size_t{2});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.last().first().toInt(), kUploadDone);
    }

    // What the window shows stays as a terminal would keep it: the last lines, a long line
    // carried on the next ones, the end of the output last.
    void outputIsShownBounded_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("without_line_ends") << QStringLiteral("long_line") << QStringLiteral("fin");
        QTest::newRow("many_lines") << QStringLiteral("many_lines") << QStringLiteral("50000");
    }
    void outputIsShownBounded() {
        QFETCH(QString, mode);
        QFETCH(QString, lastLine);
        auto settings = Settings(mode);
        UploadWindow window(settings.get());
        QCOMPARE(Upload(window, 60000), kUploadDone);
        auto* output = window.findChild<QPlainTextEdit*>(QStringLiteral("toolOutput"));
        QTextDocument* document = output->document();
        QVERIFY(document->blockCount() <= kUploadShownLines);
        // A block's length counts its separator as well as its text, hence the 1 added to the
        // limit.
        for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
            QVERIFY(b.length() <= kUploadLineLength + 1);
        // The output's last line, then the empty line its line end opens.
        QCOMPARE(document->lastBlock().text(), QString());
        const QString last = document->lastBlock().previous().text();
        QVERIFY2(last.endsWith(lastLine), qPrintable(last.right(80)));
        if (mode == QStringLiteral("many_lines")) {
            QCOMPARE(document->blockCount(), kUploadShownLines);
            // The line before the last is checked too, so that the kept lines are the true end of
            // the output with no gap. The block count includes the empty line at the bottom.
            QCOMPARE(document->lastBlock().previous().previous().text(), QStringLiteral("49999"));
        } else {
            // Where the long line is broken decides how many "y" are left on its last piece, so
            // the expected text is built from that piece's length: with 10 characters, 7 "y" and
            // then "fin".
            QCOMPARE(last, QString(kUploadLineLength, QLatin1Char('y')).right(last.size() - 3) +
                               QStringLiteral("fin"));
        }
    }

    // "Annuler" ends the tool's child that started a session of its own, before Finished.
    void annulerEndsAChildInItsOwnSession() {
        // A process in a session of its own is also in another process group, so a signal sent to
        // the tool's group does not reach it. Its pid is read before the click, to follow that
        // very process.
        auto settings = Settings(QStringLiteral("session_hang"));
        UploadWindow window(settings.get());
        const Compiled c = Compile();
        QSignalSpy finished(&window, &UploadWindow::Finished);
        QVERIFY(window.Start(c.compilation.starts, *c.compilation.image, c.templ));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Record() + QStringLiteral("/child")), 30000);
        const pid_t child = test::RecordedPid((Record() + QStringLiteral("/child")).toStdString());
        QVERIFY(child > 0);
        window.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().first().toInt(), kUploadToolFailed);
        QVERIFY(test::ProcessGone(child));
    }

    void closingTheWindowEndsTheTool() {
        auto settings = Settings(QStringLiteral("hang"));
        auto window = std::make_unique<UploadWindow>(settings.get());
        const Compiled c = Compile();
        QVERIFY(window->Start(c.compilation.starts, *c.compilation.image, c.templ));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Record() + QStringLiteral("/child")), 5000);
        window->close();
        // The window is destroyed before the check, which is why it is held by a pointer: neither
        // closing nor destroying it may leave the tool or its child running.
        window.reset();
        QVERIFY(test::RecordedProcessesGone(Record().toStdString()));
    }

    void failuresAreExplained_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("preferences");
        // No command: the editor's words (no option of the command line) and a button to the
        // place where it is set.
        QTest::newRow("no_command")
            << QString() << kUploadCannotRun
            << QStringLiteral("Aucune commande de programmation n'est réglée : indiquez dans "
                              "Outils > Préférences ... (le bouton « Préférences ... » ci-dessous)")
            << true;
        QTest::newRow("failed") << QStringLiteral("fail") << kUploadToolFailed
                                << QStringLiteral("(code de sortie 3)") << false;
        QTest::newRow("denied") << QStringLiteral("denied") << kUploadToolFailed
                                << QStringLiteral("sudo adduser $USER dialout") << false;
    }
    void failuresAreExplained() {
        QFETCH(QString, mode);
        QFETCH(int, status);
        QFETCH(QString, said);
        QFETCH(bool, preferences);
        auto settings = Settings(mode);
        UploadWindow window(settings.get());
        // Upload covers both kinds of failure, a Start that refuses and a tool that ends badly, so
        // the rows can share this one comparison.
        QCOMPARE(Upload(window), status);
        const QString result = window.findChild<QLabel*>(QStringLiteral("uploadResult"))->text();
        QVERIFY2(result.contains(said), qPrintable(result));
        QVERIFY(!result.contains(QStringLiteral("--programmer")));
        QVERIFY(!window.Running());
        auto* button = window.findChild<QPushButton*>(QStringLiteral("preferencesButton"));
        // isVisible is true only when the window itself is on screen, so the "no_command" row also
        // shows that the window appears although no tool could be run.
        QCOMPARE(button->isVisible(), preferences);
        QCOMPARE(button->accessibleName(), QStringLiteral("Préférences ..."));
        QSignalSpy asked(&window, &UploadWindow::PreferencesAsked);
        if (preferences) {
            button->click();
            QCOMPARE(asked.size(), 1);
        }
    }
};

QTEST_MAIN(UploadTest)
#include "tst_upload.moc"
