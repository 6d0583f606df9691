#include "Language.h"

#include <algorithm>
#include <vector>

namespace frogs {

namespace {

enum class Named { Dutch, English, Other };

// Whether text is least to most characters long, each a letter, or a
// digit or one of also where those are allowed.
bool MadeOf(std::string_view text, std::size_t least, std::size_t most, bool digits, std::string_view also = {})
{
    return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), [&](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (digits && c >= '0' && c <= '9') ||
                      also.find(c) != std::string_view::npos;
           });
}

// What a locale or language name names: language[_territory][.codeset][@modifier]
// as POSIX writes it, or a language tag as a browser does: "en_GB.UTF-8",
// "en-US", "nl_BE@euro", "en", "en-Latn-US". Other for another language
// and for anything else ("en_", ".UTF-8", "C", "POSIX").
Named NamedIn(std::string_view name)
{
    std::string_view rest = name.substr(0, name.find('@'));
    if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        if (!MadeOf(rest.substr(dot + 1), 1, 32, true, "-_"))
            return Named::Other;
        rest = rest.substr(0, dot);
    }
    // The language's code, then a territory, a script or a region, each
    // after a "_" or a "-" ("en_GB", "zh-Hant-TW").
    const std::size_t cut = std::min(rest.find_first_of("_-"), rest.size());
    const std::string_view code = rest.substr(0, cut);
    if (!MadeOf(code, 2, 3, false))
        return Named::Other;
    for (std::size_t at = cut; at < rest.size();) {
        const std::size_t next = std::min(rest.find_first_of("_-", at + 1), rest.size());
        if (!MadeOf(rest.substr(at + 1, next - at - 1), 1, 8, true))
            return Named::Other;
        at = next;
    }
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return char(c | 0x20); });
    return lower == "nl" ? Named::Dutch : lower == "en" ? Named::English : Named::Other;
}

} // namespace

std::string_view CodeOf(Language language) { return language == Language::English ? "en" : "nl"; }

Language LanguageOfCode(std::string_view code)
{
    return code == CodeOf(Language::English) ? Language::English : Language::Dutch;
}

Language ChooseLanguage(std::span<const std::string> preferences)
{
    for (const std::string& name : preferences)
        switch (NamedIn(name)) {
        case Named::Dutch: return Language::Dutch;
        case Named::English: return Language::English;
        case Named::Other: break;
        }
    return Language::Dutch;
}

Language LanguageOfLocale(std::string_view language, std::string_view locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || language.empty())
        return ChooseLanguage(std::vector<std::string>{std::string(locale)});
    std::vector<std::string> preferences;
    for (std::size_t at = 0; at <= language.size();) {
        const std::size_t colon = std::min(language.find(':', at), language.size());
        const std::string_view name = language.substr(at, colon - at);
        if (name == "C" || name == "POSIX")
            break;
        preferences.emplace_back(name);
        at = colon + 1;
    }
    return ChooseLanguage(preferences);
}

Language LanguageOfEnvironment(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang)
{
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    return LanguageOfLocale(language, locale.empty() ? "C" : locale);
}

} // namespace frogs
