// The language chosen from the environment, and the English table the build generates from
// the translation file: each translation keeps its source's placeholders and fits in
// Windows-1252.

#include "model/cp1252.h"
#include "model/english_catalog.h"
#include "model/language.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>

namespace zunavrex {
namespace {

struct EnvironmentCase {
    std::map<std::string, std::string> variables;
    Language expected;
};

TEST(Language, ChosenFromTheEnvironmentInTheUsualOrder) {
    const EnvironmentCase cases[] = {
        {{}, Language::French},
        {{{"LANG", "C"}}, Language::French},
        {{{"LANG", "POSIX"}}, Language::French},
        {{{"LANG", "C.UTF-8"}}, Language::French},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::French},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB"}}, Language::English},
        {{{"LANG", "en"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::French},
        {{{"LANG", "english"}}, Language::French},
        {{{"LANG", "fr_BE@euro"}}, Language::French},
        {{{"LANG", "en_IE@euro"}}, Language::English},
        // LC_MESSAGES before LANG, LC_ALL before both.
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, Language::French},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, Language::French},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, Language::English},
        // The first one set decides, even for a language without a translation.
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, Language::French},
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}}, Language::French},
        // A variable set but empty is as if not set.
        {{{"LANG", "en_US.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}}, Language::English},
        // LANGUAGE comes first, even over LC_ALL, and is a list: the first language with a
        // translation wins.
        {{{"LANGUAGE", "en"}, {"LC_ALL", "fr_FR.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "fr"}, {"LANG", "en_US.UTF-8"}}, Language::French},
        {{{"LANGUAGE", "en"}, {"LANG", "C"}}, Language::English},
        {{{"LANGUAGE", "de:en_GB:fr"}}, Language::English},
        {{{"LANGUAGE", "de:fr:en"}, {"LANG", "en_US.UTF-8"}}, Language::French},
        // A list with no language of ours leaves the choice to the locale.
        {{{"LANGUAGE", "de:it"}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "::"}, {"LANG", "en_US.UTF-8"}}, Language::English},
    };
    for (const EnvironmentCase& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables)
            shown += name + "=" + value + " ";
        const Language chosen =
            LanguageFromEnvironment([&](const std::string& name) -> std::optional<std::string> {
                const auto found = c.variables.find(name);
                if (found == c.variables.end()) return std::nullopt;
                return found->second;
            });
        EXPECT_EQ(chosen, c.expected) << shown;
    }
}

std::multiset<std::string> Placeholders(std::string_view text) {
    static const std::regex placeholder("%[1-9]");
    std::multiset<std::string> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), placeholder);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(Language, EveryEnglishTextKeepsItsPlaceholdersAndFitsInWindows1252) {
    ASSERT_GT(EnglishCatalogSize(), 0u);
    for (std::size_t i = 0; i < EnglishCatalogSize(); ++i) {
        const CatalogEntry& e = EnglishCatalogEntry(i);
        EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source))
            << e.context << ": " << e.source;
        EXPECT_TRUE(Utf8ToCp1252(e.translation).has_value()) << e.context << ": " << e.source;
        EXPECT_EQ(EnglishCatalogText(e.context, e.source), e.translation);
        if (i > 0) {
            const CatalogEntry& before = EnglishCatalogEntry(i - 1);
            EXPECT_LT(std::pair(before.context, before.source), std::pair(e.context, e.source));
        }
    }
    EXPECT_FALSE(EnglishCatalogText("model_texts", "no such source").has_value());
    EXPECT_FALSE(EnglishCatalogText("no_such_context", "Fin").has_value());
}

// The process's language decides what CatalogText gives; French is the default and gives the
// source's own bytes.
TEST(Language, CatalogTextFollowsTheProcesssLanguage) {
    ASSERT_EQ(TextLanguage(), Language::French);
    EXPECT_EQ(CatalogText("cli_texts", "mémoire insuffisante"), "m\xE9moire insuffisante");
    SetTextLanguage(Language::English);
    EXPECT_EQ(CatalogText("cli_texts", "mémoire insuffisante"), "not enough memory");
    // A text without a translation stays French.
    EXPECT_EQ(CatalogText("cli_texts", "pas traduit é"), "pas traduit \xE9");
    SetTextLanguage(Language::French);
    EXPECT_EQ(CatalogText("cli_texts", "mémoire insuffisante"), "m\xE9moire insuffisante");
}

TEST(Language, PluralsFollowTheLanguage) {
    for (const auto& [count, french, english] :
         {std::tuple{0, false, true}, {1, false, false}, {2, true, true}, {1000, true, true}}) {
        SetTextLanguage(Language::French);
        EXPECT_EQ(UsesPlural(count), french) << count;
        SetTextLanguage(Language::English);
        EXPECT_EQ(UsesPlural(count), english) << count;
    }
    SetTextLanguage(Language::French);
}

} // namespace
} // namespace zunavrex
