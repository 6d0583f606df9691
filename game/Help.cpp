#include "Help.h"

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

std::string DesktopHelpHtml()
{
    std::string html = kHelpHtml;
    const std::size_t end = html.rfind("</p>"); // of the list of keys, the help's last paragraph
    return html.insert(end, std::string("<br>") + kDesktopKeysHtml);
}

std::string AboutHtml()
{
    return std::string("<p><b>plompwissel</b> ") + kVersion + "</p><p>" + kAboutSummary + "</p><p>" + kCopyright + "<br>" +
           kLicence + "</p>";
}

} // namespace frogs
