#pragma once
// The language of the texts a person reads: French, the language the texts are written in,
// or English. The files never change with it (the program file's bytes, the text form, the
// CSV's header, JSON, exit codes): their words are format constants beside their readers.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zunavrex {

enum class Language { French, English };

// The language a locale name or a language code asks for ("en", "en_GB.UTF-8", "fr_FR@euro"):
// nothing for a language without a translation, and for "C" and "POSIX".
std::optional<Language> LanguageOfLocale(std::string_view name);

// The language the environment asks for, in the usual order: LANGUAGE (a list of languages
// separated by ':', the first one with a translation wins), then LC_ALL, LC_MESSAGES and LANG,
// the first one set and not empty deciding. French when nothing asks for a language that has a
// translation. `variable` gives a variable's value, nothing when it is not set.
Language LanguageFromEnvironment(
    const std::function<std::optional<std::string>(const std::string&)>& variable);
// The same from this process's environment.
Language LanguageFromEnvironment();

// The language the catalogs speak in this process. Set once at the start, before the first
// text is asked for: each catalog makes its texts on first use and keeps them. French until
// set.
void SetTextLanguage(Language language);
Language TextLanguage();

// A catalog's text in the language of this process, still UTF-8: `source`, the French text
// under `context` (the catalog's name), or its translation. The translations are a table the
// build generates from the same translation file as the editor's.
std::string_view TranslatedText(std::string_view context, std::string_view source);

// Whether a count takes the plural form in the language of this process: from 2 in French
// ("0 erreur", "1 erreur", "2 erreurs"), for every count but 1 in English ("0 errors").
bool UsesPlural(long long count);

} // namespace zunavrex
