// The colours behind the layout's system colours, and the rule that keeps
// every text and highlight readable on them, for every front end: the
// window takes its palette from the desktop, the page from the browser's
// light or dark scheme. No Qt here.
#pragma once

#include "Layout.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace frogs {

// What a palette gives the system colours.
struct Palette {
    TColor face;      // clBtnFace: the form's background and every button's
    TColor text;      // clWindowText
    TColor highlight; // clHighlight

    bool operator==(const Palette&) const = default;
};

// Qt's own light palette (the Fusion style's), which the page uses too.
inline constexpr Palette kLightPalette{0xEFEFEF, 0x000000, 0xC68C30};
// A dark desktop palette: qt6ct's "darker" scheme, as a Plasma dark colour
// scheme gives; the page's dark scheme.
inline constexpr Palette kDarkPalette{0x454242, 0xFFFFFF, 0x8A6012};

// WCAG's ratios: large or bold captions need 3 to 1; the frog letters, the
// game itself, are held to the enhanced 7 to 1 rather than the minimum 4.5.
// Asked for more contrast, captions reach 4.5 to 1 and the highlights (the
// frame on a frog that can move, the focus ring, the keyboard cursor) the
// 3 to 1 that WCAG asks of a control's parts.
inline constexpr double kCaptionContrast = 3.0;
inline constexpr double kMoreCaptionContrast = 4.5;
inline constexpr double kLetterContrast = 7.0;
inline constexpr double kMoreHighlightContrast = 3.0;

// Whether the palette's face is light (a light desktop's, or the page's
// light scheme), its text dark.
bool IsLight(const Palette& palette);

// The system colours a Windows desktop draws its own controls in
// (GetSysColor's), those the window takes. With high contrast on, the
// window draws in these and in nothing else.
struct SystemColours {
    TColor face;          // COLOR_BTNFACE: the form and its buttons
    TColor buttonText;    // COLOR_BTNTEXT: the buttons' captions
    TColor window;        // COLOR_WINDOW: the board's cells
    TColor windowText;    // COLOR_WINDOWTEXT: the labels, the letters, the board's frame and marks
    TColor highlight;     // COLOR_HIGHLIGHT: the chosen mode, a frog that can move, the focus marks
    TColor highlightText; // COLOR_HIGHLIGHTTEXT: the chosen mode's caption

    bool operator==(const SystemColours&) const = default;
};

// How a front end is asked to look.
struct Look {
    Palette palette = kLightPalette;
    bool moreContrast = false;
    // High contrast on: the desktop's own colours, which then are every
    // colour drawn (the palette is theirs, and more contrast is asked).
    std::optional<SystemColours> system = std::nullopt;
    // The form in a finger's arrangement, on a touch screen.
    bool finger = false;

    // The look of a desktop with high contrast on, in its colours.
    static Look HighContrast(const SystemColours& colours)
    {
        return {{colours.face, colours.windowText, colours.highlight}, true, colours};
    }

    // 1 to 1 holds for any colour: the palette's own highlight stands.
    double highlightContrast() const { return moreContrast ? kMoreHighlightContrast : 1.0; }

    // A light look of the window's form, as the toolkits' own light styles
    // draw it: a chosen mode shown by its button's pressed shade, the focus
    // ring in the palette's highlight. Every other look (dark, more
    // contrast, high contrast, a finger's form) marks both so that they
    // stand out at 3 to 1.
    bool plain() const { return IsLight(palette) && !moreContrast && !system && !finger; }
};

// The colour a system colour has on the palette; any other colour itself.
TColor Resolve(TColor colour, const Palette& palette);

// The contrast ratio of two colours as WCAG defines it: 1 (none) to 21.
double Contrast(TColor a, TColor b);

// The colour made lighter as Qt's QColor::lighter makes it: its value
// (HSV) times percent / 100, and where that passes white, less saturated.
TColor Lighter(TColor colour, int percent);
// And darker, as QColor::darker: its value divided by percent / 100.
TColor Darker(TColor colour, int percent);

// A colour that can be read on each of the backgrounds (a button's face is
// a gradient): the colour itself when it reaches the ratio on all; otherwise
// the same hue made lighter or darker, whichever reaches the ratio first,
// and at worst white or black. Only a palette that would make a text
// unreadable changes its colour.
TColor Readable(TColor colour, std::initializer_list<TColor> backgrounds, double ratio);

// How a front end shades its push buttons' faces from the look's button
// colour: a gradient up to `lighter` percent of it (Lighter), and held down
// or checked down to `darker` percent (Darker). 100: flat.
struct ButtonShading {
    int lighter = 100;
    int darker = 100;
};

// How the window and the page shade them: Qt's Fusion style draws a push
// button's face as a gradient up to about 150 % of the button colour on a
// dark palette, and a button held down or checked up to 12 % darker; the
// page draws its buttons the same way.
inline constexpr ButtonShading kButtonShading{150, 112};

// A caption's colour on the look's face and on its buttons as the front end
// shades them: the layout's own colour where it reaches kCaptionContrast
// (and the look asks for no more contrast); otherwise a colour that reaches
// kMoreCaptionContrast on the face and on a button up, held down or
// checked.
TColor CaptionColour(TColor wanted, const Look& look, ButtonShading shading);

// A caption's colour on the ChosenFace of a look that is not plain: the
// layout's colour made readable there at kMoreCaptionContrast, also on its
// pressed shade.
TColor CaptionOnChosen(TColor wanted, const Look& look, ButtonShading shading);

// A control's caption and the face it stands on, up or held down (a button
// pressed, or the chosen mode): the form's face and CaptionColour, except
// that a button held down in a look that is not plain stands on its
// ChosenFace, its caption readable there at kMoreCaptionContrast; and that
// with high contrast on a label is in the window's text colour, a button in
// the button's text, and one held down in the highlight's colours, as the
// desktop shows what is selected.
struct CaptionOnFace {
    TColor caption, face;
};
CaptionOnFace CaptionOf(const Control& control, const Look& look, ButtonShading shading, bool down = false);

// The focus ring's and the keyboard cursor's colour on the face: in every
// look but the plain one at kMoreHighlightContrast on the face and on a
// button's face (the page draws a button's focus inside it), shaded as the
// window and the page shade it.
TColor HighlightColour(const Look& look);

// The face of a chosen mode, or of a switch that is on, before the front
// end shades it (its own pressed shade, ButtonShading::darker): in the
// plain look the face itself, which the toolkit's pressed shade marks; with
// high contrast the desktop's highlight; in every other look the palette's
// highlight, lighter or darker until it and its pressed shade stand at
// kMoreHighlightContrast from every shade of a button that is up or only
// held down.
TColor ChosenFace(const Look& look, ButtonShading shading);

// A highlight in a high-contrast scheme on the background: the scheme's
// highlight, or where that does not reach kMoreHighlightContrast on it, the
// scheme's text (a highlight is told by its shape, not its colour alone).
TColor SchemeHighlight(const SystemColours& scheme, TColor background);

} // namespace frogs
