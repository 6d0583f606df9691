// What the program makes of its environment before Qt reads it.
#pragma once

#include "Language.h"

namespace app {

// The player's language, as gettext reads it from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG.
frogs::Language PlayersLanguage();

// The scale factors Qt can draw the window at: below a quarter its captions
// are a few pixels high, and above 8 the window outgrows any screen.
inline constexpr double kMinScaleFactor = 0.25;
inline constexpr double kMaxScaleFactor = 8.0;

// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS that are not finite numbers
// from kMinScaleFactor to kMaxScaleFactor are dropped, each with one warning
// line on standard error; the window then opens at the screen's own scale.
// (Left to Qt, a zero or a NaN opens no window at all, and 1000 asks for a
// board image of gigabytes.)
void IgnoreBadScaleFactors();

// Without a session bus, libdbus would start one for Qt's accessibility
// bridge (dbus-launch --autolaunch), and that bus and its daemon would go
// on running after the program has ended. So when there is no bus to find,
// the program tells libdbus of one that cannot be reached. A screen
// reader's accessibility bus is announced on the session bus, so without
// one the bridge had nothing to reach anyway.
void KeepFromLaunchingASessionBus();

} // namespace app
