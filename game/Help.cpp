#include "Help.h"

#include <algorithm>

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
        i = end == std::string_view::npos ? html.size() : end + 1;
    }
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
        for (std::size_t from = 0; from <= paragraph.size();) {
            const std::size_t br = std::min(paragraph.find("<br>", from), paragraph.size());
            part.lines.push_back(PlainText(paragraph.substr(from, br - from)));
            from = br + 4;
        }
        if (part.lines.size() > 1 && std::all_of(part.lines.begin(), part.lines.end(), [](const std::string& l) { return l.find(": ") != std::string::npos; })) {
            for (const std::string& line : part.lines) {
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

std::string DesktopHelpHtml(Language language)
{
    std::string html(Tr(language, kHelpHtml));
    const std::size_t end = html.rfind("</p>"); // of the list of keys, the help's last paragraph
    return html.insert(end, "<br>" + std::string(Tr(language, kDesktopKeysHtml)));
}

std::string AboutHtml(Language language)
{
    return std::string("<p><b>plompwissel</b> ") + kVersion + "</p><p>" + std::string(Tr(language, kAboutSummary)) + "</p><p>" +
           kCopyright + "<br>" + std::string(Tr(language, kLicence)) + "</p>";
}

} // namespace frogs
