// The Qt desktop layer's file dialogs (the editor's bar-separated filters shown as written, the
// files each one lists, and the dialog's title) and its confirmations' default button.

#include "ui/qt_desktop.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zunavrex;

namespace {

QStringList ComboTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The names the dialog's file list shows, sorted.
QStringList ListedNames(const QFileDialog& dialog) {
    const auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    QStringList names;
    for (int i = 0; i < view->model()->rowCount(view->rootIndex()); ++i)
        names << view->model()->index(i, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

class QtDesktopTest : public QObject {
    Q_OBJECT

  private slots:
    void nameFilters_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("program files")
            << "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"
            << QStringList{"Fichier pgm (*.pgm) (*.pgm)", "Tous (*.*) (*)"};
        QTest::newRow("hex files")
            << "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*"
            << QStringList{"Fichier hexa (*.hex) (*.hex)", "Tous les fichiers (*.*) (*)"};
        QTest::newRow("description without its pattern, two patterns")
            << "Textes|*.txt;*.lst" << QStringList{"Textes (*.txt *.lst)"};
        QTest::newRow("a lone description is dropped") << "Textes" << QStringList{};
    }
    void nameFilters() {
        QFETCH(QString, bar);
        QFETCH(QStringList, filters);
        QCOMPARE(QtNameFilters(bar), filters);
    }

    void dialogShowsTheWrittenFilters_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("firstLists");
        QTest::newRow("program files")
            << "Fichier pgm (*.pgm)|*.pgm|Tous (*.*)|*.*"
            << QStringList{"Fichier pgm (*.pgm)", "Tous (*.*)"} << QStringList{"a.pgm"};
        QTest::newRow("hex files") << "Fichier hexa (*.hex)|*.hex|Tous les fichiers (*.*)|*.*"
                                   << QStringList{"Fichier hexa (*.hex)", "Tous les fichiers (*.*)"}
                                   << QStringList{"b.hex"};
    }
    void dialogShowsTheWrittenFilters() {
        QFETCH(QString, bar);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, firstLists);
        QTemporaryDir dir;
        for (const char* name : {"a.pgm", "b.hex", "robot"}) {
            QFile f(dir.filePath(QLatin1String(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog;
        SetUpFileDialog(dialog, QFileDialog::AcceptOpen, QStringLiteral("Ouvrir"),
                        QStringLiteral("pgm"), bar);
        dialog.setDirectory(dir.path());
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Ouvrir"));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QCOMPARE(ComboTexts(types), shown);
        QTRY_COMPARE(ListedNames(dialog), firstLists);
        // The "all files" entry lists the file without a dot too.
        dialog.selectNameFilter(QtNameFilters(bar).last());
        QTRY_COMPARE(ListedNames(dialog), (QStringList{"a.pgm", "b.hex", "robot"}));
        QCOMPARE(types->currentText(), shown.last());
    }

    // Enter or Escape in a box that would discard work keeps it.
    void confirmationDefaultsToCancel_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void confirmationDefaultsToCancel() {
        QFETCH(int, key);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirmation de sortie"),
                        QStringLiteral("Voulez-vous vraiment quitter sans enregistrer?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        SetUpConfirmation(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, static_cast<Qt::Key>(key));
        QCOMPARE(box.clickedButton(), box.button(QMessageBox::Cancel));
    }
};

QTEST_MAIN(QtDesktopTest)
#include "tst_qt_desktop.moc"
