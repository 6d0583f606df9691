// The catalogues: how a .po file is read, how a text finds its translation
// and its plural form, and the game played in English.
#include "Catalogue.h"
#include "PluralRule.h"

#include <gtest/gtest.h>

#include <string>

#include "Catalogues.h"
#include "Game.h"
#include "Help.h"
#include "Layout.h"

namespace frogs {
namespace {

constexpr std::string_view kSmallPo = R"po(# A translator's comment.
msgid ""
msgstr ""
"Language: en\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

#. TRANSLATORS: a note for the translator.
#: game/Game.cpp
msgid "geen oplossing"
msgstr "no solution"

msgid "een lange "
"tekst"
msgstr "a long "
"text with \"quotes\"\tand a tab\n"

#, c-format
msgid "%d sprong"
msgid_plural "%d sprongen"
msgstr[0] "%d jump"
msgstr[1] "%d jumps"

#, fuzzy
msgid "bijna"
msgstr "nearly"

msgid "leeg"
msgstr ""

msgctxt "knop"
msgid "terug"
msgstr "back"

#~ msgid "oud"
#~ msgstr "old"
)po";

TEST(Catalogue, ReadsWhatAPoFileHoldsAndLeavesOutWhatGettextLeavesOut)
{
    const auto catalogue = ReadCatalogue(kSmallPo);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->pluralForms, 2);
    const auto forms = [&](std::string_view id) {
        const std::vector<std::string>* found = catalogue->find(id);
        return found ? *found : std::vector<std::string>{};
    };
    EXPECT_EQ(forms("geen oplossing"), std::vector<std::string>{"no solution"});
    EXPECT_EQ(forms("een lange tekst"), std::vector<std::string>{"a long text with \"quotes\"\tand a tab\n"});
    EXPECT_EQ(forms("%d sprong"), (std::vector<std::string>{"%d jump", "%d jumps"}));
    EXPECT_EQ(forms(std::string("knop\x04terug")), std::vector<std::string>{"back"});
    EXPECT_TRUE(forms("terug").empty()) << "a message with a context is found with it";
    EXPECT_TRUE(forms("bijna").empty()) << "fuzzy";
    EXPECT_TRUE(forms("leeg").empty()) << "untranslated";
    EXPECT_TRUE(forms("oud").empty()) << "obsolete";
    EXPECT_EQ(catalogue->messages.size(), 4u);
}

TEST(Catalogue, RefusesAFileThatIsNotWellFormed)
{
    const std::string_view header = "msgid \"\"\nmsgstr \"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    const char* const bad[] = {
        "msgid \"open\nmsgstr \"x\"\n",                     // a string without its end
        "msgstr \"x\"\n",                                   // a translation of nothing
        "msgid \"a\"\nmsgid \"b\"\nmsgstr \"x\"\n",         // two ids
        "msgid \"a\"\n",                                    // no translation
        "msgid \"a\"\nmsgstr \"x\\q\"\n",                   // an escape gettext does not know
        "msgid \"a\"\nmsgstr \"x\" \"y\"\n",                // a quote inside the string
        "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr \"x\"\n",  // a plural without its forms
        "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[1] \"x\"\n", // forms out of order
        "msgid \"a\"\nmsgid_plural \"b\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\nmsgstr[2] \"z\"\n", // more than nplurals
        "msgid \"a\"\nmsgstr[0] \"x\"\n",                   // a form without a plural
        "msgfoo \"a\"\n",
    };
    for (const char* body : bad)
        EXPECT_FALSE(ReadCatalogue(std::string(header) + body)) << body;
    for (const char* rule : {"nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "plural=(n != 1);",
                             "nplurals=2; plural=x;", "nplurals=0; plural=0;", "nplurals=2; plural=n !! 1;"})
        EXPECT_FALSE(ReadCatalogue("msgid \"\"\nmsgstr \"Plural-Forms: " + std::string(rule) + "\\n\"\n"))
            << "a plural rule msgfmt refuses: " << rule;
    EXPECT_FALSE(ReadCatalogue("\"x\"\n")) << "a string that continues nothing";
    EXPECT_TRUE(ReadCatalogue("msgid \"\"\nmsgstr \"Plural-Forms: nplurals=1; plural=0;\\n\"\n"));
    EXPECT_TRUE(ReadCatalogue(""));
}

// Every catalogue po/LINGUAS names is built in, under its code, and reads
// whole; Dutch has none.
TEST(Catalogue, EveryBuiltInCatalogueIsWellFormed)
{
    ASSERT_GT(std::size(kCatalogues), 0u);
    for (const BuiltInCatalogue& built : kCatalogues) {
        const auto read = ReadCatalogue(built.po);
        ASSERT_TRUE(read) << built.code;
        EXPECT_FALSE(read->messages.empty()) << built.code;
        const Language language = LanguageOfCode(built.code);
        EXPECT_EQ(CodeOf(language), built.code);
        EXPECT_EQ(CatalogueOf(language).messages.size(), read->messages.size()) << built.code;
    }
    EXPECT_TRUE(CatalogueOf(Language::Dutch).messages.empty());
}

TEST(Catalogue, ATextFindsItsTranslationAndItsPluralForm)
{
    EXPECT_EQ(Tr(LanguageOfCode("en"), "geen oplossing"), "no solution");
    EXPECT_EQ(Tr(Language::Dutch, "geen oplossing"), "geen oplossing");
    EXPECT_EQ(Tr(LanguageOfCode("en"), "iets wat niemand vertaalde"), "iets wat niemand vertaalde");
    const struct {
        long n;
        std::string_view dutch, english;
    } plurals[] = {{0, "%d sprongen", "%d jumps"}, {1, "%d sprong", "%d jump"}, {2, "%d sprongen", "%d jumps"}, {11, "%d sprongen", "%d jumps"}};
    for (const auto& c : plurals) {
        EXPECT_EQ(TrN(Language::Dutch, "%d sprong", "%d sprongen", c.n), c.dutch) << c.n;
        EXPECT_EQ(TrN(LanguageOfCode("en"), "%d sprong", "%d sprongen", c.n), c.english) << c.n;
    }
    EXPECT_EQ(TrN(LanguageOfCode("en"), "%d kikker", "%d kikkers", 2), "%d kikkers") << "untranslated: the Dutch form";
}

// One Dutch word in two senses: "sprong" after any move is a move, in the
// record a jump; each sense is found by its context alone.
TEST(Catalogue, ATextWithAContextIsFoundByIt)
{
    EXPECT_EQ(TrC(LanguageOfCode("en"), "na een zet", "sprong %d"), "move %d");
    EXPECT_EQ(TrC(LanguageOfCode("en"), "in het verloop", "sprong"), "jump");
    EXPECT_EQ(TrC(LanguageOfCode("en"), "in het verloop", "schuif"), "slide");
    EXPECT_EQ(TrC(Language::Dutch, "in het verloop", "sprong"), "sprong");
    EXPECT_EQ(Tr(LanguageOfCode("en"), "sprong %d"), "sprong %d") << "without its context: not this message";
    EXPECT_EQ(TrC(LanguageOfCode("en"), "na een zet", "sprong"), "sprong") << "another context: not this message";
}

// A language with one form for every number (nplurals=1) takes it for 1 and
// for any other number; a message translated without a plural is no plural.
TEST(Catalogue, APluralRuleChoosesTheFormOfItsCatalogue)
{
    const auto one = ReadCatalogue(R"po(msgid ""
msgstr "Plural-Forms: nplurals=1; plural=0;\n"

msgid "%d sprong"
msgid_plural "%d sprongen"
msgstr[0] "%d hop"

msgid "geen oplossing"
msgstr "rien"
)po");
    ASSERT_TRUE(one);
    for (const long n : {0L, 1L, 2L, 11L})
        EXPECT_EQ(one->plural("%d sprong", n), "%d hop") << n;
    EXPECT_EQ(one->plural("geen oplossing", 2), std::nullopt);
    EXPECT_EQ(one->plural("%d schuif", 2), std::nullopt) << "untranslated";

    const auto two = ReadCatalogue(kSmallPo);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->plural("%d sprong", 1), "%d jump");
    EXPECT_EQ(two->plural("%d sprong", 0), "%d jumps");
}

// Plural rules as gettext evaluates them: each language's rule, as its
// catalogues write it, and the form it gives some numbers.
TEST(PluralRule, EvaluatesEachLanguagesRuleAsGettextDoes)
{
    const struct {
        const char* language;
        const char* rule;
        std::vector<std::pair<unsigned long, unsigned long>> forms; // n, form
    } cases[] = {
        {"English", "(n != 1)", {{0, 1}, {1, 0}, {2, 1}, {11, 1}}},
        {"French", "(n > 1)", {{0, 0}, {1, 0}, {2, 1}, {100, 1}}},
        {"Japanese", "0", {{0, 0}, {1, 0}, {7, 0}}},
        {"Polish", "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
         {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {22, 1}, {25, 2}, {112, 2}, {122, 1}}},
        {"Russian", "(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)",
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {0, 2}}},
        {"Czech", "(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2", {{1, 0}, {3, 1}, {5, 2}}},
        {"Arabic", "n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5",
         {{0, 0}, {1, 1}, {2, 2}, {5, 3}, {11, 4}, {100, 5}, {102, 5}, {103, 3}}},
        {"Irish", "n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4", {{1, 0}, {2, 1}, {5, 2}, {8, 3}, {20, 4}}},
        {"arithmetic", "!(n - 1) + 2 * (n / 3) - (n / 0)", {{1, 1}, {3, 2}, {7, 4}}},
    };
    for (const auto& c : cases) {
        const std::optional<PluralRule> rule = PluralRule::Parse(c.rule);
        ASSERT_TRUE(rule) << c.language;
        for (const auto& [n, form] : c.forms)
            EXPECT_EQ((*rule)(n), form) << c.language << ", n = " << n;
    }
    for (const char* bad : {"", "n +", "(n", "n)", "n ? 1", "n ? 1 : ", "m", "n = 1", "n & 1", "1 2"})
        EXPECT_FALSE(PluralRule::Parse(bad)) << bad;
}

// A catalogue of three forms, as a Polish one is, picks the form its rule gives.
TEST(Catalogue, ACatalogueOfThreeFormsPicksEachByItsRule)
{
    const auto polish = ReadCatalogue(R"po(msgid ""
msgstr "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "%d sprong"
msgid_plural "%d sprongen"
msgstr[0] "%d skok"
msgstr[1] "%d skoki"
msgstr[2] "%d skoków"
)po");
    ASSERT_TRUE(polish);
    EXPECT_EQ(polish->pluralForms, 3);
    for (const auto& [n, form] : {std::pair{1L, "%d skok"}, {3L, "%d skoki"}, {5L, "%d skoków"}, {22L, "%d skoki"}, {0L, "%d skoków"}})
        EXPECT_EQ(polish->plural("%d sprong", n), form) << n;
}

TEST(Catalogue, FillPutsTheValuesInTheirPlaces)
{
    EXPECT_EQ(Fill("cel %d: %s, kan schuiven", {"3", "X"}), "cel 3: X, kan schuiven");
    EXPECT_EQ(Fill("sprong %d", 12), "sprong 12");
    EXPECT_EQ(Fill("100%% en %d", 5), "100% en 5");
    EXPECT_EQ(Fill("%d en %d", 5), "5 en %d") << "a place without its value stays";
    EXPECT_EQ(Fill("%x aan het eind %", {"1"}), "%x aan het eind %");
    // A translation that puts them in another order names them.
    EXPECT_EQ(Fill("%2$s und %1$s", {"--version", "--help"}), "--help und --version");
    EXPECT_EQ(Fill("case %1$d : %1$d", {"3"}), "case 3 : 3");
    EXPECT_EQ(Fill("%3$s", {"a", "b"}), "%3$s") << "a value it does not have";
}

// The game in English: what it says and writes, from the catalogue.
TEST(Catalogue, TheGameSpeaksEnglish)
{
    Game game(LanguageOfCode("en"));
    EXPECT_EQ(game.caption(), "undo");
    EXPECT_EQ(game.spokenRow(), "X X X empty Y Y Y");
    EXPECT_EQ(game.cellReport(4), "cell 4: empty");
    EXPECT_EQ(game.cellReport(3), "cell 3: X, can slide");
    EXPECT_EQ(game.cellReport(1), "cell 1: X, cannot move");
    EXPECT_EQ(game.recordText().text, "log: no moves yet (the fewest is 15)");
    game.ToggleValues();
    EXPECT_EQ(game.cellReport(3), "cell 3: X, can slide, towards a solution");
    EXPECT_EQ(game.cellReport(5), "cell 5: Y, can slide, towards a solution");
    for (int i = 0; i < 3; ++i)
        game.CursorRight();
    EXPECT_EQ(*game.CursorActivate().message, "move 1");
    EXPECT_EQ(game.cellReport(2), "cell 2: X, can slide, dead end");
    EXPECT_EQ(game.cellReport(5), "cell 5: Y, can jump, towards a solution");
    EXPECT_EQ(game.record(), "log: X slide. 1 slide and 0 jumps, 1 move (the fewest is 15)");
    game.CursorLeft();
    game.CursorActivate();
    EXPECT_EQ(game.record(), "log: X slide; no solution from move 2 on: X slide. 2 slides and 0 jumps, 2 moves (the fewest is 15)");
    game.Undo();
    EXPECT_EQ(*game.Undo().message, "start position reached");
    game.ChooseMode(Mode::Analyse);
    EXPECT_EQ(game.caption(), "go");
    EXPECT_EQ(*game.Action().message, "solution in 15 moves");
    EXPECT_EQ(game.record(), "log: Y slide; X jump, slide; Y 2 jumps, slide; X 3 jumps; Y slide, 2 jumps; X slide, jump; Y slide. "
                             "6 slides and 9 jumps; solved in 15 moves, the fewest");
    game.ChooseMode(Mode::Replay);
    EXPECT_EQ(game.caption(), "step");
    EXPECT_EQ(*game.Action().message, "move 1");
    EXPECT_EQ(*game.Tip().message, "hint: cell 3");
    EXPECT_EQ(message::Solution(1, LanguageOfCode("en")), "solution in 1 move");
    EXPECT_EQ(message::Solution(1), "oplossing in 1 zetten") << "the Dutch as it always was";
}

// Every text of the form, the help and the About box that differs between
// the two languages reads in English; the help still parts into its rows.
TEST(Catalogue, TheFormAndTheHelpHaveEnglish)
{
    // A text the catalogue translates comes back as another string, even
    // where both languages write it alike ("replay").
    for (const Control& c : layout::kControls) {
        if (!c.caption.empty() && c.caption != "3") {
            EXPECT_NE(Tr(LanguageOfCode("en"), c.caption).data(), c.caption.data()) << c.name << ": no English";
        }
        if (!c.accessibleName.empty()) {
            EXPECT_NE(Tr(LanguageOfCode("en"), c.accessibleName), c.accessibleName) << c.name;
        }
    }
    EXPECT_EQ(layout::ToolTip(LanguageOfCode("en"), layout::Named("playBtn")), "play (Alt+P)");
    const std::vector<HelpPart> parts = HelpParts(DesktopHelpHtml(LanguageOfCode("en")));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].heading, "The frog-jump puzzle");
    EXPECT_EQ(parts[1].heading, "Buttons");
    EXPECT_EQ(parts[2].heading, "Keys");
    ASSERT_EQ(parts[2].rows.size(), HelpParts(DesktopHelpHtml(Language::Dutch))[2].rows.size());
    EXPECT_EQ(parts[2].rows.back(), (std::pair<std::string, std::string>{"Right mouse button beside the board, or the menu key",
                                                                           "move values, hint and log"}));
    EXPECT_NE(AboutHtml(LanguageOfCode("en")).find("Licence: MIT"), std::string::npos);
}

} // namespace
} // namespace frogs
