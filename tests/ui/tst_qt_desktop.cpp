// The Qt desktop layer's conversion of the editor's bar-separated file filters.

#include "qt_desktop.h"

#include <QTest>

using namespace zunavrex;

class QtDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void nameFilters_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("program files") << "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"
                                       << QStringList{"Fichier pgm (*.pgm)", "Tous (*)"};
        QTest::newRow("hex files") << "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*"
                                   << QStringList{"Fichier hexa (*.hex)", "Tous les fichiers (*)"};
        QTest::newRow("description without its pattern, two patterns")
            << "Textes|*.txt;*.lst" << QStringList{"Textes (*.txt *.lst)"};
        QTest::newRow("a lone description is dropped") << "Textes" << QStringList{};
    }
    void nameFilters() {
        QFETCH(QString, bar);
        QFETCH(QStringList, filters);
        QCOMPARE(QtNameFilters(bar), filters);
    }
};

QTEST_APPLESS_MAIN(QtDesktopTest)
#include "tst_qt_desktop.moc"
