/*
 * Turns the stored setting into a choice, the choice into a language, and applies that language to
 * the process. LanguageOf consults the environment only for Automatic. UseLanguage sets the text
 * language and the locale before it looks for a translation, so both hold even when it returns
 * false.
 */
#include "ui/desktop/interface_language.h"

#include "ui/desktop/qt_translations.h"
#include "zunavrex_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace zunavrex {

LanguageChoice LanguageChoiceFromValue(const QString& value) {
    if (value == QLatin1String("fr")) return LanguageChoice::French;
    if (value == QLatin1String("en")) return LanguageChoice::English;
    return LanguageChoice::Automatic;
}

LanguageChoice LanguageChoiceOf(const QSettings& settings) {
    return LanguageChoiceFromValue(settings.value(QLatin1String(kLanguageSetting)).toString());
}

QString LanguageChoiceValue(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::French:
        return QStringLiteral("fr");
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::Automatic:
        break;
    }
    // Reads back as Automatic, as does any value other than exactly "fr" or "en".
    return QStringLiteral("auto");
}

Language LanguageOf(LanguageChoice choice) {
    switch (choice) {
    case LanguageChoice::French:
        return Language::French;
    case LanguageChoice::English:
        return Language::English;
    case LanguageChoice::Automatic:
        break;
    }
    return LanguageFromEnvironment();
}

QString TranslationsDir(const QString& executableDir) {
    const QString beside = executableDir + QStringLiteral("/translations");
    if (QFileInfo(beside).isDir()) return beside;
    // cleanPath folds ".." steps: from "/a/bin", a relative "../share" would give
    // "/a/share/translations".
    return QDir::cleanPath(executableDir + QLatin1Char('/') +
                           QString::fromUtf8(kDataDirFromExecutableDir) +
                           QStringLiteral("/translations"));
}

bool UseLanguage(QCoreApplication& app, Language language, const QString& translationsDir) {
    SetTextLanguage(language);
    if (language == Language::French) {
        UseFrenchLocale();
        return InstallFrenchQtTranslation(app);
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The application owns the translator, which must stay alive while installed; one that fails
    // to load is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("zunavrex_en"), translationsDir)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace zunavrex
