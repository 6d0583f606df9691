#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frogs {

namespace {

// A colour's channels from 0 to 1.
struct Rgb {
    double red, green, blue;
};

Rgb Channels(TColor colour)
{
    return {(colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0};
}

TColor FromChannels(const Rgb& c)
{
    const auto byte = [](double v) { return TColor(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return byte(c.red) | byte(c.green) << 8 | byte(c.blue) << 16;
}

// x to the power 2.4 for x in (0, 1]: x squared times the fifth root of x
// squared, the root by Newton's method. Exact to the last bits, and it
// leaves a general pow out of the page's WebAssembly.
constexpr double Power24(double x)
{
    const double square = x * x;
    double root = 1.0;
    for (int i = 0; i < 100; ++i) {
        const double next = (4.0 * root + square / (root * root * root * root)) / 5.0;
        if (next == root)
            break;
        root = next;
    }
    return square * root;
}

// sRGB's transfer function undone, for each 8-bit channel value.
constexpr std::array<double, 256> kLinear = [] {
    std::array<double, 256> linear{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        linear[v] = c <= 0.04045 ? c / 12.92 : Power24((c + 0.055) / 1.055);
    }
    return linear;
}();

double Luminance(TColor colour)
{
    return 0.2126 * kLinear[colour & 0xFF] + 0.7152 * kLinear[(colour >> 8) & 0xFF] + 0.0722 * kLinear[(colour >> 16) & 0xFF];
}

// Hue in sixths of the circle (0 to 6) for both HSV and HSL; 0 for a grey.
double Hue(const Rgb& c, double max, double chroma)
{
    if (chroma == 0.0)
        return 0.0;
    if (max == c.red)
        return std::fmod((c.green - c.blue) / chroma + 6.0, 6.0);
    if (max == c.green)
        return (c.blue - c.red) / chroma + 2.0;
    return (c.red - c.green) / chroma + 4.0;
}

// The colour of hue and chroma whose smallest channel is `least`.
Rgb FromHue(double hue, double chroma, double least)
{
    const double x = chroma * (1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0));
    Rgb c{};
    switch (int(hue) % 6) {
    case 0: c = {chroma, x, 0}; break;
    case 1: c = {x, chroma, 0}; break;
    case 2: c = {0, chroma, x}; break;
    case 3: c = {0, x, chroma}; break;
    case 4: c = {x, 0, chroma}; break;
    default: c = {chroma, 0, x}; break;
    }
    return {c.red + least, c.green + least, c.blue + least};
}

struct Hsl {
    double hue, saturation, lightness;
};

Hsl ToHsl(TColor colour)
{
    const Rgb c = Channels(colour);
    const double max = std::max({c.red, c.green, c.blue}), min = std::min({c.red, c.green, c.blue});
    const double chroma = max - min, lightness = (max + min) / 2.0;
    const double saturation = chroma == 0.0 ? 0.0 : chroma / (1.0 - std::fabs(2.0 * lightness - 1.0));
    return {Hue(c, max, chroma), saturation, lightness};
}

TColor FromHsl(const Hsl& hsl)
{
    const double chroma = (1.0 - std::fabs(2.0 * hsl.lightness - 1.0)) * hsl.saturation;
    return FromChannels(FromHue(hsl.hue, chroma, hsl.lightness - chroma / 2.0));
}

struct Hsv {
    double hue, saturation, value;
};

Hsv ToHsv(TColor colour)
{
    const Rgb c = Channels(colour);
    const double max = std::max({c.red, c.green, c.blue}), min = std::min({c.red, c.green, c.blue});
    return {Hue(c, max, max - min), max == 0.0 ? 0.0 : (max - min) / max, max};
}

TColor FromHsv(const Hsv& hsv)
{
    const double chroma = hsv.value * hsv.saturation;
    return FromChannels(FromHue(hsv.hue, chroma, hsv.value - chroma));
}

} // namespace

bool IsLight(const Palette& palette)
{
    return Luminance(palette.face) > Luminance(palette.text);
}

TColor Resolve(TColor colour, const Palette& palette)
{
    switch (colour) {
    case clBtnFace: return palette.face;
    case clWindowText: return palette.text;
    case clHighlight: return palette.highlight;
    default: return colour;
    }
}

double Contrast(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor Lighter(TColor colour, int percent)
{
    Hsv hsv = ToHsv(colour);
    hsv.value *= percent / 100.0;
    if (hsv.value > 1.0) {
        hsv.saturation = std::max(0.0, hsv.saturation - (hsv.value - 1.0));
        hsv.value = 1.0;
    }
    return FromHsv(hsv);
}

TColor Darker(TColor colour, int percent)
{
    Hsv hsv = ToHsv(colour);
    hsv.value *= 100.0 / percent;
    return FromHsv(hsv);
}

namespace {

// The colour itself where it passes; otherwise the same hue and saturation
// (HSL) at the nearest lightness that passes, looking both ways in steps of
// a hundredth; none: std::nullopt.
template <class Passes>
std::optional<TColor> NearestThatPasses(TColor colour, Passes passes)
{
    if (passes(colour))
        return colour;
    const Hsl hsl = ToHsl(colour);
    for (int step = 1; step <= 100; ++step) {
        for (const double direction : {+1.0, -1.0}) {
            const double lightness = hsl.lightness + direction * step * 0.01;
            if (lightness < 0.0 || lightness > 1.0)
                continue;
            const TColor tried = FromHsl({hsl.hue, hsl.saturation, lightness});
            if (passes(tried))
                return tried;
        }
    }
    return std::nullopt;
}

} // namespace

TColor Readable(TColor colour, std::initializer_list<TColor> backgrounds, double ratio)
{
    const auto reads = [&](TColor tried) {
        return std::all_of(backgrounds.begin(), backgrounds.end(),
                           [&](TColor background) { return Contrast(tried, background) >= ratio; });
    };
    constexpr TColor white = 0xFFFFFF, black = 0x000000;
    return NearestThatPasses(colour, reads).value_or(reads(white) ? white : black);
}

TColor CaptionColour(TColor wanted, const Look& look, ButtonShading shading)
{
    const TColor face = look.palette.face, colour = Resolve(wanted, look.palette);
    const TColor held = Darker(face, shading.darker), raised = Lighter(face, shading.lighter);
    // The program's own colour where it reads as it is; a colour the look
    // has to change is made one that reads as normal-sized text does, on
    // every face of its button.
    if (!look.moreContrast && Readable(colour, {face, raised}, kCaptionContrast) == colour)
        return colour;
    return Readable(colour, {held, face, raised}, kMoreCaptionContrast);
}

TColor CaptionOnChosen(TColor wanted, const Look& look, ButtonShading shading)
{
    const TColor chosen = ChosenFace(look, shading);
    return Readable(Resolve(wanted, look.palette), {chosen, Darker(chosen, shading.darker)}, kMoreCaptionContrast);
}

CaptionOnFace CaptionOf(const Control& control, const Look& look, ButtonShading shading, bool down)
{
    const bool button = control.kind == ControlKind::SpeedButton || control.kind == ControlKind::BitBtn;
    if (!look.system && button && down && !look.plain())
        return {CaptionOnChosen(control.font.color, look, shading), ChosenFace(look, shading)};
    if (!look.system)
        return {CaptionColour(control.font.color, look, shading), look.palette.face};
    const SystemColours& system = *look.system;
    switch (control.kind) {
    case ControlKind::SpeedButton:
    case ControlKind::BitBtn:
        return down ? CaptionOnFace{system.highlightText, system.highlight} : CaptionOnFace{system.buttonText, system.face};
    default: return {system.windowText, system.face};
    }
}

TColor HighlightColour(const Look& look)
{
    if (look.system)
        return SchemeHighlight(*look.system, look.system->face);
    if (look.plain())
        return look.palette.highlight;
    const TColor face = look.palette.face;
    return Readable(look.palette.highlight, {face, Lighter(face, kButtonShading.lighter)}, kMoreHighlightContrast);
}

TColor ChosenFace(const Look& look, ButtonShading shading)
{
    if (look.system)
        return look.system->highlight;
    const TColor face = look.palette.face;
    if (look.plain())
        return face;
    // An up button's face is shaded from the raised colour at its top to a
    // little under the face at its foot, and held down to the pressed shade.
    const TColor up[] = {Lighter(face, shading.lighter), face, Darker(face, shading.darker)};
    constexpr TColor white = 0xFFFFFF, black = 0x000000;
    // And a caption reads on it, in white or black at the least.
    const auto standsOut = [&](TColor tried) {
        const TColor shades[] = {tried, Darker(tried, shading.darker)};
        for (const TColor shown : shades)
            for (const TColor other : up)
                if (Contrast(shown, other) < kMoreHighlightContrast)
                    return false;
        const auto readsOn = [&](TColor ink) {
            return Contrast(ink, shades[0]) >= kMoreCaptionContrast && Contrast(ink, shades[1]) >= kMoreCaptionContrast;
        };
        return readsOn(white) || readsOn(black);
    };
    // Black or white stand out from any face that a colour of the
    // highlight's hue cannot.
    return NearestThatPasses(look.palette.highlight, standsOut).value_or(standsOut(white) ? white : black);
}

TColor SchemeHighlight(const SystemColours& scheme, TColor background)
{
    return Contrast(scheme.highlight, background) >= kMoreHighlightContrast ? scheme.highlight : scheme.windowText;
}

} // namespace frogs
