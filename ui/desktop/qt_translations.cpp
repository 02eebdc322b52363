/*
 * Makes Qt's own texts and number formats French with two translators and a default locale. The
 * translators belong to the application object, so they last as long as it does.
 */
#include "ui/desktop/qt_translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zunavrex {

namespace {

// Texts Qt's French translation lacks: the kinds the file dialogs show for folders, drives and
// links (looked up under QAbstractFileIconProvider since Qt 6).
class MissingQtTexts : public QTranslator {
  public:
    using QTranslator::QTranslator;

    // No file is loaded into this translator, so the base class would call it empty.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        static const QHash<QByteArray, QString> texts = {
            {"Folder", QStringLiteral("Dossier")}, {"File Folder", QStringLiteral("Dossier")},
            {"Drive", QStringLiteral("Lecteur")},  {"Shortcut", QStringLiteral("Raccourci")},
            {"Alias", QStringLiteral("Alias")},    {"Unknown", QStringLiteral("Inconnu")},
        };
        // An unknown text gives a null string, which lets Qt go on to the next translator.
        return texts.value(QByteArray(sourceText));
    }
};

} // namespace

bool InstallFrenchQtTranslation(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Qt asks the translator installed last first, so this table is consulted only for texts that
    // qtbase lacks.
    QCoreApplication::installTranslator(new MissingQtTexts(&app));
    return QCoreApplication::installTranslator(translator);
}

void UseFrenchLocale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

} // namespace zunavrex
