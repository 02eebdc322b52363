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
#include <QIcon>
#include <QMimeDatabase>
#include <QMimeType>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <sys/inotify.h>
#include <unistd.h>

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

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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

    // The list tells a file's type by its name alone: no file in the folder is opened, so that
    // one that blocks a reader (/proc/kmsg) cannot block the dialog. A PNG without a suffix
    // reads as the unknown type its name gives.
    void fileDialogReadsNoFileToTellItsType() {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("image"),
                          QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0')));
        QVERIFY(WriteFile(dir.filePath("a.pgm"), QByteArray(128, '\0')));
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN) >=
                0);
        QFileDialog dialog;
        SetUpFileDialog(dialog, QFileDialog::AcceptOpen, QStringLiteral("Ouvrir"),
                        QStringLiteral("pgm"), QStringLiteral("Tous (*.*)|*.*"));
        dialog.setViewMode(QFileDialog::Detail);
        dialog.setDirectory(dir.path());
        dialog.show();
        const auto* view = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        const QAbstractItemModel& model = *view->model();
        QTRY_COMPARE(model.rowCount(view->rootIndex()), 2);
        const QMimeDatabase mimes;
        for (int row = 0; row < 2; ++row) {
            const QModelIndex name = model.index(row, 0, view->rootIndex());
            const QString path = dir.filePath(name.data().toString());
            const QMimeType byName = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
            QTRY_COMPARE(model.data(name.siblingAtColumn(2)).toString(), byName.comment());
            QVERIFY(!name.data(Qt::DecorationRole).value<QIcon>().isNull());
        }
        // The opens the folder saw: its own listing only, no file by name.
        QStringList opened;
        alignas(inotify_event) char events[4096];
        for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0) opened << QString::fromUtf8(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        ::close(watch);
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
        // Read, its bytes say PNG.
        QCOMPARE(mimes.mimeTypeForFile(dir.filePath("image")).name(), QStringLiteral("image/png"));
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
