// The help every front end shows (F1, or the page's help button), as a
// small piece of HTML that Qt's rich text and a browser both read, and as
// plain text; and the About box's texts. No Qt here.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Catalogue.h"

namespace frogs {

inline constexpr const char* kHelpTitle = N_("plompwissel: hulp");

// The help in the language: what the puzzle is, the buttons, and the keys,
// each Alt key and the range of N as the layout table and the puzzle have
// them. Each sentence and each line is a message of its own.
std::string HelpHtml(Language language);

// What a finger does on a touch screen: taps on the frogs and the
// controls, the buttons under the form, how the help closes, and that a
// phone held upright gives many frogs narrow cells.
std::string TouchHelpHtml(Language language);

// The help the page shows: the one above with, before its list of keys,
// what a finger does, in an element of the class that a touch screen shows
// and a mouse's page does not.
std::string PageHelpHtml(Language language, std::string_view touchClass);

// The help a desktop window shows: the page's, with what only a desktop
// window has at the end of its list of keys: the switch for unequal
// counts, a key to quit, and a menu under the right mouse button (the page
// has buttons under the form instead).
std::string DesktopHelpHtml(Language language);

// The HTML above as plain text: a line for each <br>, an empty line between
// paragraphs, no tags.
std::string PlainText(std::string_view html);

// The help in parts, for a face that lays it out itself: a part for each
// paragraph, with its heading (the bold words it opens with, before a
// break or ending in a full stop, which is dropped) and its lines; where
// there are several and every one names something and says what it does
// ("F1: deze hulp"), the lines as rows of the name and the rest, to stand in
// two columns.
struct HelpPart {
    std::string heading;
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, std::string>> rows; // instead of lines
};
std::vector<HelpPart> HelpParts(std::string_view html);

// The dialogs' buttons, and the About box.
inline constexpr const char* kCloseCaption = N_("Sluiten");
inline constexpr const char* kAboutTitle = N_("Over plompwissel");
inline constexpr const char* kAboutSummary =
    N_("Het kikkerspel: speel het, laat het oplossen en speel de oplossing stap voor stap na.");
inline constexpr const char* kCopyright = "Copyright 2026 the plompwissel authors";
inline constexpr const char* kLicence = N_("Licentie: MIT");

// The About box's text in the language: the program and its version, what
// it is, and its copyright (a legal notice, the same in every language) and
// licence.
std::string AboutHtml(Language language);

} // namespace frogs
