// The player's language from a system's settings, as gettext reads them on
// Linux and as a browser or Windows lists its preferences.
#include "Language.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <vector>

namespace frogs {

// A language as a failed check names it: by its code.
void PrintTo(const Language& language, std::ostream* out) { *out << CodeOf(language); }

namespace {

TEST(Language, TheEnvironmentAsGettextReadsIt)
{
    const std::string junk(300, '#');
    const struct {
        const char *language, *lcAll, *lcMessages, *lang;
        Language wanted;
    } cases[] = {
        {"", "", "", "en_GB.UTF-8", LanguageOfCode("en")},
        {"", "", "", "en_US", LanguageOfCode("en")},
        {"", "", "", "nl_BE.UTF-8", Language::Dutch},
        {"", "", "", "nl_NL@euro", Language::Dutch},
        {"", "", "", "fr_FR.UTF-8", LanguageOfCode("fr")},
        {"", "", "", "de_AT.UTF-8", LanguageOfCode("de")}, // a territory without a catalogue: its language's
        {"", "", "", "it_IT.UTF-8", Language::Dutch},     // no catalogue: the program's own
        {"", "", "", "C", Language::Dutch},
        {"", "", "", "C.UTF-8", Language::Dutch},
        {"", "", "", "POSIX", Language::Dutch},
        {"", "", "", "", Language::Dutch},
        // LC_ALL before LC_MESSAGES before LANG.
        {"", "en_US.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8", LanguageOfCode("en")},
        {"", "", "en_US.UTF-8", "nl_NL.UTF-8", LanguageOfCode("en")},
        {"", "nl_NL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Dutch},
        {"", "C", "", "en_US.UTF-8", Language::Dutch},
        // LANGUAGE takes the locale's place, unless the locale is C.
        {"de:en", "", "", "de_DE.UTF-8", LanguageOfCode("de")},
        {"it:en", "", "", "it_IT.UTF-8", LanguageOfCode("en")},
        {"nl:en", "", "", "en_US.UTF-8", Language::Dutch},
        {"en_GB:nl", "", "", "nl_NL.UTF-8", LanguageOfCode("en")},
        {"fr:de", "", "", "en_US.UTF-8", LanguageOfCode("fr")},
        {"it:pt", "", "", "en_US.UTF-8", Language::Dutch},
        {"en", "", "", "C", Language::Dutch},
        {"en", "", "", "POSIX", Language::Dutch},
        {"en", "", "", "", Language::Dutch},
        {"en", "", "", "C.UTF-8", LanguageOfCode("en")}, // not C itself
        // In the list, C or POSIX ends it.
        {"C:en", "", "", "en_US.UTF-8", Language::Dutch},
        {"it:POSIX:en", "", "", "en_US.UTF-8", Language::Dutch},
        {"en_AU", "", "", "nl_NL.UTF-8", LanguageOfCode("en")},
        {"::en", "", "", "nl_NL.UTF-8", LanguageOfCode("en")},
        // Not well formed: nothing.
        {"", "", "", "en_", Language::Dutch},
        {"", "", "", ".UTF-8", Language::Dutch},
        {"", "", "", "e", Language::Dutch},
        {"", "", "", "english", Language::Dutch},
        {"", "", "", "en_GB.", Language::Dutch},
        {"", "", "", "en_G!B", Language::Dutch},
        {"", "", "", junk.c_str(), Language::Dutch},
        {junk.c_str(), "", "", "en_US.UTF-8", Language::Dutch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.wanted)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
}

TEST(Language, AListOfPreferencesAsABrowserOrWindowsGivesIt)
{
    const struct {
        std::vector<std::string> preferences;
        Language wanted;
    } cases[] = {
        {{"en-US", "nl"}, LanguageOfCode("en")},
        {{"nl-NL", "en"}, Language::Dutch},
        {{"it-IT", "pt", "en-GB"}, LanguageOfCode("en")},
        {{"de-CH", "fr"}, LanguageOfCode("de")},
        {{"fr-BE", "de"}, LanguageOfCode("fr")},
        {{"it-IT"}, Language::Dutch},
        {{}, Language::Dutch},
        {{"EN"}, LanguageOfCode("en")},
        {{"", "en-"}, Language::Dutch},
        {{"en-Latn-US"}, LanguageOfCode("en")},
        {{"zh-Hant-TW", "en"}, LanguageOfCode("en")},
        {{"en--US", "en-subtagtoolong"}, Language::Dutch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.preferences), c.wanted) << testing::PrintToString(c.preferences);
}

// A language is its code: Dutch, or a catalogue's; every other code is
// Dutch, the program's own.
TEST(Language, IsTheCodeOfACatalogue)
{
    EXPECT_EQ(CodeOf(LanguageOfCode("en")), "en");
    EXPECT_EQ(CodeOf(Language::Dutch), "nl");
    EXPECT_EQ(Language(), Language::Dutch);
    // A code is a catalogue's exactly: a preference's "en_GB" or "EN" finds
    // English through ChooseLanguage, not here.
    for (const char* code : {"nl", "xx", "EN", "en_GB", "", "it"})
        EXPECT_EQ(LanguageOfCode(code), Language::Dutch) << code;
    const std::span<const Language> spoken = Languages();
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.front(), Language::Dutch);
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), LanguageOfCode("en")), spoken.end());
    for (const Language language : spoken)
        EXPECT_EQ(LanguageOfCode(CodeOf(language)), language) << CodeOf(language);
}

} // namespace
} // namespace frogs
