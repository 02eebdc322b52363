/*
 * Works out the language of the texts and keeps it in one value for the whole process.
 * LanguageFromEnvironment only computes an answer; it takes effect when SetTextLanguage stores it.
 * TranslatedText and UsesPlural read the stored value on each call.
 */
#include "model/language.h"

#include "model/english_catalog.h"
#include "posix/this_process.h"

#include <atomic>

namespace zunavrex {

namespace {

// Relaxed order is enough for this value, as no other data is published through it.
std::atomic<Language> textLanguage{Language::French};

} // namespace

std::optional<Language> LanguageOfLocale(std::string_view name) {
    // The language is the part before the territory, the code set and the modifier.
    const std::string_view code = name.substr(0, name.find_first_of("_.@-"));
    // "en_GB.UTF-8" has been cut to "en" here. The comparison is exact, so "EN" and "eng" give
    // nothing.
    if (code == "en") return Language::English;
    if (code == "fr") return Language::French;
    return std::nullopt;
}

Language LanguageFromEnvironment(
    const std::function<std::optional<std::string>(const std::string&)>& variable) {
    if (const std::optional<std::string> list = variable("LANGUAGE"); list && !list->empty()) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // An entry without a translation is passed over, as is an empty one: "de:en" gives
            // English.
            if (const std::optional<Language> language = LanguageOfLocale(rest.substr(0, colon)))
                return *language;
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = variable(name);
        if (!value || value->empty()) continue;
        // Unlike the list above, the first variable with a value settles it: with LC_ALL=de and
        // LANG=en the answer is French.
        return LanguageOfLocale(*value).value_or(Language::French);
    }
    return Language::French;
}

Language LanguageFromEnvironment() {
    return LanguageFromEnvironment(
        [](const std::string& name) { return EnvironmentVariable(name); });
}

void SetTextLanguage(Language language) {
    textLanguage.store(language, std::memory_order_relaxed);
}

Language TextLanguage() {
    return textLanguage.load(std::memory_order_relaxed);
}

std::string_view TranslatedText(std::string_view context, std::string_view source) {
    if (TextLanguage() == Language::English) {
        if (const std::optional<std::string_view> english = EnglishCatalogText(context, source))
            return *english;
    }
    return source;
}

bool UsesPlural(long long count) {
    return TextLanguage() == Language::English ? count != 1 : count > 1;
}

} // namespace zunavrex
