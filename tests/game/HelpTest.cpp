// The help and the About box as a face without rich text shows them.
#include "Help.h"
#include "Layout.h"
#include "ThroughCatalogue.h"
#include "Version.h"

#include <gtest/gtest.h>

namespace frogs {

TEST(PlainText, ALineForEachBreakAndAnEmptyLineBetweenParagraphs)
{
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p><b>go</b>: zoekt</p>", "go: zoekt"},
        {"<p>een<br>twee</p><p>drie</p>", "een\ntwee\n\ndrie"},
        {"<p>een</p>\n<p>twee</p>", "een\n\n\ntwee"}, // the text between the tags stays
        {"", ""},
        {"<p>open", "open"},
        {"x <b", "x "}, // a tag cut off ends the text
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainText(c.html), c.text) << c.html;
}

// The keys and the range the help names are the form's: each Alt key of the
// layout table and of the teaching controls, each Ctrl key as the
// language's keyboards name it, in every language, and N's least and most.
TEST(HelpHtml, NamesTheTablesKeysAndTheRangeOfN)
{
    for (const Language language : Languages()) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        const std::string help = PlainText(DesktopHelpHtml(language));
        for (const layout::CtrlKey& key : layout::kCtrlKeys) {
            const std::string name = layout::CtrlKeyName(language, key.command);
            EXPECT_TRUE(name.ends_with(std::string("+") + key.letter)) << name;
            EXPECT_NE(help.find("\n" + name + ": "), std::string::npos) << name << " in\n" << help;
        }
        std::string modes;
        for (const Control& c : layout::kControls)
            if (c.altKey != 0)
                modes += std::string(modes.empty() ? "" : ", ") + "Alt+" + c.altKey;
        EXPECT_NE(help.find("\n" + modes + ": "), std::string::npos) << help;
        for (const layout::TeachingControl& c : layout::kTeaching)
            EXPECT_NE(help.find("\nAlt+" + std::string(1, c.altKey) + ": "), std::string::npos) << c.name;
        // Unequal counts' switch after them, on every face: the page has it too.
        const std::string unequal = "\nAlt+N: ";
        EXPECT_NE(PlainText(HelpHtml(language)).find(unequal), std::string::npos) << help;
        EXPECT_GT(help.find(unequal), help.find("\nAlt+L: "));
        // N's range, as the language's catalogue words it.
        const std::string range = PlainText(scenario::ThroughCatalogue(
            language, "<b>clear</b>: de beginstand. De pijltjes naast het getal kiezen N, van 1 tot 10."));
        EXPECT_NE(help.find(range), std::string::npos) << range;
    }
}

TEST(CtrlKeyName, IsTheLanguagesName)
{
    EXPECT_EQ(layout::CtrlKeyName(Language::Dutch, Command::Undo), "Ctrl+Z");
    EXPECT_EQ(layout::CtrlKeyName(LanguageOfCode("de"), Command::Quit), "Strg+Q");
    EXPECT_EQ(layout::CtrlKeyName(Language::Dutch, Command::Tip), "") << "no Ctrl key";
}

TEST(DesktopHelpHtml, EndsTheListOfKeysWithTheDesktopsOwn)
{
    // One paragraph of keys, with no empty line before the desktop's: it ends the help.
    const std::string text = PlainText(DesktopHelpHtml(Language::Dutch));
    const std::string keys = text.substr(text.rfind("\n\n") + 2);
    EXPECT_EQ(keys.substr(0, keys.find('\n')), "Toetsen");
    EXPECT_NE(keys.find("F1: deze hulp\nCtrl+Q: stoppen\nRechtermuisknop"), std::string::npos) << keys;
    EXPECT_EQ(keys.substr(keys.rfind('\n') + 1), "Rechtermuisknop naast het bord, of de menutoets: zetwaarden, tip en verloop");
}

// The page's help tells a finger's ways before the keys, in an element a
// mouse's page hides: the buttons under the form by their captions, how the
// help closes, and the help's own paragraphs whole around it.
TEST(PageHelpHtml, PutsWhatAFingerDoesBeforeTheKeys)
{
    for (const Language language : Languages()) {
        SCOPED_TRACE(std::string(CodeOf(language)));
        const std::string page = PageHelpHtml(language, "touch-only"), help = HelpHtml(language);
        const std::size_t touch = page.find("<div class=\"touch-only\"><p>"), end = page.find("</div>", touch);
        ASSERT_NE(touch, std::string::npos) << page;
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(page.substr(0, touch) + page.substr(end + 6), help);
        EXPECT_EQ(page.substr(end + 6, 6), "<p><b>") << "the keys come after it";
        EXPECT_EQ(PlainText(page.substr(end + 6)).find(std::string(Tr(language, "Toetsen"))), 0u);
        const std::string finger = PlainText(page.substr(touch, end - touch));
        for (const layout::TeachingControl& c : layout::kTeaching)
            EXPECT_NE(finger.find("\n" + std::string(Tr(language, c.caption)) + ": "), std::string::npos) << finger;
        EXPECT_NE(finger.find("\n" + std::string(Tr(language, layout::kUnequalSwitch.caption)) + ": "), std::string::npos) << finger;
        EXPECT_NE(finger.find(std::string(Tr(language, kCloseCaption))), std::string::npos) << finger;
        EXPECT_EQ(finger.find("Alt+"), std::string::npos) << finger;
    }
}

TEST(AboutHtml, NamesTheVersionAndTheLicence)
{
    EXPECT_EQ(PlainText(AboutHtml(Language::Dutch)), std::string("plompwissel ") + kVersion + "\n\n" + kAboutSummary + "\n\n" +
                                          kCopyright + "\n" + kLicence);
}

// The desktop's help in parts: the game, the buttons and the keys, each
// with its heading; the buttons and the keys as rows of two columns, every
// row whole, the desktop's keys at the end and nothing stray.
TEST(HelpParts, HaveHeadingsAndTheKeysAsRows)
{
    const std::vector<HelpPart> parts = HelpParts(DesktopHelpHtml(Language::Dutch));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].heading, "Het kikkerspel");
    ASSERT_EQ(parts[0].lines.size(), 1u);
    EXPECT_TRUE(parts[0].lines[0].starts_with("Een rij van 2N+1 vakjes")) << parts[0].lines[0];
    EXPECT_TRUE(parts[0].rows.empty());
    EXPECT_EQ(parts[1].heading, "Knoppen");
    ASSERT_EQ(parts[1].rows.size(), 4u);
    EXPECT_EQ(parts[1].rows[0].first, "probeer");
    EXPECT_EQ(parts[2].heading, "Toetsen");
    ASSERT_GE(parts[2].rows.size(), 3u);
    EXPECT_EQ(parts[2].rows.front(), (std::pair<std::string, std::string>{"Tab", "naar het volgende onderdeel"}));
    EXPECT_EQ(parts[2].rows.back().first, "Rechtermuisknop naast het bord, of de menutoets");
    for (const HelpPart& part : parts)
        for (const auto& [name, text] : part.rows)
            EXPECT_TRUE(!name.empty() && !text.empty() && name.find('<') == std::string::npos) << name << ": " << text;
    // A paragraph with no heading, and one whose lines are not all rows.
    const std::vector<HelpPart> plain = HelpParts("<p>een<br>b: twee</p><p><b>Kop</b><br>a: b<br>c: d</p>");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].heading, "");
    EXPECT_EQ(plain[0].lines, (std::vector<std::string>{"een", "b: twee"}));
    EXPECT_EQ(plain[1].rows.size(), 2u);
}

} // namespace frogs
