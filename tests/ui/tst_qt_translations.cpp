// Qt's own texts read in French once the editor has installed Qt's French translation.

#include "ui/desktop/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace zunavrex;

// Checks that texts supplied by Qt itself come out in French. Qt Test runs initTestCase before the
// other slots, which rely on the translation it installs on the application and do not install it
// again. They compare texts from built widgets and from direct lookups with the expected French.
class QtTranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(InstallFrenchQtTranslation(*QCoreApplication::instance())); }

    // The enum travels through the table as an int, and standardButtons casts it back.
    void standardButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << "Annuler";
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << "Ouvrir";
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << "Enregistrer";
    }
    void standardButtons() {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto which = static_cast<QDialogButtonBox::StandardButton>(button);
        QDialogButtonBox box{which};
        QCOMPARE(box.button(which)->text(), text);
    }

    // Texts Qt looks up when it needs them: the overwrite question of a save dialog and the
    // edit fields' context menu.
    void lookedUpTexts() {
        // Context and source text form the lookup key; translate returns the English source when
        // nothing matches, so a missing entry fails the comparison.
        QCOMPARE(QCoreApplication::translate("QFileDialog",
                                             "%1 already exists.\nDo you want to replace it?"),
                 "Le fichier %1 existe déjà\nVoulez-vous l'écraser ?");
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), "Co&ller");
    }

    void fileDialog() {
        QFileDialog dialog;
        // The labels searched for below are child widgets of Qt's own dialog, which a native one
        // would not offer.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.findChild<QLabel*>("fileNameLabel")->text(), "&Nom de fichier :");
        QCOMPARE(dialog.findChild<QLabel*>("fileTypeLabel")->text(), "Fichiers de type :");
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_qt_translations.moc"
