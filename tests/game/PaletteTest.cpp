// The readability rule both front ends colour their texts and highlights by.
#include "BoardPainter.h"
#include "ContrastSchemes.h"
#include "Face.h"
#include "Palette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include <set>

namespace frogs {
namespace {

constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000;
// A front end's buttons, shaded as the window's and the page's are.
constexpr ButtonShading kShading = kButtonShading;

TEST(Contrast, IsWcagsRatio)
{
    EXPECT_DOUBLE_EQ(Contrast(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(clRed, clRed), 1.0);
    // Pure red on white, as WCAG's examples give it: 4.0 to 1.
    EXPECT_NEAR(Contrast(clRed, kWhite), 4.0, 0.01);
}

// Every caption and letter colour on every face it may stand on, at every
// ratio asked for: either already readable and kept, or changed into one
// that reads on each background wherever white or black would.
TEST(Readable, ReachesTheRatioOnEveryBackgroundAndKeepsWhatAlreadyReads)
{
    const TColor wanted[] = {kBlack, kWhite, clPurple, clNavy, clGreen, clRed, kHighlightColor, 0x8A6012, 0xC68C30};
    const TColor faces[] = {kLightPalette.face, kDarkPalette.face, kCellColor, 0x808080, kBlack, kWhite};
    for (const double ratio : {kCaptionContrast, kMoreCaptionContrast, kLetterContrast})
        for (const TColor face : faces)
            for (const TColor colour : wanted) {
                SCOPED_TRACE(testing::Message() << std::hex << "colour " << colour << " on " << face << " at " << ratio);
                const TColor lighter = Lighter(face, 150);
                const TColor got = Readable(colour, {face, lighter}, ratio);
                const auto reads = [&](TColor c) { return Contrast(c, face) >= ratio && Contrast(c, lighter) >= ratio; };
                if (reads(kWhite) || reads(kBlack)) {
                    EXPECT_TRUE(reads(got));
                }
                if (reads(colour)) {
                    EXPECT_EQ(got, colour);
                }
            }
}

// A text that cannot read on both of two backgrounds (mid grey between
// black and white) gets the best of white and black, never an error.
TEST(Readable, FallsBackToWhiteOrBlack)
{
    EXPECT_EQ(Readable(clRed, {kBlack, kWhite}, 21.0), kBlack);
    EXPECT_EQ(Readable(clRed, {kBlack}, 21.0), kWhite);
}

// Made lighter on a dark face, darker on a light one: the hue stays.
TEST(Readable, KeepsTheHueOfAColourItChanges)
{
    struct Row {
        const char* name;
        TColor wanted;
        Look look;
        int channel; // 0 red, 1 green, 2 blue: the one that must stay on top
    };
    const Row rows[] = {
        {"green on the dark face", clGreen, {kDarkPalette}, 1},
        {"red on the light face, more contrast", clRed, {kLightPalette, true}, 0},
        {"navy on the dark face", clNavy, {kDarkPalette}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TColor got = CaptionColour(row.wanted, row.look, kShading);
        EXPECT_NE(got, row.wanted);
        EXPECT_NE(got, kBlack);
        EXPECT_NE(got, kWhite);
        const int channels[] = {int(got & 0xFF), int((got >> 8) & 0xFF), int((got >> 16) & 0xFF)};
        const int top = channels[row.channel], a = channels[(row.channel + 1) % 3], b = channels[(row.channel + 2) % 3];
        EXPECT_GT(top, a);
        EXPECT_GT(top, b);
        EXPECT_EQ(a, b);
    }
}

// The light look is the layout's own colours: nothing on the board or in a
// caption changes, so the light page and window look as they always have.
TEST(Look, LightChangesNoColourOfTheLayout)
{
    const Look light;
    for (const Control& control : layout::kControls)
        EXPECT_EQ(CaptionColour(control.font.color, light, kShading), Resolve(control.font.color, kLightPalette)) << control.name;
    EXPECT_EQ(HighlightColour(light), kLightPalette.highlight);
    Game game;
    game.PointerMove(CellCentreX(5), kCellCentreY, false);
    auto primitives = PaintBoard(game);
    const auto changes = PaintChanges(game, game.PointerMove(CellCentreX(3), kCellCentreY, false));
    primitives.insert(primitives.end(), changes.begin(), changes.end());
    for (const Primitive& p : primitives)
        EXPECT_EQ(Ink(p, light), Resolve(p.colour, kLightPalette));
}

// Each look, in light and dark, with and without more contrast: every
// caption, letter and highlight as far from what it stands on as promised.
TEST(Look, EveryLookReachesItsRatios)
{
    for (const Palette& palette : {kLightPalette, kDarkPalette})
        for (const bool more : {false, true}) {
            const Look look{palette, more};
            SCOPED_TRACE(testing::Message() << (palette == kDarkPalette ? "dark" : "light") << (more ? ", more" : ""));
            for (const Control& control : layout::kControls) {
                // Its own colour at 3 to 1, or a changed one at 4.5 to 1 on every face of its button.
                const TColor caption = CaptionColour(control.font.color, look, kShading);
                const bool own = caption == Resolve(control.font.color, palette);
                const double captions = more || !own ? 4.5 : 3.0;
                EXPECT_GE(Contrast(caption, palette.face), captions) << control.name;
                EXPECT_GE(Contrast(caption, Lighter(palette.face, kShading.lighter)), captions) << control.name;
                if (!own) {
                    EXPECT_GE(Contrast(caption, Darker(palette.face, kShading.darker)), captions) << control.name << " held down";
                }
            }
            if (more) {
                EXPECT_GE(Contrast(HighlightColour(look), palette.face), 3.0);
            }
            Game game;
            const auto changes = PaintChanges(game, game.PointerMove(CellCentreX(3), kCellCentreY, false));
            bool framed = false;
            for (const Primitive& p : changes)
                if (p.kind == Primitive::Kind::Band && p.colour == kHighlightColor) {
                    framed = true;
                    EXPECT_GE(Contrast(Ink(p, look), kCellColor), more ? 3.0 : 1.0);
                }
            EXPECT_TRUE(framed);
            for (const Primitive& p : PaintBoard(game))
                if (p.kind == Primitive::Kind::Letter) {
                    EXPECT_GE(Contrast(Ink(p, look), p.background), 7.0);
                }
        }
}

// CIE 1976's difference of two colours, in L*a*b* under D65: about 2.3 is
// the least an eye sees side by side; at 15 and more two captions are
// colours of their own, not tints of one.
double DeltaE(TColor a, TColor b)
{
    const auto lab = [](TColor c) {
        const auto linear = [](int v) { const double x = v / 255.0; return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); };
        const double r = linear(c & 0xFF), g = linear((c >> 8) & 0xFF), b = linear((c >> 16) & 0xFF);
        const double xyz[] = {(0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, 0.2126 * r + 0.7152 * g + 0.0722 * b,
                              (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883};
        double f[3];
        for (int i = 0; i < 3; ++i)
            f[i] = xyz[i] > 216.0 / 24389.0 ? std::cbrt(xyz[i]) : (24389.0 / 27.0 * xyz[i] + 16.0) / 116.0;
        return std::array<double, 3>{116.0 * f[1] - 16.0, 500.0 * (f[0] - f[1]), 200.0 * (f[1] - f[2])};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Every look but the plain one (the window's light form) marks the focus
// and a chosen mode or a switch that is on at 3 to 1: the ring against the
// face and a button's faces, the chosen face and its pressed shade against
// every shade of a button that is up, its captions readable on it; and the
// buttons' captions on the row of modes stay colours one tells apart.
TEST(Look, EveryLookButThePlainOneMarksTheFocusAndWhatIsChosen)
{
    for (const ButtonShading shading : {kShading, ButtonShading{}})
        for (const Palette& palette : {kLightPalette, kDarkPalette})
            for (const bool more : {false, true})
                for (const bool finger : {false, true}) {
                    Look look{palette, more};
                    look.finger = finger;
                    SCOPED_TRACE(testing::Message() << (palette == kDarkPalette ? "dark" : "light") << (more ? ", more" : "")
                                                    << (finger ? ", finger" : "") << ", shaded to " << shading.lighter);
                    const TColor face = palette.face, chosen = ChosenFace(look, shading);
                    const TColor up[] = {Lighter(face, shading.lighter), face, Darker(face, shading.darker)};
                    if (look.plain()) {
                        EXPECT_EQ(chosen, face) << "the toolkit's own pressed shade marks it";
                        EXPECT_EQ(HighlightColour(look), palette.highlight);
                        continue;
                    }
                    for (const TColor other : up) {
                        EXPECT_GE(Contrast(chosen, other), 3.0);
                        EXPECT_GE(Contrast(Darker(chosen, shading.darker), other), 3.0);
                    }
                    for (const TColor around : {face, Lighter(face, kShading.lighter)})
                        EXPECT_GE(Contrast(HighlightColour(look), around), 3.0);
                    std::vector<TColor> captions;
                    for (const Control& control : layout::kControls) {
                        if (control.kind != ControlKind::SpeedButton && control.kind != ControlKind::BitBtn)
                            continue;
                        const CaptionOnFace down = CaptionOf(control, look, shading, true);
                        EXPECT_EQ(down.face, chosen) << control.name;
                        EXPECT_GE(Contrast(down.caption, chosen), 4.5) << control.name;
                        EXPECT_GE(Contrast(down.caption, Darker(chosen, shading.darker)), 4.5) << control.name;
                        if (control.name != "goBtn") // probeer's colour, on purpose: it plays
                            captions.push_back(CaptionColour(control.font.color, look, kShading));
                    }
                    for (std::size_t i = 0; i < captions.size(); ++i)
                        for (std::size_t j = i + 1; j < captions.size(); ++j)
                            EXPECT_GE(DeltaE(captions[i], captions[j]), 15.0) << std::hex << captions[i] << " and " << captions[j];
                }
}

// With high contrast on, in each of Windows' schemes, every colour the
// window draws is one of the scheme's: every caption up and held down on its
// face, the board at the start and with the values shown, a frog framed
// and the cursor on it, and the focus marks; and each reads on what it
// stands on: captions at 4.5 to 1, letters at 7, the marks and highlights
// at 3.
TEST(HighContrast, EveryColourTheWindowDrawsIsTheSchemesAndReadsOnItsBackground)
{
    for (const ContrastScheme& scheme : kContrastSchemes) {
        SCOPED_TRACE(std::string(scheme.name));
        const Look look = Look::HighContrast(scheme.colours);
        const SystemColours& s = scheme.colours;
        const auto theSchemes = [&](TColor c) {
            return c == s.face || c == s.buttonText || c == s.window || c == s.windowText || c == s.highlight ||
                   c == s.highlightText;
        };
        for (const Control& control : layout::kControls) {
            for (const bool down : {false, true}) {
                const auto [caption, face] = CaptionOf(control, look, kShading, down);
                SCOPED_TRACE(testing::Message() << control.name << (down ? " down" : " up") << std::hex << ": " << caption
                                                << " on " << face);
                EXPECT_TRUE(theSchemes(caption) && theSchemes(face));
                EXPECT_GE(Contrast(caption, face), kMoreCaptionContrast);
            }
        }
        Game game;
        game.ToggleValues();
        std::vector<Primitive> drawn = PaintBoard(game);
        const Update hovered = game.PointerMove(CellCentreX(3), kCellCentreY, false);
        for (const Update& update : {hovered, game.CursorRight(), game.CursorRight(), game.CursorRight()})
            for (const Primitive& p : PaintChanges(game, update))
                drawn.push_back(p);
        for (const std::string_view focused : {"PaintBox1", "kikkersUpDown"})
            for (const Primitive& p : FocusMarks(game, focused))
                drawn.push_back(p);
        std::set<Primitive::Kind> kinds;
        for (const Primitive& p : drawn) {
            const TColor ink = Ink(p, look);
            SCOPED_TRACE(testing::Message() << std::hex << "colour " << p.colour << " drawn in " << ink);
            EXPECT_TRUE(theSchemes(ink));
            if (p.kind == Primitive::Kind::Letter) {
                EXPECT_GE(Contrast(ink, s.window), kLetterContrast);
            } else if (p.colour == kToSolutionColor || p.colour == kDeadEndColor || p.colour == kHighlightColor) {
                EXPECT_GE(Contrast(ink, s.window), kMoreHighlightContrast);
            } else if (p.colour == clHighlight) {
                EXPECT_GE(Contrast(ink, s.face), kMoreHighlightContrast);
            }
            kinds.insert(p.kind);
        }
        EXPECT_EQ(kinds.size(), 3u) << "fills, bands and letters all drawn";
    }
}

} // namespace
} // namespace frogs
