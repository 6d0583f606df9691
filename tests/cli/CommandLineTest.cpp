// The command line's text as a message box shows it, when there is no
// console to write it to.
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

TEST(ForABox, JoinsTheConsolesLinesAgainAndGivesEachOptionALineOfItsOwn)
{
    const std::string help = AnswerCommandLine({"--help"}, frogs::Language::English).out;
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
