// The windows' side of the codec: every Windows-1252 byte becomes the one character the core's
// table gives it, and back.

#include "compiler/compiler_texts.h"
#include "editor/text_edge.h"
#include "model/cp1252.h"
#include "model/texts.h"

#include <QTest>

#include <string>

using namespace zunavrex;

class TextEdgeTest : public QObject {
    Q_OBJECT

  private slots:
    void everyByteAlone() {
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const QString text = FromCp1252(byte);
            QCOMPARE(text.size(), 1);
            QCOMPARE(text, QString::fromStdString(Cp1252ToUtf8(byte)));
            QCOMPARE(ToCp1252(text), std::optional<std::string>(byte));
        }
    }

    void texts_data() {
        QTest::addColumn<QByteArray>("cp1252");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("ligne:12 ->Fin") << QStringLiteral("ligne:12 ->Fin");
        QTest::newRow("Latin-1 accents")
            << QByteArray("D\xE9part \xE0 l'\xE9t\xE9") << QStringLiteral("Départ à l'été");
        QTest::newRow("the bytes 0x80 to 0x9F among others")
            << QByteArray("\x80 \x8C\x9C\x85 \x93x\x94 \x99") << QStringLiteral("€ Œœ… “x” ™");
        QTest::newRow("the five unassigned bytes")
            << QByteArray("\x81\x8D\x8F\x90\x9D")
            << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
        QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
    }
    void texts() {
        QFETCH(QByteArray, cp1252);
        QFETCH(QString, expected);
        const std::string bytes(cp1252.constData(), static_cast<std::size_t>(cp1252.size()));
        QCOMPARE(FromCp1252(bytes), expected);
        QCOMPARE(ToCp1252(expected), std::optional<std::string>(bytes));
    }

    // A file name inside a core sentence comes out as given, whether the code page holds it
    // or not; the sentence around it is converted as any other.
    void namesInsideASentence_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("outside the code page") << QStringLiteral("/tmp/日本/プログラム→.pgm");
        QTest::newRow("inside the code page") << QStringLiteral("/tmp/modèle€.hxx");
        QTest::newRow("ASCII") << QStringLiteral("/tmp/a.pgm");
        QTest::newRow("a quote in it") << QStringLiteral("/tmp/l'été.pgm");
    }
    void namesInsideASentence() {
        QFETCH(QString, path);
        const std::string local = LocalPath(path);
        QCOMPARE(TextNaming(OutputIsInputMessage(local, InputKind::ProgramFile).text, local),
                 QStringLiteral("Le fichier de sortie '") + path +
                     QStringLiteral("' est le fichier des programmes : rien n'est écrit"));
        QCOMPARE(TextNaming(TemplateEndRecordMessage(Utf8ToCp1252(local).value_or(local), 3).text,
                            local),
                 QStringLiteral("Le modèle '") + path +
                     QStringLiteral("' contient à la ligne 3 un enregistrement de fin de fichier"));
        // A sentence naming another file, or none, is only converted.
        QCOMPARE(TextNaming(OutputIsInputMessage("/autre", InputKind::HexFile).text, local),
                 QStringLiteral("Le fichier de sortie '/autre' est le fichier HEX lu : rien "
                                "n'est écrit"));
        QCOMPARE(TextNaming("D\xE9part", local), QStringLiteral("Départ"));
    }

    // The whole code page in one text, twice over, converted at every position.
    void wholeCodePage() {
        std::string bytes;
        for (int round = 0; round < 2; ++round)
            for (int b = 255; b >= 0; --b)
                bytes += static_cast<char>(b);
        QCOMPARE(FromCp1252(bytes), QString::fromStdString(Cp1252ToUtf8(bytes)));
    }
};

QTEST_APPLESS_MAIN(TextEdgeTest)
#include "tst_text_edge.moc"
