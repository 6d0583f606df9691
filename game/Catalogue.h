// The program's texts in the player's language. They are written in Dutch,
// the program's own language, where they are used; each other language has
// a gettext catalogue, po/<code>.po, built into the program, whose messages
// are found by their Dutch text. A text is marked with N_ where it stands in
// a table and translated where it is shown, or translated where it is made
// with Tr, TrC and TrN, the names xgettext looks for. A text with a number or a
// word in it has its place in the text as %d or %s. No toolkit here.
#pragma once

#include <map>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Language.h"
#include "PluralRule.h"

namespace frogs {

// A Dutch text marked for the catalogue, to be translated where it is shown.
constexpr const char* N_(const char* dutch) { return dutch; }

// The text in the language: its translation, or the Dutch itself, in Dutch
// and for a text the language's catalogue does not translate.
std::string_view Tr(Language language, std::string_view dutch);

// The same for a Dutch text with more than one sense, told apart by its
// context (the catalogue's msgctxt): a translation may word each sense
// its own way.
std::string_view TrC(Language language, std::string_view context, std::string_view dutch);

// The form of a text for the number n: in Dutch one for 1 and many for any
// other number; in another language its catalogue's form for n.
std::string_view TrN(Language language, std::string_view one, std::string_view many, long n);

// The pattern with its first %d or %s, and each after it, replaced by the
// next of the values in turn, or where it names one (%2$s, %1$d) by that
// value, so that a translation may put them in another order; %% is a %.
std::string Fill(std::string_view pattern, std::span<const std::string_view> values);
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    return Fill(pattern, std::span(values.begin(), values.size()));
}
std::string Fill(std::string_view pattern, long n);

// The messages of a .po file: each translated one by its Dutch text, with
// its forms (one, or one for each plural form), and how a number chooses
// among the forms. A message marked fuzzy, or with an empty form, is left
// out, as gettext leaves it out.
struct Catalogue {
    std::map<std::string, std::vector<std::string>, std::less<>> messages;
    // The Dutch plural of each message that has one, by its Dutch singular.
    std::map<std::string, std::string, std::less<>> plurals;
    int pluralForms = 2;
    PluralRule pluralRule = PluralRule::NotOne(); // the form for a number

    // The translation's forms, or nothing when it has none.
    const std::vector<std::string>* find(std::string_view dutch) const;
    std::size_t formFor(long n) const { return pluralRule(n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n)); }
    // The form of the plural message `one` for the number n, or nothing when
    // the catalogue does not translate it as a plural.
    std::optional<std::string_view> plural(std::string_view one, long n) const;
};

// The catalogue a .po file's text holds; nothing when it is not well formed,
// its Plural-Forms rule is one msgfmt would refuse, or a message has more
// forms than the rule's nplurals.
std::optional<Catalogue> ReadCatalogue(std::string_view po);

// The catalogue built into the program for a language other than Dutch; an
// empty one for Dutch.
const Catalogue& CatalogueOf(Language language);

} // namespace frogs
