// The help as a dialog of Windows' own: a heading for each part of the game
// layer's help, its text, the buttons and keys beside what they do in two
// columns, and the buttons "Over plompwissel" and "Sluiten".
#pragma once

#include <windows.h>

#include "Language.h"
#include "Palette.h"

namespace win {

// Shows the help over the window, centred on it, until it is closed:
// IDHELP when the About box was asked for, IDCANCEL otherwise. In the dark
// look it is dark too: its face, its text, its title bar and (where
// Windows has them) its buttons.
INT_PTR ShowHelpBox(HWND owner, frogs::Language language, const frogs::Look& look);

} // namespace win
