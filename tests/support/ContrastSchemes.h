// The high-contrast schemes Windows ships, for the tests that draw in them.
#pragma once

#include "Palette.h"

#include <string_view>

namespace frogs {

// The high-contrast schemes Windows ships, as its contrast settings show
// them (the button face and its text, the window and its text, the
// highlight and its text), $00BBGGRR.
struct ContrastScheme {
    std::string_view name;
    SystemColours colours;
};
// clang-format off
inline constexpr ContrastScheme kContrastSchemes[] = {
    //                        face      btn text  window    text      highlight hl. text
    {"High Contrast Black",  {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFEB1A, 0x000000}},
    {"High Contrast White",  {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000, 0x6E0037, 0xFFFFFF}},
    {"High Contrast #1",     {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x008000, 0xFFFFFF}},
    {"High Contrast #2",     {0x000000, 0x00FF00, 0x000000, 0x00FF00, 0xFF0000, 0xFFFFFF}},
};
// clang-format on

} // namespace frogs
