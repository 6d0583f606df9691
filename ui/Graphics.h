// The layout's colours and fonts (Layout.h) in Qt's terms, and the rule
// that keeps a text readable on whatever palette the desktop has.
#pragma once

#include "Input.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <string_view>

namespace ui {

using frogs::Bounds;
using frogs::clBtnFace;
using frogs::clGreen;
using frogs::clHighlight;
using frogs::clNavy;
using frogs::clPurple;
using frogs::clRed;
using frogs::clWindowText;
using frogs::FontSpec;
using frogs::TColor;

// The layout table's names and captions in Qt's strings.
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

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

QFont ToQFont(const FontSpec& wanted);

Qt::FocusPolicy ToFocusPolicy(frogs::Focusing focusing);

// Shift, Ctrl, Alt and Meta in the game's terms.
frogs::Modifiers ToModifiers(Qt::KeyboardModifiers keys);

} // namespace ui
