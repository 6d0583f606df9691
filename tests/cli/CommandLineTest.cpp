// The command line's text as a message box shows it, when there is no
// console to write it to.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cli {
namespace {

TEST(ForABox, JoinsTheConsolesLinesAgainAndGivesEachOptionALineOfItsOwn)
{
    const std::string help = AnswerCommandLine({"--help"}, frogs::LanguageOfCode("en")).out;
    EXPECT_EQ(ForABox(help),
              "Usage: plompwissel [OPTION]\n"
              "The frog-jump puzzle: a row of 2N+1 cells, N X-frogs on the left, N Y-frogs on the right and one empty "
              "cell between them. Play it, let a backtracking search solve it, and replay the moves step by step. "
              "Without an option it opens its window.\n"
              "\n"
              "-h, --help: show this help and exit\n"
              "--version: show the version and exit\n"
              "\n"
              "In the window, F1 shows the rules and the keys.\n");
    EXPECT_EQ(ForABox(AnswerCommandLine({"-h"}, frogs::Language::Dutch).out),
              "Gebruik: plompwissel [OPTIE]\n"
              "Het kikkerspel: een rij van 2N+1 vakjes, N X-kikkers links, N Y-kikkers rechts en één leeg vakje ertussen. "
              "Speel het, laat het oplossen door een zoektocht die terugkeert waar hij vastloopt, en speel de zetten stap "
              "voor stap na. Zonder optie opent het zijn venster.\n"
              "\n"
              "-h, --help: deze hulp tonen en stoppen\n"
              "--version: de versie tonen en stoppen\n"
              "\n"
              "In het venster toont F1 de regels en de toetsen.\n");
}

// --help's lines fit a console of 80 columns, in every language (a
// character of UTF-8 counted once).
TEST(AnswerCommandLine, TheHelpFitsEightyColumns)
{
    for (const frogs::Language language : {frogs::Language::Dutch, frogs::LanguageOfCode("en")}) {
        const std::string help = AnswerCommandLine({"--help"}, language).out;
        std::size_t start = 0;
        for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = help.substr(start, end - start);
            const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
            EXPECT_LE(columns, 80) << line;
        }
    }
}

// What each command line answers: its exit status, and the start of what
// it writes to standard output or standard error; /? only on Windows.
TEST(AnswerCommandLine, AnswersEachOptionAloneAndRefusesTwoThatDoNotGoTogether)
{
    using frogs::Language;
    using frogs::LanguageOfCode;
    const struct {
        std::vector<std::string> args;
        Switches switches;
        Language language;
        int status;
        const char* out; // the start of standard output
        const char* err; // standard error
    } cases[] = {
        {{}, Switches::Gnu, LanguageOfCode("en"), -1, "", ""},
        {{"--help"}, Switches::Gnu, LanguageOfCode("en"), 0, "Usage: plompwissel", ""},
        {{"-h", "--help"}, Switches::Gnu, LanguageOfCode("en"), 0, "Usage: plompwissel", ""},
        {{"--version", "--version"}, Switches::Gnu, LanguageOfCode("en"), 0, "plompwissel ", ""},
        {{"/?"}, Switches::Windows, Language::Dutch, 0, "Gebruik: plompwissel", ""},
        {{"/?", "-h"}, Switches::Windows, LanguageOfCode("en"), 0, "Usage: plompwissel", ""},
        {{"/?"}, Switches::Gnu, LanguageOfCode("en"), 2, "", "plompwissel: unknown argument '/?'; try 'plompwissel --help'\n"},
        {{"--version", "--help"}, Switches::Gnu, LanguageOfCode("en"), 2, "",
         "plompwissel: '--version' and '--help' do not go together; try 'plompwissel --help'\n"},
        {{"/?", "--version"}, Switches::Windows, Language::Dutch, 2, "",
         "plompwissel: '/?' en '--version' gaan niet samen; probeer 'plompwissel --help'\n"},
        {{"--help", "extra"}, Switches::Gnu, LanguageOfCode("en"), 2, "", "plompwissel: unknown argument 'extra'; try 'plompwissel --help'\n"},
        {{"--help", "--version", "extra"}, Switches::Gnu, LanguageOfCode("en"), 2, "",
         "plompwissel: '--help' and '--version' do not go together; try 'plompwissel --help'\n"},
        {{"-x", "--help"}, Switches::Gnu, LanguageOfCode("en"), 2, "", "plompwissel: unknown argument '-x'; try 'plompwissel --help'\n"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        const Answer answer = AnswerCommandLine(c.args, c.language, c.switches);
        EXPECT_EQ(answer.status, c.status) << line;
        EXPECT_TRUE(answer.out.starts_with(c.out)) << line << ": " << answer.out;
        EXPECT_EQ(answer.out.empty(), std::string_view(c.out).empty()) << line;
        EXPECT_EQ(answer.err, c.err) << line;
    }
}

// The version text has three short lines with no blank line between them, so a join that went by
// blank lines alone would run them together. Empty text stays empty.
TEST(ForABox, LeavesShortLinesAsTheyAre)
{
    const struct {
        const char* text;
        const char* box;
    } cases[] = {
        {"plompwissel: unknown argument '-x'; try 'plompwissel --help'\n",
         "plompwissel: unknown argument '-x'; try 'plompwissel --help'\n"},
        {"plompwissel 1.0.0\nCopyright 2026 the plompwissel authors\nLicence: MIT\n",
         "plompwissel 1.0.0\nCopyright 2026 the plompwissel authors\nLicence: MIT\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForABox(c.text), c.box) << c.text;
}

} // namespace
} // namespace cli
