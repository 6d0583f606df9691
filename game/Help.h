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

inline constexpr const char* kHelpHtml =
    N_("<p><b>Het kikkerspel.</b> Een rij van 2N+1 vakjes: N X-kikkers links, N Y-kikkers rechts en "
    "één leeg vakje ertussen. X-kikkers gaan alleen naar rechts, Y-kikkers alleen naar links: naar "
    "het lege vakje ernaast, of over één kikker heen naar het lege vakje daarachter. Het spel is "
    "opgelost als de twee groepen van kant gewisseld zijn.</p>"
    "<p><b>Knoppen</b><br>"
    "<b>probeer</b>: speel met de muis, de vinger of de toetsen; <b>terug</b> neemt zetten terug.<br>"
    "<b>analyse</b>: <b>go</b> zoekt een oplossing vanaf het bord; nog eens <b>go</b> zoekt de volgende.<br>"
    "<b>replay</b>: het bord gaat naar de beginstand en <b>step</b> speelt de zetten één voor één.<br>"
    "<b>clear</b>: de beginstand. De pijltjes naast het getal kiezen N, van 1 tot 10.</p>"
    "<p><b>Toetsen</b><br>"
    "Tab: naar het volgende onderdeel<br>"
    "Pijl omhoog en omlaag: meer of minder kikkers<br>"
    "Spatie of Enter: de knop indrukken<br>"
    "Links en rechts op het bord: de cursor; Spatie of Enter: die kikker schuift of springt<br>"
    "Alt+P, Alt+A, Alt+R, Alt+C: probeer, analyse, replay, clear<br>"
    "Alt+W: zetwaarden aan of uit: een hele groene streep onder een kikker wiens sprong naar een "
    "oplossing leidt, een onderbroken rode onder een die doodloopt<br>"
    "Alt+I: tip, de volgende zet naar een oplossing<br>"
    "Alt+L: het verloop, de zetten van elke soort kikker op het bord en waar de oplossing verloren ging, onder het venster<br>"
    "Ctrl+Z: terug, in probeer<br>"
    "F1: deze hulp</p>");

// On a touch screen only: a phone held upright gives many frogs narrow cells.
inline constexpr const char* kHelpTouchHtml =
    N_("<p>Op een telefoon die rechtop staat, worden de vakjes bij veel kikkers smal: houd hem dwars voor "
    "grotere vakjes.</p>");

// What only a desktop window has: a key to quit, and a menu under the right
// mouse button (the page has buttons under the form instead), at the end of
// the list of keys.
inline constexpr const char* kDesktopKeysHtml =
    N_("Ctrl+Q: stoppen<br>"
    "Rechtermuisknop naast het bord, of de menutoets: zetwaarden, tip en verloop");

// The help a desktop window shows: the page's, with the desktop's keys in
// its list of keys, in the language.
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
