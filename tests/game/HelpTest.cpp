// The help and the About box as a face without rich text shows them.
#include "Help.h"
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

TEST(DesktopHelpHtml, EndsTheListOfKeysWithTheDesktopsOwn)
{
    // One paragraph of keys, with no empty line before the desktop's: it ends the help.
    const std::string text = PlainText(DesktopHelpHtml());
    const std::string keys = text.substr(text.rfind("\n\n") + 2);
    EXPECT_EQ(keys.substr(0, keys.find('\n')), "Toetsen");
    EXPECT_NE(keys.find("F1: deze hulp\nCtrl+Q: stoppen\nRechtermuisknop"), std::string::npos) << keys;
    EXPECT_EQ(keys.substr(keys.rfind('\n') + 1), "Rechtermuisknop naast het bord, of de menutoets: zetwaarden, tip en verloop");
}

TEST(AboutHtml, NamesTheVersionAndTheLicence)
{
    EXPECT_EQ(PlainText(AboutHtml()), std::string("plompwissel ") + kVersion + "\n\n" + kAboutSummary + "\n\n" +
                                          kCopyright + "\n" + kLicence);
}

} // namespace frogs
