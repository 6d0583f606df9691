#include "Graphics.h"

#include <QApplication>
#include <QPalette>

#include <cstdlib>

namespace ui {

namespace {

const QString kFace = QStringLiteral("Liberation Sans");

} // namespace

QColor ToQColor(TColor color)
{
    // A palette colour must become a plain one before its bytes are read. Red is the lowest byte:
    // 0xFF8000 gives red 0, green 128, blue 255.
    color = frogs::Resolve(color, DesktopLook().palette);
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ToTColor(const QColor& color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

frogs::Look DesktopLook()
{
    const QPalette palette = QApplication::palette();
    return {{ToTColor(palette.color(QPalette::Button)), ToTColor(palette.color(QPalette::WindowText)),
             ToTColor(palette.color(QPalette::Highlight))}};
}

QFont ToQFont(const TextStyle& wanted)
{
    QFont font(kFace);
    font.setBold(wanted.bold);
    font.setPixelSize(std::abs(wanted.height));
    return font;
}

frogs::Modifiers ToModifiers(Qt::KeyboardModifiers keys)
{
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier), keys.testFlag(Qt::AltModifier),
            keys.testFlag(Qt::MetaModifier)};
}

Qt::FocusPolicy ToFocusPolicy(frogs::Focusing focusing)
{
    switch (focusing) {
    case frogs::Focusing::Never: return Qt::NoFocus;
    case frogs::Focusing::TabOnly: return Qt::TabFocus;
    case frogs::Focusing::TabAndClick: return Qt::StrongFocus;
    }
    // Reached only by a value outside the enumeration, which then takes no focus.
    return Qt::NoFocus;
}

} // namespace ui
