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

TEST(AboutHtml, NamesTheVersionAndTheLicence)
{
    EXPECT_EQ(PlainText(AboutHtml()), std::string("plompwissel ") + kVersion + "\n\n" + kAboutSummary + "\n\n" +
                                          kCopyright + "\n" + kLicence);
}

} // namespace frogs
