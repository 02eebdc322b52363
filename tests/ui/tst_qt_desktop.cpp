// The Qt desktop layer's file dialogs (the editor's bar-separated filters shown as written, the
// files each one lists, and the dialog's title) and its confirmations' default button.

#include "ui/desktop/qt_desktop.h"
#include "ui/desktop/qt_translations.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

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
    void initTestCase() { QVERIFY(InstallFrenchQtTranslation(*QCoreApplication::instance())); }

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

    // Whatever the system's locale (LANG=C here, as ctest may run), the file dialog's columns
    // read in French: the kind of a folder, dates and sizes.
    void fileDialogColumnsInFrenchUnderAnyLocale() {
        UseFrenchLocale();
        // Qt keeps the dialogs' column widths of earlier runs; start from its own.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove("FileDialog");
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sous-dossier"));
        QFile file(dir.filePath("a.pgm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(2048, '\0')), 2048);
        // The time is set once the bytes are written out: a later write would make it today's.
        QVERIFY(file.flush());
        const QDateTime modified(QDate(2026, 12, 30), QTime(10, 0));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(file.fileName()).lastModified(), modified);
        QFileDialog dialog;
        SetUpFileDialog(dialog, QFileDialog::AcceptOpen, QStringLiteral("Ouvrir"),
                        QStringLiteral("pgm"), QStringLiteral("Tous (*.*)|*.*"));
        dialog.setDirectory(dir.path());
        dialog.show();
        const auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        const QAbstractItemModel& model = *view->model();
        QTRY_COMPARE(model.rowCount(view->rootIndex()), 2);
        QModelIndex folder, pgm;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex i = model.index(row, 0, view->rootIndex());
            (i.data().toString() == "a.pgm" ? pgm : folder) = i;
        }
        QCOMPARE(model.data(folder.siblingAtColumn(2)).toString(), "Dossier");
        QCOMPARE(model.data(pgm.siblingAtColumn(1)).toString(), "2,00 Kio");
        QVERIFY2(model.data(pgm.siblingAtColumn(3)).toString().startsWith("30/12/2026"),
                 qPrintable(model.data(pgm.siblingAtColumn(3)).toString()));
        QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), "Dernière modification");
        // Every column is wide enough for its title, and the places for "Ordinateur".
        const auto* header = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
        for (int column = 0; column < 4; ++column) {
            const QString title = model.headerData(column, Qt::Horizontal).toString();
            const QString text = model.data(pgm.siblingAtColumn(column)).toString();
            const int widest = std::max(header->fontMetrics().horizontalAdvance(title),
                                        view->fontMetrics().horizontalAdvance(text));
            QVERIFY2(header->sectionSize(column) > widest + 24, qPrintable(title));
        }
        const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
        QVERIFY(places->width() > places->fontMetrics().horizontalAdvance("Ordinateur") + 48);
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
