// The layout's colours and fonts (Layout.h) in Qt's terms, and the
// desktop's palette for the game layer's rule that keeps every text readable.
#pragma once

#include "Input.h"
#include "Palette.h"

#include <QColor>
#include <QFont>
#include <QString>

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
using frogs::TextStyle;
using frogs::TColor;

// The layout table's names and captions in Qt's strings.
inline QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QColor ToQColor(TColor color);
TColor ToTColor(const QColor& color);

// The desktop's palette in the game layer's terms, for its readability rule.
frogs::Look DesktopLook();

QFont ToQFont(const TextStyle& wanted);

Qt::FocusPolicy ToFocusPolicy(frogs::Focusing focusing);

// Shift, Ctrl, Alt and Meta in the game's terms.
frogs::Modifiers ToModifiers(Qt::KeyboardModifiers keys);

} // namespace ui
