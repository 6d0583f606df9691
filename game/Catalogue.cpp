#include "Catalogue.h"

#include <algorithm>

#include "Catalogues.h"

namespace frogs {

const std::vector<std::string>* Catalogue::find(std::string_view dutch) const
{
    const auto found = messages.find(dutch);
    return found == messages.end() ? nullptr : &found->second;
}

std::optional<std::string_view> Catalogue::plural(std::string_view one, long n) const
{
    const std::vector<std::string>* forms = find(one);
    if (!forms || !plurals.contains(one))
        return std::nullopt;
    return (*forms)[std::min(formFor(n), forms->size() - 1)];
}

namespace {

// One message as it is read: the field a string goes on to is the last
// keyword's.
struct Entry {
    std::optional<std::string> context, id, plural;
    std::vector<std::string> forms;
    bool fuzzy = false;
    std::string* field = nullptr;
};

// The string a line holds between its quotes, its escapes undone; nothing
// when it is not one.
std::optional<std::string> Quoted(std::string_view line)
{
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            return std::nullopt;
        if (c == '\\') {
            if (++i + 1 >= line.size())
                return std::nullopt;
            switch (line[i]) {
            case 'n': c = '\n'; break;
            case 't': c = '\t'; break;
            case 'r': c = '\r'; break;
            case '"': c = '"'; break;
            case '\\': c = '\\'; break;
            default: return std::nullopt;
            }
        }
        text += c;
    }
    return text;
}

std::string_view Trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Reads Plural-Forms from the header, "nplurals=N; plural=EXPRESSION;";
// false for one msgfmt would refuse.
bool ReadPluralForms(const std::string& header, Catalogue& catalogue)
{
    const std::size_t at = header.find("Plural-Forms:");
    if (at == std::string::npos)
        return true;
    std::string_view rule = std::string_view(header).substr(at + 13);
    rule = rule.substr(0, rule.find('\n'));
    const std::size_t count = rule.find("nplurals="), expression = rule.find("plural=", count == rule.npos ? 0 : count + 9);
    if (count == rule.npos || expression == rule.npos)
        return false;
    int forms = 0;
    for (std::size_t i = count + 9; i < rule.size() && rule[i] >= '0' && rule[i] <= '9'; ++i)
        forms = forms * 10 + (rule[i] - '0');
    std::string_view plural = rule.substr(expression + 7);
    plural = plural.substr(0, plural.find_last_not_of(" \t;") + 1);
    const std::optional<PluralRule> parsed = PluralRule::Parse(plural);
    if (forms < 1 || !parsed)
        return false;
    catalogue.pluralForms = forms;
    catalogue.pluralRule = *parsed;
    return true;
}

// Puts a finished message into the catalogue; false when it is not whole.
bool Keep(Entry& entry, Catalogue& catalogue)
{
    if (!entry.id)
        return !entry.context && entry.forms.empty();
    if (entry.forms.empty())
        return false;
    const bool translated = std::none_of(entry.forms.begin(), entry.forms.end(), [](const std::string& f) { return f.empty(); });
    if (entry.id->empty() && !entry.context) {
        if (!ReadPluralForms(entry.forms[0], catalogue))
            return false;
    } else if (translated && !entry.fuzzy) {
        std::string key = entry.context ? *entry.context + '\x04' + *entry.id : *entry.id;
        if (entry.plural)
            catalogue.plurals[key] = *entry.plural;
        catalogue.messages[std::move(key)] = std::move(entry.forms);
    }
    entry = Entry{};
    return true;
}

} // namespace

std::optional<Catalogue> ReadCatalogue(std::string_view po)
{
    Catalogue catalogue;
    Entry entry;
    bool lastWasString = false; // a comment after a message's strings starts the next
    for (std::size_t at = 0; at < po.size();) {
        const std::size_t end = std::min(po.find('\n', at), po.size());
        const std::string_view line = Trimmed(po.substr(at, end - at));
        at = end + 1;
        if (line.empty())
            continue;
        if (line.front() == '#') {
            if (lastWasString && !Keep(entry, catalogue))
                return std::nullopt;
            lastWasString = false;
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos)
                entry.fuzzy = true;
            continue;
        }
        if (line.front() == '"') {
            const auto text = Quoted(line);
            if (!text || !entry.field)
                return std::nullopt;
            *entry.field += *text;
            continue;
        }
        const std::size_t space = line.find(' ');
        const std::string_view keyword = line.substr(0, space);
        const auto text = space == std::string_view::npos ? std::nullopt : Quoted(Trimmed(line.substr(space)));
        if (!text)
            return std::nullopt;
        if ((keyword == "msgctxt" || keyword == "msgid") && lastWasString && !entry.forms.empty() && !Keep(entry, catalogue))
            return std::nullopt;
        lastWasString = true;
        if (keyword == "msgctxt" && !entry.context && !entry.id) {
            entry.field = &entry.context.emplace(*text);
        } else if (keyword == "msgid" && !entry.id) {
            entry.field = &entry.id.emplace(*text);
        } else if (keyword == "msgid_plural" && entry.id && !entry.plural && entry.forms.empty()) {
            entry.field = &entry.plural.emplace(*text);
        } else if (keyword == "msgstr" && entry.id && !entry.plural && entry.forms.empty()) {
            entry.field = &entry.forms.emplace_back(*text);
        } else if (keyword.starts_with("msgstr[") && entry.plural &&
                   keyword == "msgstr[" + std::to_string(entry.forms.size()) + "]") {
            entry.field = &entry.forms.emplace_back(*text);
        } else {
            return std::nullopt;
        }
    }
    if (!Keep(entry, catalogue))
        return std::nullopt;
    for (const auto& [id, forms] : catalogue.messages)
        if (forms.size() != 1 && forms.size() != std::size_t(catalogue.pluralForms))
            return std::nullopt;
    return catalogue;
}

const Catalogue& CatalogueOf(Language language)
{
    // Each read once; a catalogue that the program cannot read fails its
    // tests, and the program speaks Dutch with it.
    static const std::map<std::string_view, Catalogue> built = [] {
        std::map<std::string_view, Catalogue> read;
        for (const BuiltInCatalogue& catalogue : kCatalogues)
            read[catalogue.code] = ReadCatalogue(catalogue.po).value_or(Catalogue{});
        return read;
    }();
    static const Catalogue none;
    const auto found = built.find(language.code());
    return found == built.end() ? none : found->second;
}

std::string_view Tr(Language language, std::string_view dutch)
{
    if (language == Language::Dutch)
        return dutch;
    const std::vector<std::string>* forms = CatalogueOf(language).find(dutch);
    return forms ? std::string_view(forms->front()) : dutch;
}

std::string_view TrC(Language language, std::string_view context, std::string_view dutch)
{
    if (language == Language::Dutch)
        return dutch;
    // As gettext keys it: the context, an EOT, the text.
    const std::vector<std::string>* forms = CatalogueOf(language).find(std::string(context) + '\x04' + std::string(dutch));
    return forms ? std::string_view(forms->front()) : dutch;
}

std::string_view TrN(Language language, std::string_view one, std::string_view many, long n)
{
    if (language != Language::Dutch)
        if (const std::optional<std::string_view> form = CatalogueOf(language).plural(one, n))
            return *form;
    return n == 1 ? one : many;
}

std::string Fill(std::string_view pattern, std::span<const std::string_view> values)
{
    std::string text;
    auto next = values.begin();
    const auto conversion = [](char c) { return c == 'd' || c == 's'; };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            text += pattern[i];
        } else if (pattern[i + 1] == '%') {
            text += '%';
            ++i;
        } else if (conversion(pattern[i + 1]) && next != values.end()) {
            text += *next++;
            ++i;
        } else if (pattern[i + 1] >= '1' && pattern[i + 1] <= '9' && i + 3 < pattern.size() && pattern[i + 2] == '$' &&
                   conversion(pattern[i + 3]) && std::size_t(pattern[i + 1] - '1') < values.size()) {
            // %2$s: the value it names.
            text += values[std::size_t(pattern[i + 1] - '1')];
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Fill(std::string_view pattern, long n)
{
    const std::string number = std::to_string(n);
    return Fill(pattern, {number});
}

} // namespace frogs
