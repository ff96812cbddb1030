/*
 * Checks how the user's preferred languages are worked out from locale variables, from a list the
 * system reports and from an explicit choice. The variables come from a map wrapped as a lookup
 * function, so these cases do not depend on the environment of the machine running them.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/Locales.h"

namespace {

using platform::desktop::Environment;
using Variables = std::map<std::string, std::string>;

// The lambda keeps its own copy of the map, so a temporary may be passed, and the pointers it
// returns point into that copy. An absent variable gives nullptr, as getenv does, while one set to
// "" gives an empty string.
Environment environment(const Variables& vars) {
    return [vars](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

// Encoding and modifier are cut off, so de_DE.UTF-8@euro becomes de-DE. An empty variable counts
// as unset, and empty or repeated entries of LANGUAGE are skipped.
TEST(DesktopLanguages, TheLocaleVariablesInGettextsOrder) {
    using List = std::vector<std::string>;
    struct Case {
        Variables env;
        List languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "ru_RU.UTF-8"}}, {"ru-RU"}},
        {{{"LC_ALL", "it_IT"}, {"LANG", "ru_RU"}}, {"it-IT"}},
        {{{"LC_MESSAGES", "pt_BR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {"pt-BR"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "de_DE.UTF-8@euro"}}, {"de-DE"}},
        {{{"LANG", "sr_RS@latin"}}, {"sr-RS"}},
        {{{"LANGUAGE", "de:en"}, {"LANG", "fr_FR"}}, {"de", "en", "fr-FR"}},
        {{{"LANGUAGE", ":es_MX::pt_BR.UTF-8:"}, {"LC_ALL", "it_IT"}}, {"es-MX", "pt-BR", "it-IT"}},
        {{{"LANGUAGE", "fr:fr_FR:fr"}, {"LANG", "fr_FR.UTF-8"}}, {"fr", "fr-FR"}},
        // The C locale turns LANGUAGE off, as in gettext, and asks for no language itself.
        {{{"LANGUAGE", "de"}}, {}},
        {{{"LANGUAGE", "de"}, {"LANG", "C"}}, {}},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "POSIX"}, {"LANG", "ru_RU"}}, {}},
        {{{"LANGUAGE", "de:C"}, {"LANG", "C.UTF-8"}}, {"de"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::desktop::posixLanguages(environment(c.env)), c.languages)
            << ::testing::PrintToString(c.env);
}

TEST(DesktopLanguages, TheSystemsListFollowsWithoutRepeats) {
    // SDL on Unix lists LANG before LANGUAGE.
    auto env = environment({{"LANGUAGE", "de:en"}, {"LANG", "fr_FR.UTF-8"}});
    // All three system entries are already named by the variables, so the variables' order stands.
    EXPECT_EQ(platform::desktop::desktopLanguages(env, {"fr-FR", "de", "en"}),
              (std::vector<std::string>{"de", "en", "fr-FR"}));
    EXPECT_EQ(platform::desktop::desktopLanguages(environment({}), {"uk-UA", "en-US"}),
              (std::vector<std::string>{"uk-UA", "en-US"}));
    // LC_ALL=C overrides LANG, although SDL read LANG and listed Russian.
    EXPECT_EQ(platform::desktop::desktopLanguages(environment({{"LC_ALL", "C"}, {"LANG", "ru_RU"}}), {"ru-RU"}),
              std::vector<std::string>{});

    platform::desktop::DesktopOptions o;
    o.environment = environment({{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "ru_RU.UTF-8"}});
    // Only the first entry is compared, so whatever follows it cannot fail the test.
    EXPECT_EQ(platform::desktop::DesktopPlatform(o).preferredLanguages().at(0), "it-IT");
    o.languages = {"es-ES"};  // --lang
    // LC_ALL is still set in these options, yet the explicit list replaces it entirely.
    EXPECT_EQ(platform::desktop::DesktopPlatform(o).preferredLanguages(), o.languages);
}

}  // namespace
