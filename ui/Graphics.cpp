#include "Graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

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
    switch (color) {
    case clBtnFace: return QApplication::palette().color(QPalette::Button);
    case clWindowText: return QApplication::palette().color(QPalette::WindowText);
    case clHighlight: return QApplication::palette().color(QPalette::Highlight);
    default: return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    }
}

TColor ToTColor(const QColor& color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

namespace {

double Luminance(const QColor& color)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor Readable(TColor text, std::initializer_list<QColor> backgrounds, double ratio)
{
    const auto reads = [&](const QColor& colour) {
        return std::all_of(backgrounds.begin(), backgrounds.end(),
                           [&](const QColor& background) { return Contrast(colour, background) >= ratio; });
    };
    const QColor wanted = ToQColor(text);
    if (reads(wanted))
        return text;
    // Walk the lightness away from the background's, keeping hue and
    // saturation, in both directions; the first that reads wins.
    float hue, saturation, lightness, alpha;
    wanted.getHslF(&hue, &saturation, &lightness, &alpha);
    for (int step = 1; step <= 20; ++step) {
        for (const float direction : {+1.0f, -1.0f}) {
            const float l = lightness + direction * step * 0.05f;
            if (l < 0.0f || l > 1.0f)
                continue;
            const QColor tried = QColor::fromHslF(hue, saturation, l);
            if (reads(tried))
                return ToTColor(tried);
        }
    }
    return reads(Qt::white) ? ToTColor(Qt::white) : ToTColor(Qt::black);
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
