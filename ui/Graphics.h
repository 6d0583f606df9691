// Positions, colours and fonts as the window's layout and drawing routines state them,
// and their translation to Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace ui {

// Left, top, width, height in client-area pixels.
struct Bounds {
    int left, top, width, height;
};

// A colour written $00BBGGRR: blue in the high byte, red in the low byte.
// Values with the top byte 0xFF name a system colour, taken from the palette.
using TColor = std::uint32_t;

inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

// The contrast ratio of two colours as WCAG defines it: 1 (none) to 21.
double Contrast(const QColor& a, const QColor& b);

// A text colour that can be read on each of the backgrounds (a button's
// face is a gradient): the colour itself when it reaches the ratio on all;
// otherwise the same hue made lighter or darker, whichever reaches the ratio
// first, and at worst white or black. Only a palette that would make a text
// unreadable changes its colour.
TColor Readable(TColor text, std::initializer_list<QColor> backgrounds, double ratio);

// WCAG's ratios: large or bold captions need 3 to 1; the frog letters, the
// game itself, are held to the enhanced 7 to 1 rather than the minimum 4.5.
inline constexpr double kCaptionContrast = 3.0;
inline constexpr double kLetterContrast = 7.0;

// A font as the layout gives it. The layout's faces, "MS Sans Serif" and
// "arial", are Windows faces; every text is drawn with Liberation Sans, which
// has Arial's metrics, so the face is not stored. A negative height is the
// character height in pixels without internal leading (the em size); a
// positive one is the character cell height, ascent plus descent.
struct FontSpec {
    int height = -11;
    bool bold = false;
    TColor color = clWindowText;
};

QFont ToQFont(const FontSpec& wanted);

} // namespace ui
