// Every error of the program's own is one line on standard error. Text from
// outside (an argument, a display name in a platform message) goes into that
// line through Printable, so that it can neither break the line nor drive
// the terminal.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

// How many characters of an argument an error line quotes, and of a
// platform's own word on what went wrong (which may name a display).
inline constexpr std::size_t kQuotedCharacters = 60;
inline constexpr std::size_t kQuotedReason = 200;

// The text with its control characters escaped (\n, \t, \r, \\ and \xHH for
// the others, as for bytes that are not UTF-8), cut after maxCharacters
// characters with "…".
std::string Printable(const std::string& text, std::size_t maxCharacters = kQuotedCharacters);

} // namespace cli
