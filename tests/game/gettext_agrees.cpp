// The program's choice of language against gettext's own, in the C library,
// for the same environment. For each row the variables are set and the
// locale set from them, as a program does as it starts; gettext then looks
// a message up in a catalogue for each language the program speaks, and
// the program's rule is asked with LANGUAGE and the locale the C library
// took.
//   gettext_agrees CATALOGUES
// CATALOGUES holds CODE/LC_MESSAGES/probe.mo for Dutch and every language
// built in, each giving "taal" as its code;
// every locale the rows name is installed (LOCPATH, made by the test).
#include "Language.h"

#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Row {
    const char *language, *lcAll, *lcMessages, *lang;
};

// A variable set to the value, or unset where the value is empty.
void Set(const char* name, const char* value)
{
    if (*value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

std::string Name(frogs::Language language) { return std::string(frogs::CodeOf(language)); }

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gettext_agrees CATALOGUES\n");
        return 2;
    }
    bindtextdomain("probe", argv[1]);
    bind_textdomain_codeset("probe", "UTF-8");
    const std::string junk(300, '#');
    const Row rows[] = {
        {"", "", "", "en_GB.UTF-8"},
        {"", "", "", "en_AU.UTF-8"}, // a territory without a catalogue of its own
        {"", "", "", "nl_BE.UTF-8"},
        {"", "", "", "fr_BE.UTF-8"},
        {"", "", "", "de_AT.UTF-8"},
        {"", "", "", "C"},
        {"", "", "", "C.UTF-8"},
        {"", "", "", "POSIX"},
        {"", "", "", ""},
        {"", "", "", junk.c_str()},
        {"", "en_US.UTF-8", "nl_NL.UTF-8", "nl_NL.UTF-8"},
        {"", "", "en_US.UTF-8", "nl_NL.UTF-8"},
        {"", "nl_NL.UTF-8", "en_US.UTF-8", "en_US.UTF-8"},
        {"", "C", "", "en_US.UTF-8"},
        {"en", "", "", "C.UTF-8"},
        {"en", "", "", "C"},
        {"en", "", "", ""},
        {"C:en", "", "", "en_US.UTF-8"},
        {"POSIX:en", "", "", "nl_NL.UTF-8"},
        {"de:en", "", "", "de_DE.UTF-8"},
        {"fr:de", "", "", "en_US.UTF-8"},
        {"fr_BE:en_AU", "", "", "de_AT.UTF-8"},
        {"nl:en", "", "", "en_US.UTF-8"},
        {"::en", "", "", "nl_NL.UTF-8"},
        {junk.c_str(), "", "", "en_US.UTF-8"},
    };
    int disagreements = 0;
    for (const Row& row : rows) {
        Set("LANGUAGE", row.language);
        Set("LC_ALL", row.lcAll);
        Set("LC_MESSAGES", row.lcMessages);
        Set("LANG", row.lang);
        std::setlocale(LC_ALL, "");
        const char* locale = std::setlocale(LC_MESSAGES, nullptr);
        const frogs::Language gettexts = frogs::LanguageOfCode(dgettext("probe", "taal"));
        const frogs::Language ours = frogs::LanguageOfLocale(row.language, locale ? locale : "C");
        const frogs::Language fromVariables =
            frogs::LanguageOfEnvironment(row.language, row.lcAll, row.lcMessages, row.lang);
        const bool agree = ours == gettexts && fromVariables == gettexts;
        std::printf("%s LANGUAGE=%.20s LC_ALL=%s LC_MESSAGES=%s LANG=%.20s: gettext %s, the program %s (from the variables %s)\n",
                    agree ? "ok:  " : "FAIL:", row.language, row.lcAll, row.lcMessages, row.lang,
                    Name(gettexts).c_str(), Name(ours).c_str(), Name(fromVariables).c_str());
        disagreements += !agree;
    }
    return disagreements == 0 ? 0 : 1;
}
