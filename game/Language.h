// The player's language, chosen as each system orders its preferences:
// Dutch, the program's own, unless another language the program speaks
// comes first. A preference is a locale or language name as a system
// writes it ("en_GB.UTF-8", "nl-BE", "en"); one that is not well formed,
// the C and POSIX locales and a language without a catalogue count for
// nothing. No toolkit here: each face reads its system's preferences and
// asks.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace frogs {

// A language the program speaks, named by its code as a catalogue's file
// and a page's lang name it ("nl", "en", "fr", "pt_BR"): Dutch, the
// program's own, or the language of a catalogue built into it (po/LINGUAS
// names them, and each is po/<code>.po).
class Language {
public:
    static const Language Dutch; // the program's own, and the default
    constexpr Language() = default;
    constexpr std::string_view code() const { return code_; }
    constexpr bool operator==(const Language&) const = default;

private:
    friend Language LanguageOfCode(std::string_view code);
    constexpr explicit Language(std::string_view code) : code_(code) {}
    std::string_view code_ = "nl";
};
inline constexpr Language Language::Dutch{};

// The language's code, as a page's lang and a catalogue's name write it.
constexpr std::string_view CodeOf(Language language) { return language.code(); }
// The language whose code that is; Dutch, the program's own, for a code
// the program has no catalogue for.
Language LanguageOfCode(std::string_view code);
// Every language the program speaks: Dutch, then each built-in catalogue's.
std::span<const Language> Languages();

// The first of the preferences, in order, that names a language the
// program speaks; Dutch when none does. navigator.languages and Windows'
// preferred UI languages are such lists.
Language ChooseLanguage(std::span<const std::string> preferences);

// As gettext chooses the messages' language on a POSIX system: locale is
// the name the C library gives the messages' locale once the program has
// set it from LC_ALL, LC_MESSAGES or LANG (what setlocale(LC_MESSAGES, "")
// returns; "C" when they name none, or one that is not installed), and
// language the value of LANGUAGE. Unless the locale is "C", LANGUAGE, a
// list separated by colons, takes its place when it is set; a "C" or
// "POSIX" in the list ends it. A name with a territory the program has no
// catalogue for is taken by its language ("en_AU" is English).
Language LanguageOfLocale(std::string_view language, std::string_view locale);

// The same, the locale named by the variables (each the variable's value,
// empty when unset): LC_ALL, else LC_MESSAGES, else LANG, taken to be
// installed; for a system that has every locale.
Language LanguageOfEnvironment(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);

} // namespace frogs
