#include "Graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <array>

namespace ui {

namespace {

const QString kFace = QStringLiteral("Liberation Sans");
constexpr int kMaxCellHeight = 200;

// The largest pixel size whose ascent plus descent is at most cellHeight.
// Liberation Sans at 18 px has a 20 px cell, as Arial has. Every size tried
// loads a font engine, which costs start-up time, so the search starts just
// above the em size that faces of Arial's proportions have (0.9 of the cell).
int PixelSizeForCellHeight(int cellHeight, bool bold)
{
    // Found once per height and weight; 0: not yet.
    static std::array<int, 2 * kMaxCellHeight + 2> known{};
    cellHeight = std::clamp(cellHeight, 1, kMaxCellHeight);
    int& cached = known[cellHeight * 2 + (bold ? 1 : 0)];
    if (cached != 0)
        return cached;
    int size = std::min(cellHeight, cellHeight * 9 / 10 + 1);
    for (; size > 1; --size) {
        QFont font(kFace);
        font.setPixelSize(size);
        font.setBold(bold);
        if (QFontMetrics(font).height() <= cellHeight)
            break;
    }
    cached = size;
    return size;
}

} // namespace

QColor ToQColor(TColor color)
{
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

QFont ToQFont(const FontSpec& wanted)
{
    QFont font(kFace);
    font.setBold(wanted.bold);
    font.setPixelSize(wanted.height < 0 ? -wanted.height : PixelSizeForCellHeight(wanted.height, wanted.bold));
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
    return Qt::NoFocus;
}

} // namespace ui
