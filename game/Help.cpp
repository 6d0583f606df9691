#include "Help.h"

#include <algorithm>

#include "Input.h"
#include "Layout.h"
#include "Version.h"

namespace frogs {

std::string PlainText(std::string_view html)
{
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] != '<') {
            text += html[i++];
            continue;
        }
        const std::size_t end = html.find('>', i);
        const std::string_view tag = html.substr(i, end - i + 1);
        text += tag == "<br>" ? "\n" : tag == "</p>" ? "\n\n" : "";
        // An unclosed tag swallows the rest of the text.
        i = end == std::string_view::npos ? html.size() : end + 1;
    }
    // With nothing but newlines, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of('\n') + 1); // nothing after the last paragraph
    return text;
}

std::vector<HelpPart> HelpParts(std::string_view html)
{
    std::vector<HelpPart> parts;
    for (std::size_t at = html.find("<p>"); at != std::string_view::npos; at = html.find("<p>", at)) {
        at += 3;
        const std::size_t end = std::min(html.find("</p>", at), html.size());
        std::string_view paragraph = html.substr(at, end - at);
        HelpPart part;
        if (paragraph.starts_with("<b>")) {
            const std::size_t close = paragraph.find("</b>");
            const std::string_view bold = paragraph.substr(3, close - 3), after = paragraph.substr(close + 4);
            if (after.starts_with("<br>")) {
                part.heading = bold;
                paragraph = after.substr(4);
            } else if (bold.ends_with('.')) {
                part.heading = bold.substr(0, bold.size() - 1);
                paragraph = after.substr(after.starts_with(' ') ? 1 : 0);
            }
        }
        // The <= gives an empty paragraph one empty line.
        for (std::size_t from = 0; from <= paragraph.size();) {
            const std::size_t br = std::min(paragraph.find("<br>", from), paragraph.size());
            part.lines.push_back(PlainText(paragraph.substr(from, br - from)));
            from = br + 4;
        }
        if (part.lines.size() > 1 && std::all_of(part.lines.begin(), part.lines.end(), [](const std::string& l) { return l.find(": ") != std::string::npos; })) {
            for (const std::string& line : part.lines) {
                // The first colon splits: "Alt+W: zetwaarden aan of uit: ..." gives the name
                // "Alt+W" and leaves the second colon in the rest.
                const std::size_t colon = line.find(": ");
                part.rows.emplace_back(line.substr(0, colon), line.substr(colon + 2));
            }
            part.lines.clear();
        }
        parts.push_back(std::move(part));
        at = end;
    }
    return parts;
}

namespace {

// What each teaching control does, in the help's list of keys.
struct TeachingHelp {
    Command command;
    const char* does;
};
constexpr TeachingHelp kTeachingHelp[] = {
    // TRANSLATORS: a line of the help's list of keys, after "Alt+W: ".
    {Command::ToggleValues, N_("zetwaarden aan of uit: een hele groene streep onder een kikker wiens sprong naar een "
                               "oplossing leidt, een onderbroken rode onder een die doodloopt")},
    // TRANSLATORS: a line of the help's list of keys, after "Alt+I: ".
    {Command::Tip, N_("tip, de volgende zet naar een oplossing")},
    // TRANSLATORS: a line of the help's list of keys, after "Alt+L: ".
    {Command::ToggleRecord, N_("het verloop, de zetten van elke soort kikker op het bord en waar de oplossing verloren "
                               "ging, onder het venster")},
    // TRANSLATORS: a line of the help's list of keys, after "Alt+N: ", and of what a finger does, after "ongelijk
    // aantal: ".
    {Command::ToggleUnequal, N_("ongelijk aantal aan of uit: naast het aantal X-kikkers een eigen aantal Y-kikkers, "
                                "of weer evenveel van elk")},
};

// What the help says the teaching controls do, with the switch of unequal
// counts last: each control with its line, in that order.
template <typename Line>
void ForEachTeachingLine(Line line)
{
    const auto withItsLine = [&](const layout::TeachingControl& control) {
        for (const TeachingHelp& help : kTeachingHelp)
            if (help.command == control.command)
                line(control, help.does);
    };
    for (const layout::TeachingControl& control : layout::kTeaching)
        withItsLine(control);
    withItsLine(layout::kUnequalSwitch);
}

} // namespace

std::string HelpHtml(Language language)
{
    const auto tr = [language](std::string_view dutch) { return std::string(Tr(language, dutch)); };
    std::string html = "<p><b>" +
                       // TRANSLATORS: the help's first words, its heading, before what the puzzle is.
                       tr(N_("Het kikkerspel.")) + "</b> " +
                       tr(N_("Een rij van 2N+1 vakjes: N X-kikkers links, N Y-kikkers rechts en één leeg vakje "
                             "ertussen. X-kikkers gaan alleen naar rechts, Y-kikkers alleen naar links: naar het lege "
                             "vakje ernaast, of over één kikker heen naar het lege vakje daarachter. Het spel is "
                             "opgelost als de twee groepen van kant gewisseld zijn.")) +
                       "</p>";

    // TRANSLATORS: the heading of the help's part on the buttons.
    html += "<p><b>" + tr(N_("Knoppen")) + "</b><br>";
    html += tr(N_("<b>probeer</b>: speel met de muis, de vinger of de toetsen; <b>terug</b> neemt zetten terug.")) +
            "<br>";
    html += tr(N_("<b>analyse</b>: <b>go</b> zoekt een oplossing vanaf het bord en neemt daarvoor de zetten terug "
                  "die nergens heen leiden; nog eens <b>go</b> zoekt de volgende.")) +
            "<br>";
    html += tr(N_("<b>replay</b>: het bord gaat naar de beginstand en <b>step</b> speelt de zetten één voor één.")) +
            "<br>";
    html += Fill(
                // TRANSLATORS: the least and the most frogs of each kind.
                tr(N_("<b>clear</b>: de beginstand. De pijltjes naast het getal kiezen N, van %d tot %d.")),
                {std::to_string(kMinFrogsPerKind), std::to_string(kMaxFrogsPerKind)}) +
            "</p>";

    // TRANSLATORS: the heading of the help's list of keys.
    html += "<p><b>" + tr(N_("Toetsen")) + "</b><br>";
    for (const char* line : {N_("Tab: naar het volgende onderdeel"), N_("Pijl omhoog en omlaag: meer of minder kikkers"),
                             N_("Spatie of Enter: de knop indrukken"),
                             N_("Links en rechts op het bord: de cursor; Spatie of Enter: die kikker schuift of "
                                "springt")})
        html += tr(line) + "<br>";
    // The form's own Alt keys, and what they press.
    std::string keys, pressed;
    for (const Control& control : layout::kControls) {
        if (control.altKey == 0)
            continue;
        if (!keys.empty()) {
            keys += ", ";
            pressed += ", ";
        }
        keys += layout::AltKeyName(control.altKey);
        pressed += tr(control.caption);
    }
    html += keys + ": " + pressed + "<br>";
    ForEachTeachingLine([&](const layout::TeachingControl& control, std::string_view does) {
        html += layout::AltKeyName(control.altKey) + ": " + tr(does) + "<br>";
    });
    // TRANSLATORS: %s is the key, Ctrl+Z.
    html += Fill(tr(N_("%s: terug, in probeer")), {layout::CtrlKeyName(language, Command::Undo)}) + "<br>";
    // TRANSLATORS: %s is the key, F1.
    html += Fill(tr(N_("%s: deze hulp")), {std::string(NameOf(Key::F1))}) + "</p>";
    return html;
}

std::string TouchHelpHtml(Language language)
{
    const auto tr = [language](std::string_view dutch) { return std::string(Tr(language, dutch)); };
    // TRANSLATORS: the heading of the help's part on playing by touch, on a phone or a tablet.
    std::string html = "<p><b>" + tr(N_("Met de vinger")) + "</b><br>" +
                       tr(N_("Tik op een kikker: hij schuift of springt. Tik op een knop om hem in te drukken; "
                             "houd een pijltje vast, dan telt het door.")) +
                       "<br>";
    // The buttons under the form, each with what it does.
    ForEachTeachingLine([&](const layout::TeachingControl& control, std::string_view does) {
        html += "<b>" + tr(control.caption) + "</b>: " + tr(does) + "<br>";
    });
    // TRANSLATORS: %s is the caption of the help's button that closes it.
    html += Fill(tr(N_("Tik naast de hulp of op <b>%s</b> om haar te sluiten.")), {tr(kCloseCaption)}) + "<br>" +
            tr(N_("Op een telefoon die rechtop staat, worden de vakjes bij veel kikkers smal: houd hem dwars voor "
                  "grotere vakjes.")) +
            "</p>";
    return html;
}

std::string PageHelpHtml(Language language, std::string_view touchClass)
{
    std::string html = HelpHtml(language);
    const std::size_t keys = html.rfind("<p>"); // the list of keys, the help's last paragraph
    return html.insert(keys, "<div class=\"" + std::string(touchClass) + "\">" + TouchHelpHtml(language) + "</div>");
}

std::string DesktopHelpHtml(Language language)
{
    std::string html = HelpHtml(language);
    const std::size_t end = html.rfind("</p>"); // of the list of keys, the help's last paragraph
    // TRANSLATORS: %s is the key, Ctrl+Q.
    const std::string keys = Fill(std::string(Tr(language, N_("%s: stoppen"))), {layout::CtrlKeyName(language, Command::Quit)}) +
                             "<br>" +
                             std::string(Tr(language, N_("Rechtermuisknop naast het bord, of de menutoets: zetwaarden, tip en verloop")));
    return html.insert(end, "<br>" + keys);
}

std::string AboutHtml(Language language)
{
    return std::string("<p><b>plompwissel</b> ") + kVersion + "</p><p>" + std::string(Tr(language, kAboutSummary)) + "</p><p>" +
           kCopyright + "<br>" + std::string(Tr(language, kLicence)) + "</p>";
}

} // namespace frogs
