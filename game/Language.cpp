#include "Language.h"

#include "Catalogues.h"

#include <algorithm>
#include <vector>

namespace frogs {

namespace {

// Whether text is least to most characters long, each a letter, or a
// digit or one of also where those are allowed.
bool MadeOf(std::string_view text, std::size_t least, std::size_t most, bool digits, std::string_view also = {})
{
    return text.size() >= least && text.size() <= most && std::all_of(text.begin(), text.end(), [&](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (digits && c >= '0' && c <= '9') ||
                      also.find(c) != std::string_view::npos;
           });
}

// The text with its ASCII letters in upper or in lower case.
std::string Cased(std::string_view text, bool upper)
{
    std::string cased(text);
    for (char& c : cased)
        if (upper && c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return cased;
}

// The codes of a catalogue a locale or language name could have, the
// closest first: language[_territory][.codeset][@modifier] as POSIX writes
// it, or a language tag as a browser does ("en_GB.UTF-8", "en-US",
// "nl_BE@euro", "en", "en-Latn-US") give "en_GB" then "en". None for
// anything else ("en_", ".UTF-8", "C", "POSIX").
std::vector<std::string> CodesIn(std::string_view name)
{
    std::string_view rest = name.substr(0, name.find('@'));
    if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        if (!MadeOf(rest.substr(dot + 1), 1, 32, true, "-_"))
            return {};
        rest = rest.substr(0, dot);
    }
    // The language's code, then a territory, a script or a region, each
    // after a "_" or a "-" ("en_GB", "zh-Hant-TW").
    const std::size_t cut = std::min(rest.find_first_of("_-"), rest.size());
    const std::string_view code = rest.substr(0, cut);
    if (!MadeOf(code, 2, 3, false))
        return {};
    std::string territory;
    for (std::size_t at = cut; at < rest.size();) {
        const std::size_t next = std::min(rest.find_first_of("_-", at + 1), rest.size());
        const std::string_view part = rest.substr(at + 1, next - at - 1);
        if (!MadeOf(part, 1, 8, true))
            return {};
        if (territory.empty() && part.size() == 2)
            territory = Cased(part, true);
        at = next;
    }
    const std::string language = Cased(code, false);
    if (territory.empty())
        return {language};
    return {language + "_" + territory, language};
}

} // namespace

Language LanguageOfCode(std::string_view code)
{
    for (const BuiltInCatalogue& catalogue : kCatalogues)
        if (catalogue.code == code)
            return Language(catalogue.code);
    return Language::Dutch;
}

std::span<const Language> Languages()
{
    static const std::vector<Language> languages = [] {
        std::vector<Language> all{Language::Dutch};
        for (const BuiltInCatalogue& catalogue : kCatalogues)
            all.push_back(LanguageOfCode(catalogue.code));
        return all;
    }();
    return languages;
}

Language ChooseLanguage(std::span<const std::string> preferences)
{
    for (const std::string& name : preferences)
        for (const std::string& code : CodesIn(name)) {
            if (code == Language::Dutch.code())
                return Language::Dutch;
            if (const Language language = LanguageOfCode(code); language != Language::Dutch)
                return language;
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
