// ">>" and "<<" driven through the panel's widgets: every refusal with its message, the lines
// built from the panel, and where lines go in and out with the selection that follows.

#include "editor_fixture.h"

#include "model/cp1252.h"
#include "model/texts.h"

using namespace zunavrex;

namespace {

// "EditNbPas=12" types into an edit field, "CheckDC1" checks a box or a radio button.
void SetUp(Editor& e, const QStringList& gestures) {
    // Gestures are made in the order of the list, as a user would make them one after the other.
    for (const QString& g : gestures) {
        // Only the first "=" separates, so a value may hold others. "EditLabel=Boucle" splits at 9
        // into the field "EditLabel" and the text "Boucle", and blanks in the value are kept as
        // typed.
        const qsizetype eq = g.indexOf(QLatin1Char('='));
        if (eq < 0)
            e.SetChecked(g.toLatin1().constData(), true);
        else
            e.Type(g.left(eq).toLatin1().constData(), g.mid(eq + 1));
    }
}

// The title of the error box. The desktop records each error as title, colon and message, so the
// expected text is put together the same way.
const char* const kCaption = "Erreur de saisie";

} // namespace

// The tests work the panel through the Editor fixture, then read three things: the listing, the
// errors recorded by the desktop, and the program data with its state. Each test, and each row of
// a table, starts with a new Editor.
class LineEditingTest : public QObject {
    Q_OBJECT

  private slots:
    // An action of -1 means that none is chosen. Each message is compared letter for letter, so a
    // change to its wording has to be made here as well.
    void refusals_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("gestures");
        QTest::addColumn<QString>("message");
        const QString motor = "Au moins un moteur doit être sélectionné";
        const QString steps = "Le nb de pas est limité à +/-127";
        const QString speed =
            "Le temps d'attente entre les pas doit être compris entre 0 et 255 ms";
        const QString delay = "Le delai doit être compris entre 1ms et 32767ms";
        const QString number = "Vérifiez la saisie des valeurs numériques";
        const QString label40 = "Le label doit être limité à 40 caractères";
        QTest::newRow("no action") << -1 << QStringList{"CheckDC1"} << "Sélectionnez une action";
        // A direction without its motor's box does not count as a motor, nor does the stepper for
        // this action.
        QTest::newRow("DC start, no motor")
            << 0 << QStringList{"RadioDC1Plus", "CheckStepper"} << motor;
        QTest::newRow("stop, no motor") << 2 << QStringList{} << motor;
        QTest::newRow("freewheel, no motor") << 3 << QStringList{} << motor;
        // 128 and -128 are the first values outside the range on either side. The speed is filled
        // in correctly so that only the steps can be the cause.
        QTest::newRow("steps 128") << 1 << QStringList{"EditNbPas=128", "EditSpeed=1"} << steps;
        QTest::newRow("steps -128") << 1 << QStringList{"EditNbPas=-128", "EditSpeed=1"} << steps;
        QTest::newRow("steps empty") << 1 << QStringList{"EditSpeed=1"} << number;
        // A blank between digits is refused, while blanks around a number are accepted, as the
        // rows of accepted_data show.
        QTest::newRow("steps blank inside")
            << 1 << QStringList{"EditNbPas=5 5", "EditSpeed=1"} << number;
        QTest::newRow("delay blank only") << 4 << QStringList{"EditDelais=  "} << number;
        // Both fields are wrong here, and only the message for the steps may appear: checking
        // stops at the first fault.
        QTest::newRow("steps checked before speed")
            << 1 << QStringList{"EditNbPas=200", "EditSpeed=x"} << steps;
        QTest::newRow("speed empty") << 1 << QStringList{"EditNbPas=5"} << number;
        QTest::newRow("speed 256") << 1 << QStringList{"EditNbPas=5", "EditSpeed=256"} << speed;
        QTest::newRow("speed -1") << 1 << QStringList{"EditNbPas=5", "EditSpeed=-1"} << speed;
        QTest::newRow("delay 0") << 4 << QStringList{"EditDelais=0"} << delay;
        QTest::newRow("delay 32768") << 4 << QStringList{"EditDelais=32768"} << delay;
        QTest::newRow("delay -5") << 4 << QStringList{"EditDelais=-5"} << delay;
        QTest::newRow("delay hex") << 4 << QStringList{"EditDelais=0x10"} << number;
        // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1, a valid delay, so it must
        // be refused as a number before any range is checked.
        QTest::newRow("delay beyond int") << 4 << QStringList{"EditDelais=4294967297"} << number;
        QTest::newRow("delay empty") << 4 << QStringList{} << number;
        QTest::newRow("label empty") << 5 << QStringList{} << "Le label doit être défini";
        QTest::newRow("call 41") << 6 << QStringList{"EditLabel=" + QString(41, 'a')} << label40;
        // 41 accented letters are 41 bytes in Windows-1252, one too many. The row with 40 of them
        // in accepted_data shows that they are not counted by their UTF-8 length of 80.
        QTest::newRow("jump 41 bytes with accents")
            << 8 << QStringList{"EditLabel=" + QString(41, QChar(0xE9))} << label40;
        // Positions count from 1 and in characters: five letters and a blank come before the
        // snowman, which makes it the 7th.
        QTest::newRow("label outside Windows-1252")
            << 5 << QStringList{"EditLabel=Étape ☃"}
            << "Le label contient un caractère non autorisé (U+2603) en position 7";
        // Control characters would act where the label is shown; a NUL would end it early.
        for (const char* control : {"\x1B", "\r", "\t", "\x7F"})
            QTest::newRow(("label with control " + QByteArray(control).toHex()).constData())
                << 5 << QStringList{"EditLabel=A" + QString::fromLatin1(control) + "B"}
                << QStringLiteral("Le label contient un caractère non autorisé (U+%1) en "
                                  "position 2")
                       .arg(QByteArray(control).toHex().toUpper().rightJustified(4, '0'));
        // The NUL is built as a QChar because in a plain string literal it would end the text, and
        // the B behind it would be lost.
        QTest::newRow("call with a NUL")
            << 6 << QStringList{"EditLabel=A" + QString(QChar(0)) + "B"}
            << "Le label contient un caractère non autorisé (U+0000) en position 2";
    }
    void refusals() {
        QFETCH(int, action);
        QFETCH(QStringList, gestures);
        QFETCH(QString, message);
        Editor e;
        // One line goes in beforehand, directly into the program set, so that the checks for an
        // unchanged program have something to compare and the modified flag is still clear.
        item end;
        end.code = acEnd;
        e.programs.Append(0, end);
        e.ChooseProgram(0); // one line already there, selected
        if (action >= 0) e.ChooseAction(action);
        SetUp(e, gestures);
        // Taken after the gestures and just before the insertion, so any difference comes from the
        // refused line alone.
        const QStringList before = e.ListingLines();
        e.Insert();
        // Comparing the whole list also proves that there is exactly one message, not a series of
        // them.
        QCOMPARE(e.desktop.Errors(), QStringList{QString(kCaption) + ": " + message});
        QCOMPARE(e.ListingLines(), before);
        QCOMPARE(e.programs.Count(0), 1);
        // One line is present, so the next number stays at 1 + 1 = 2: a refused line uses up no
        // number.
        QCOMPARE(e.state.NextNumber, 2);
        QVERIFY(!e.state.Modified);
    }

    // Labels loaded from a file may hold any byte: the listing and the verification window
    // show control characters as their symbols, each line staying one line.
    void controlCharactersShownAsSymbols() {
        Editor e;
        item label;
        label.code = acLabel;
        SetLabel(label, "A\x1B[31mB\rC\nD");
        item call;
        call.code = acCall;
        SetLabel(call, "X\x1B");
        // The items go straight into the program set, as the panel would refuse such labels.
        e.programs.Append(0, label);
        e.programs.Append(0, call);
        e.ChooseProgram(0);
        // The symbols lie at U+2400 plus the code of the character: 0x1B becomes U+241B, 0x0D
        // U+240D and 0x0A U+240A. The printable rest of the escape sequence stays as it is.
        QCOMPARE(e.ListingLines(),
                 (QStringList{QString::fromUtf8("ligne:1 ->Label: A\u241B[31mB\u240DC\u240AD"),
                              QString::fromUtf8("ligne:2 ->Appel sous pgm :X\u241B")}));
        QStringList report;
        // The report can only be read while the verification window is open, so it is copied out
        // here. trigger() returns after the window is done, and the list is filled by then.
        e.desktop.whileModal = [&report](QDialog& d) {
            report = Lines(d.findChild<ListingBox*>(QStringLiteral("ListBox1")));
        };
        e.Action("Verifier1")->trigger();
        QVERIFY2(report.contains(
                     QString::fromUtf8("Le label <X\u241B> n'est pas défini (pgm:0 ligne:2)")),
                 qPrintable(report.join('|')));
    }

    void accepted_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("gestures");
        QTest::addColumn<QString>("line");
        // Without a direction chosen the motor gets "-": only the plus button being set gives "+".
        QTest::newRow("DC2 with no direction")
            << 0 << QStringList{"CheckDC2"} << "ligne:1 ->Moteur : DC2(-)";
        QTest::newRow("DC1 + DC2 -")
            << 0 << QStringList{"CheckDC1", "RadioDC1Plus", "CheckDC2", "RadioDC2Minus"}
            << "ligne:1 ->Moteur : DC1(+) DC2(-)";
        QTest::newRow("stepper 127 at 0") << 1 << QStringList{"EditNbPas=127", "EditSpeed=0"}
                                          << "ligne:1 ->Pas à pas : 127 (t=0 ms entre les pas)";
        // A leading plus sign is allowed in a number and does not appear in the line.
        QTest::newRow("stepper -127 at +255")
            << 1 << QStringList{"EditNbPas=-127", "EditSpeed=+255"}
            << "ligne:1 ->Pas à pas : -127 (t=255 ms entre les pas)";
        QTest::newRow("stop, stepper only")
            << 2 << QStringList{"CheckStepper"} << "ligne:1 ->Arret : Pas à pas";
        QTest::newRow("freewheel, all") << 3 << QStringList{"CheckDC1", "CheckDC2", "CheckStepper"}
                                        << "ligne:1 ->Roue libre : DC1 DC2 Pas à pas";
        QTest::newRow("wait 32767")
            << 4 << QStringList{"EditDelais=32767"} << "ligne:1 ->Attente : 32767 (ms)";
        QTest::newRow("wait 1") << 4 << QStringList{"EditDelais=1"} << "ligne:1 ->Attente : 1 (ms)";
        QTest::newRow("blanks around the numbers")
            << 1 << QStringList{"EditNbPas= 5", "EditSpeed=15 "}
            << "ligne:1 ->Pas à pas : 5 (t=15 ms entre les pas)";
        QTest::newRow("wait with blanks")
            << 4 << QStringList{"EditDelais= 500 "} << "ligne:1 ->Attente : 500 (ms)";
        // Blanks in a label belong to it, unlike those around a number. They count towards the
        // limit, 1 + 38 + 1 = 40, and the listing shows them, hence two blanks after "Label:".
        QTest::newRow("label of 40 with blanks")
            << 5 << QStringList{"EditLabel= " + QString(38, 'b') + " "}
            << "ligne:1 ->Label:  " + QString(38, 'b') + " ";
        QTest::newRow("label of 40 accents")
            << 5 << QStringList{"EditLabel=" + QString(40, QChar(0xE9))}
            << "ligne:1 ->Label: " + QString(40, QChar(0xE9));
        // The euro sign is in Windows-1252 but not in Latin-1, so the label must be checked
        // against the former.
        QTest::newRow("call, Windows-1252 text")
            << 6 << QStringList{"EditLabel=Étape€"} << "ligne:1 ->Appel sous pgm :Étape€";
        QTest::newRow("return") << 7 << QStringList{} << "ligne:1 ->Retour de sous pgm";
        QTest::newRow("jump") << 8 << QStringList{"EditLabel=Boucle"}
                              << "ligne:1 ->Saut en :Boucle";
        QTest::newRow("debug on") << 9 << QStringList{"RadioON"}
                                  << "ligne:1 ->Passage en mode debug = On";
        QTest::newRow("debug, no choice")
            << 9 << QStringList{} << "ligne:1 ->Passage en mode debug = Off";
        QTest::newRow("end") << 10 << QStringList{} << "ligne:1 ->Fin";
    }
    void accepted() {
        QFETCH(int, action);
        QFETCH(QStringList, gestures);
        QFETCH(QString, line);
        Editor e;
        e.ChooseAction(action);
        SetUp(e, gestures);
        e.Insert();
        // Checked first, so that a wrongly refused line fails with its message and not with an
        // empty listing.
        QCOMPARE(e.desktop.Errors(), QStringList());
        QCOMPARE(e.ListingLines(), QStringList{line});
        QCOMPARE(e.SelectedRow(), 0);
        QVERIFY(e.state.Modified);
        QCOMPARE(e.programs.Items(0)[0].number, 1);
    }

    // Disabled fields are read as they are: a stepper line takes no stepper flag, and a stop
    // line takes the DC choices made earlier.
    void controlsAreReadWhateverTheirState() {
        Editor e;
        e.ChooseAction(2);
        e.SetChecked("CheckDC1", true);
        e.SetChecked("CheckStepper", true);
        // Changing the action leaves the boxes ticked earlier as they were, and the lines below
        // are built with them still set.
        e.ChooseAction(1);
        e.Type("EditNbPas", "-20");
        e.Type("EditSpeed", "15");
        e.Insert();
        // The stepper box is still ticked, but a stepper line must not take the flag from it. The
        // int on both sides gives QCOMPARE equal types to compare.
        QCOMPARE(int(e.programs.Items(0)[0].stepper), 0);
        QCOMPARE(int(e.programs.Items(0)[0].steps), -20);
        e.ChooseAction(0);
        e.Insert();
        // The tick on DC1 dates from the first action and no direction was ever chosen, so the
        // line reads DC1(-).
        QCOMPARE(e.ListingLines().last(), QStringLiteral("ligne:2 ->Moteur : DC1(-)"));
    }

    void insertPositions() {
        Editor e;
        e.ChooseAction(4);
        // Each new line is selected after its insertion and the next goes in below it, which gives
        // 1, 2, 3 in the order typed.
        for (const char* d : {"1", "2", "3"}) {
            e.Type("EditDelais", d);
            e.Insert();
        }
        QCOMPARE(e.SelectedRow(), 2);
        e.SelectRow(0);
        e.Type("EditDelais", "9");
        e.Insert(); // after line 1, and selected so that the next one follows it
        QCOMPARE(e.SelectedRow(), 1);
        e.Type("EditDelais", "8");
        e.Insert();
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Attente : 1 (ms)", "ligne:2 ->Attente : 9 (ms)",
                              "ligne:3 ->Attente : 8 (ms)", "ligne:4 ->Attente : 2 (ms)",
                              "ligne:5 ->Attente : 3 (ms)"}));
        QCOMPARE(e.SelectedRow(), 2);
        // Every new line takes the line count + 1, wherever it goes.
        QCOMPARE(e.programs.Items(0)[1].number, 4);
        QCOMPARE(e.programs.Items(0)[2].number, 5);
        // Five lines are present, so the next number is 5 + 1 = 6.
        QCOMPARE(e.state.NextNumber, 6);

        e.Listing()->clearSelection();
        e.Type("EditDelais", "7");
        e.Insert(); // nothing selected: the new line comes first
        QCOMPARE(e.ListingLines().first(), QStringLiteral("ligne:1 ->Attente : 7 (ms)"));
        QCOMPARE(e.SelectedRow(), 0);
    }

    void insertAfterAReportLine() {
        Editor e;
        e.ChooseAction(6);
        e.Type("EditLabel", "Nulle part");
        e.Insert();
        e.Action("Compiler1")->trigger(); // adds the report line of the missing label
        QCOMPARE(e.Listing()->Count(), 2);
        // Row 1 is the report line. The program has only one line, so the selected row does not
        // stand for a place in it.
        e.SelectRow(1);
        e.InsertEnd();
        // The new line goes in behind the last real one, and the report line is gone once the
        // listing is filled again.
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Appel sous pgm :Nulle part", "ligne:2 ->Fin"}));
        QCOMPARE(e.SelectedRow(), -1);
    }

    void deletePositions() {
        Editor e;
        e.ChooseAction(4);
        for (const char* d : {"1", "2", "3"}) {
            e.Type("EditDelais", d);
            e.Insert();
        }
        // The insertions set the flag. It is cleared here so that finding it set afterwards can
        // only be due to the deletion.
        e.state.Modified = false;
        e.SelectRow(1);
        e.Delete();
        QCOMPARE(e.ListingLines(),
                 (QStringList{"ligne:1 ->Attente : 1 (ms)", "ligne:2 ->Attente : 3 (ms)"}));
        // The selection stays on the same row, where the former third line has moved up, so
        // several lines can be deleted one after the other.
        QCOMPARE(e.SelectedRow(), 1);
        QVERIFY(e.state.Modified);
        // The next number falls with the line count: two lines are left, so it is 3.
        QCOMPARE(e.state.NextNumber, 3);
    }

    void deleteWithoutSelection() {
        Editor e;
        e.InsertEnd();
        // A line just inserted is normally selected, so the selection has to be removed to reach
        // the refusal.
        e.Listing()->clearSelection();
        e.state.Modified = false;
        e.Delete();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur de saisie: Selectionnez la ligne de programme à effacer"});
        QCOMPARE(e.programs.Count(0), 1);
        QVERIFY(!e.state.Modified);
    }

    void deleteOnAReportLine() {
        Editor e;
        e.ChooseAction(8);
        e.Type("EditLabel", "X");
        e.Insert();
        e.Action("Compiler1")->trigger();
        e.state.Modified = false;
        // Row 1 is the report of the missing label X, with no program line behind it. The jump
        // must survive, the report line goes, and the selection falls back to row 0, the only row
        // left.
        e.SelectRow(1);
        e.Delete();
        QCOMPARE(e.programs.Count(0), 1);
        QVERIFY(e.state.Modified);
        QCOMPARE(e.ListingLines(), QStringList{"ligne:1 ->Saut en :X"});
        QCOMPARE(e.SelectedRow(), 0);
    }

    void noProgramSelected() {
        Editor e;
        e.ChooseAction(10);
        // Index -1 leaves no program chosen. The valid action picked before ensures that the
        // missing program is the only reason to refuse.
        e.Selector()->setCurrentIndex(-1);
        e.Insert();
        QCOMPARE(e.desktop.Errors(),
                 QStringList{"Erreur de saisie: Selectionnez un numéro de programme"});
        // The line must not land in program 0 as a default.
        QCOMPARE(e.programs.Count(0), 0);
    }
};

QTEST_MAIN(LineEditingTest)
#include "tst_line_editing.moc"
