/*
 * Makes text fit for one line of output by walking it a character at a time. Printable asks
 * SequenceLength how many bytes the next character takes, copies well-formed printable ones whole
 * and hands any other byte to AppendEscaped.
 */
#include "OneLine.h"

#include <cstdio>

namespace cli {

namespace {

// The length of the UTF-8 sequence that starts at text[i], or 0 when none
// does (a stray or truncated byte, an overlong or surrogate form).
std::size_t SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms, so the overlong test below needs no two-byte
    // case.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Six bits from each continuation byte: E2 80 A6 goes 0x2, 0x80, 0x2026.
        value = value << 6 | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool outside = (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF;
    // C1 controls (U+0080..U+009F) act on some terminals as escapes do.
    const bool control = value >= 0x80 && value <= 0x9F;
    // With 0 the caller escapes byte by byte: U+0085 comes out as \xc2\x85.
    return overlong || outside || control ? 0 : length;
}

void AppendEscaped(std::string& out, unsigned char byte)
{
    switch (byte) {
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    // Doubled, so that a typed backslash and n differ from an escaped newline.
    case '\\': out += "\\\\"; return;
    default: break;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
}

} // namespace

std::string Printable(const std::string& text, std::size_t maxCharacters)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        // Tested before the next character is read, so a text of exactly maxCharacters gets no
        // "…". An escaped byte counts as one character, though it adds up to four.
        if (characters == maxCharacters)
            return out + "…";
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text, i);
        if (length == 0 || byte < 0x20 || byte == 0x7F || byte == '\\') {
            AppendEscaped(out, byte);
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

} // namespace cli
