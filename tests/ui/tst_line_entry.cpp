// The insertion rules without widgets: integer reading and the lines built from a panel.

#include "line_entry.h"

#include <QTest>

#include <cstring>

using namespace zunavrex;

// Checks the number readers and BuildLine on plain values, with a LineEntry filled by hand in
// place of the panel. The two table tests get their rows from the slot of the same name ending in
// _data, where an empty optional means the text is refused. BuildLine returns a variant: an item
// when the entry makes a line, a UserMessage when it does not, and the tests read whichever side
// they expect. The declaration below lets the optional travel through QTest's columns and QFETCH.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class LineEntryTest : public QObject {
    Q_OBJECT

  private slots:
    // The strict reader: one optional sign, then ASCII decimal digits up to the end of the text,
    // within the 32-bit range. Blanks count as errors here; ReadNumberField is the one that lets
    // them pass at the ends.
    void strToInt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<std::int32_t>>("value");
        const std::optional<std::int32_t> none;
        QTest::newRow("zero") << QByteArray("0") << std::optional<std::int32_t>(0);
        QTest::newRow("plus sign") << QByteArray("+5") << std::optional<std::int32_t>(5);
        QTest::newRow("minus") << QByteArray("-127") << std::optional<std::int32_t>(-127);
        QTest::newRow("leading zeros") << QByteArray("007") << std::optional<std::int32_t>(7);
        QTest::newRow("int max") << QByteArray("2147483647")
                                 << std::optional<std::int32_t>(2147483647);
        // Written as a subtraction because 2147483648 does not fit an int, so negating that
        // literal would start from a wider type.
        QTest::newRow("int min") << QByteArray("-2147483648")
                                 << std::optional<std::int32_t>(-2147483647 - 1);
        QTest::newRow("above int max") << QByteArray("2147483648") << none;
        QTest::newRow("below int min") << QByteArray("-2147483649") << none;
        // Too large for 64 bits as well, so a reader that gathers the digits in a wider integer
        // and checks the range afterwards would still overflow on it.
        QTest::newRow("very long") << QByteArray("99999999999999999999999") << none;
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("sign alone") << QByteArray("-") << none;
        QTest::newRow("leading blank") << QByteArray(" 5") << none;
        QTest::newRow("trailing blank") << QByteArray("5 ") << none;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << none;
        QTest::newRow("dollar hex") << QByteArray("$10") << none;
        QTest::newRow("decimal point") << QByteArray("1.5") << none;
        QTest::newRow("two signs") << QByteArray("+-1") << none;
        // The two bytes are the UTF-8 form of U+0661, a digit for Unicode but outside the bytes
        // '0' to '9'.
        QTest::newRow("arabic-indic digit") << QByteArray("\xD9\xA1") << none;
    }
    void strToInt() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<std::int32_t>, value);
        // The view is given its length and borrows the bytes of `text`, which outlives the call.
        QCOMPARE(StrToInt(std::string_view(text.constData(), std::size_t(text.size()))), value);
    }

    // Blanks and tabs are dropped at both ends, then the rest must pass as a strict number. So "
    // \t-127\t " gives -127, while "5 5" and "- 5" keep their inner blank and are refused.
    void numberField_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<std::int32_t>>("value");
        const std::optional<std::int32_t> none;
        QTest::newRow("plain") << QByteArray("5") << std::optional<std::int32_t>(5);
        QTest::newRow("leading blank") << QByteArray(" 5") << std::optional<std::int32_t>(5);
        QTest::newRow("trailing blank") << QByteArray("5 ") << std::optional<std::int32_t>(5);
        QTest::newRow("blanks and tabs around a sign")
            << QByteArray(" \t-127\t ") << std::optional<std::int32_t>(-127);
        QTest::newRow("blank only") << QByteArray("  ") << none;
        QTest::newRow("empty") << QByteArray("") << none;
        QTest::newRow("blank inside") << QByteArray("5 5") << none;
        QTest::newRow("blank after the sign") << QByteArray("- 5") << none;
        // The literal is cut in two because a hexadecimal escape takes as many hex digits as
        // follow: written together, the 5 would become part of \xA0.
        QTest::newRow("no-break space") << QByteArray("\xC2\xA0"
                                                      "5")
                                        << none;
        QTest::newRow("line break") << QByteArray("5\n") << none;
        QTest::newRow("letters stay refused") << QByteArray(" 5a ") << none;
    }
    void numberField() {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<std::int32_t>, value);
        QCOMPARE(ReadNumberField(std::string_view(text.constData(), std::size_t(text.size()))),
                 value);
    }

    // Each number field of the panel reads its blanks alike.
    void blanksAroundEveryNumberField() {
        // Action 1 uses both the step count and the speed, so one entry covers a blank on both
        // sides and a blank after. If a field were refused, std::get<item> would throw and the
        // test would fail there.
        LineEntry stepper;
        stepper.action = 1;
        stepper.nbPas = " -20 ";
        stepper.speed = "15 ";
        const item steps = std::get<item>(BuildLine(stepper, 1));
        QCOMPARE(int(steps.steps), -20);
        QCOMPARE(int(steps.speed), 15);
        LineEntry wait;
        wait.action = 4;
        wait.delais = " 500";
        QCOMPARE(std::get<item>(BuildLine(wait, 1)).delay, 500u);
        // The inner blank must not be skipped to make 500 again. The expected message is in
        // Windows-1252, where \xE9 is one byte.
        wait.delais = " 5 00";
        QCOMPARE(std::get<UserMessage>(BuildLine(wait, 1)).text,
                 std::string("V\xE9rifiez la saisie des valeurs num\xE9riques"));
    }

    // A built line has every byte zero but the code, the number and the fields its code uses.
    void builtLineHoldsOnlyItsFields() {
        // Initialized in one piece: member-wise assignment trips a false uninitialized warning
        // of GCC 12 in optimized builds.
        const LineEntry e{.action = 4, // wait
                          .checkDc1 = true,
                          .checkStepper = true,
                          .debugOn = true,
                          .nbPas = "12",
                          .speed = {},
                          .delais = "32767",
                          .label = "X"};
        // The check boxes, "12" and "X" belong to other actions and must leave no trace. Comparing
        // the encoded bytes, rather than field by field, also catches a value left in a field this
        // test does not name.
        const auto built = BuildLine(e, 9);
        QVERIFY(std::holds_alternative<item>(built));
        item expected;
        expected.code = acWait;
        expected.number = 9;
        expected.delay = 32767;
        QCOMPARE(EncodeItem(std::get<item>(built)), EncodeItem(expected));
    }

    // Each direction comes from its radio group alone, as the motor's check box is read apart.
    void directionIsReadWithoutItsMotor() {
        // The two motors are set crosswise: DC1 unchecked with its plus direction on, DC2 checked
        // with plus off. A direction masked by its check box would give dc1Plus 0, and one copied
        // from it would give dc2Plus 1.
        LineEntry e;
        e.action = 0;
        e.checkDc2 = true;
        e.dc1Plus = true;
        const item it = std::get<item>(BuildLine(e, 1));
        QCOMPARE(int(it.dc1), 0);
        QCOMPARE(int(it.dc1Plus), 1);
        QCOMPARE(int(it.dc2), 1);
        QCOMPARE(int(it.dc2Plus), 0);
    }

    // The actions of the panel are numbered 0 to 10. The values -1, which a button group reports
    // when nothing is chosen, and 11 lie just outside and must enable nothing beyond a default
    // PanelEnabling.
    void actionsAndEnabling() {
        QCOMPARE(ActionCode(1), std::int32_t{acStepper});
        QCOMPARE(ActionCode(3), std::int32_t{acFreewheel});
        QCOMPARE(ActionCode(10), std::int32_t{acEnd});
        QVERIFY(EnabledFor(-1) == PanelEnabling{});
        QVERIFY(EnabledFor(11) == PanelEnabling{});
    }

    // The limit is 40 bytes in Windows-1252. Forty \xE9 fit and come back unchanged, though the
    // same text in UTF-8 would take 80 bytes; a 41st byte makes BuildLine answer with a message
    // instead of a shortened label.
    void labelBytesAreCounted() {
        LineEntry e;
        e.action = 5;
        e.label = std::string(40, '\xE9'); // forty Windows-1252 bytes
        const item it = std::get<item>(BuildLine(e, 1));
        QCOMPARE(LabelOf(it), std::string(40, '\xE9'));
        e.label = std::string(41, 'a');
        QVERIFY(std::holds_alternative<UserMessage>(BuildLine(e, 1)));
    }
};

// No application object is created, which is enough as long as no test here needs widgets or an
// event loop. The .moc include below supplies the meta-object code of a Q_OBJECT class declared in
// a .cpp.
QTEST_APPLESS_MAIN(LineEntryTest)
#include "tst_line_entry.moc"
