#pragma once
// The interface's language in the editor: the choice kept in the settings ("Outils >
// Préférences ...", applied at the next start), the language it gives, and what using a
// language sets up: the core catalogs' language, the editor's translation file, Qt's own texts
// and the locale.

#include "model/language.h"

#include <QString>

class QCoreApplication;
class QSettings;

namespace zunavrex {

// The settings' key and its three values; a value not among them reads as Automatic.
inline constexpr const char* kLanguageSetting = "language";
enum class LanguageChoice { Automatic, French, English };
LanguageChoice LanguageChoiceOf(const QSettings& settings);
QString LanguageChoiceValue(LanguageChoice choice);
LanguageChoice LanguageChoiceFromValue(const QString& value);

// The language a choice gives: Automatic follows the environment (model/language.h).
Language LanguageOf(LanguageChoice choice);

// The folder of the translation files: beside the executable in a build, else the installed
// data folder's.
QString TranslationsDir(const QString& executableDir);

// Sets the language for this process, once, before the first window: the core catalogs, the
// editor's own translation file (English), Qt's texts (French from Qt's translations; English
// is Qt's own), the locale. False when a translation file is missing: the texts it holds stay
// French (the editor's) or English (Qt's), and the editor works as before.
bool UseLanguage(QCoreApplication& app, Language language, const QString& translationsDir);

} // namespace zunavrex
