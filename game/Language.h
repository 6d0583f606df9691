// The player's language, chosen as each system orders its preferences:
// Dutch, the program's own, unless English comes first among the languages
// the program speaks. A preference is a locale or language name as a
// system writes it ("en_GB.UTF-8", "nl-BE", "en"); one that is not
// well formed, the C and POSIX locales and a language without a catalogue
// count for nothing. No toolkit here: each face reads its system's
// preferences and asks.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace frogs {

enum class Language { Dutch, English };

// "nl", "en": the language's code, as a page's lang and a catalogue's name write it.
std::string_view CodeOf(Language language);
// The language whose code that is; Dutch, the program's own, for any other.
Language LanguageOfCode(std::string_view code);

// The first of the preferences, in order, that names a language the
// program speaks; Dutch when none does. navigator.languages and Windows'
// preferred UI languages are such lists.
Language ChooseLanguage(std::span<const std::string> preferences);

// As gettext reads a POSIX system's settings (each argument the variable's
// value, empty when unset): the locale is LC_ALL, else LC_MESSAGES, else
// LANG; unless that is unset, C or POSIX, LANGUAGE, a list separated by
// colons, takes the locale's place when it is set.
Language LanguageOfEnvironment(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);

} // namespace frogs
