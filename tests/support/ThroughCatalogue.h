// A text as a face shows it in Dutch, "sprong 3" or "oplossing in 15
// zetten", as it reads in another language: found in that language's
// catalogue by the message it was made from, with the numbers and words in
// the message's places carried over and the plural form chosen for its
// number. So a test can name what it expects as the table writes it, in
// Dutch, and still expect the translation the catalogue holds.
#pragma once

#include "Catalogue.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace frogs::scenario {

// The values in the places (%d: digits, %s: a word) of the pattern, when
// the text is the pattern so filled.
inline std::optional<std::vector<std::string>> Match(std::string_view pattern, std::string_view text)
{
    std::vector<std::string> values;
    std::size_t t = 0;
    for (std::size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] == '%' && p + 1 < pattern.size() && (pattern[p + 1] == 'd' || pattern[p + 1] == 's')) {
            const bool digits = pattern[++p] == 'd';
            const std::size_t from = t;
            while (t < text.size() && (digits ? text[t] >= '0' && text[t] <= '9' : text[t] != ' ' && text[t] != ','))
                ++t;
            if (t == from)
                return std::nullopt;
            values.emplace_back(text.substr(from, t - from));
        } else if (t < text.size() && text[t] == pattern[p]) {
            ++t;
        } else {
            return std::nullopt;
        }
    }
    if (t != text.size())
        return std::nullopt;
    return values;
}

// A message's Dutch text, without the context that a key of a message
// with one starts with (the context, an EOT, the text).
inline std::string_view TextOf(std::string_view key)
{
    const std::size_t eot = key.find('\x04');
    return eot == std::string_view::npos ? key : key.substr(eot + 1);
}

// The text in the language; the text itself when no message makes it.
inline std::string ThroughCatalogue(Language language, const std::string& dutch)
{
    if (language == Language::Dutch || dutch.empty())
        return dutch;
    const Catalogue& catalogue = CatalogueOf(language);
    if (const std::vector<std::string>* forms = catalogue.find(dutch))
        return forms->front();
    for (const auto& [id, forms] : catalogue.messages) {
        std::vector<std::string_view> ids{TextOf(id)};
        if (const auto plural = catalogue.plurals.find(id); plural != catalogue.plurals.end())
            ids.push_back(plural->second);
        for (std::string_view pattern : ids) {
            const auto values = Match(pattern, dutch);
            if (!values || values->empty())
                continue;
            // A plural's form is the one for the number in its first %d's place.
            std::string_view form = forms.front();
            if (const std::size_t number = pattern.find("%d"); forms.size() > 1 && number != std::string_view::npos) {
                const long n = std::stol((*values)[std::count(pattern.begin(), pattern.begin() + long(number), '%')]);
                form = forms[std::min(catalogue.formFor(n), forms.size() - 1)];
            }
            const std::vector<std::string_view> places(values->begin(), values->end());
            return Fill(form, places);
        }
    }
    return dutch;
}

// The words of a text in lower case: runs of letters, a byte of a UTF-8
// sequence counting as one.
inline std::set<std::string> WordsOf(std::string_view text)
{
    std::set<std::string> words;
    std::string word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80) {
            word += char(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// The words of the Dutch texts that no translation in the language's
// catalogue has ("probeer", "kikkers", "sprong"): where one shows in that
// language, a text reached the face without going through the catalogue.
inline std::set<std::string> DutchOnlyWords(Language language)
{
    std::set<std::string> dutch, translated;
    for (const auto& [id, forms] : CatalogueOf(language).messages) {
        dutch.merge(WordsOf(TextOf(id)));
        if (const auto plural = CatalogueOf(language).plurals.find(id); plural != CatalogueOf(language).plurals.end())
            dutch.merge(WordsOf(plural->second));
        for (const std::string& form : forms)
            translated.merge(WordsOf(form));
    }
    std::set<std::string> only;
    std::set_difference(dutch.begin(), dutch.end(), translated.begin(), translated.end(), std::inserter(only, only.end()));
    return only;
}

// The first word of the text that is one of the words; empty when none is.
inline std::string FirstOf(const std::set<std::string>& words, std::string_view text)
{
    for (const std::string& word : WordsOf(text))
        if (words.count(word))
            return word;
    return {};
}

} // namespace frogs::scenario
