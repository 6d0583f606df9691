// How the window looks: in Windows' dark app mode (under_wine.sh sets it in
// the registry) the form in the game layer's dark palette, each button's
// caption in the colour the readability rule gives it there, and the
// board's letters read as ever; and the access keys underlined once Alt is
// pressed.
#include "Player.h"

#include "Palette.h"

namespace wine {

namespace {

COLORREF ScreenPixel(POINT p)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Whether some pixel of the control's rectangle is in the colour.
bool Shows(const Program& program, const Bounds& b, COLORREF colour)
{
    for (int y = b.top + 2; y < b.top + b.height - 2; ++y)
        for (int x = b.left + 2; x < b.left + b.width - 2; ++x)
            if (ScreenPixel(program.OnScreen(x, y)) == colour)
                return true;
    return false;
}

// The longest run of pixels in the colour on one row below the baseline of
// a caption centred in the rectangle, where only an underline and the
// letters' descenders stand: the caption's 13-pixel face has its baseline
// 5 pixels below the middle of its character cell.
int LongestRunBelow(const Program& program, const Bounds& b, COLORREF colour)
{
    int longest = 0;
    for (int y = b.centreY() + 6; y < b.top + b.height - 2; ++y)
        for (int x = b.left + 2, run = 0; x < b.left + b.width - 2; ++x) {
            run = ScreenPixel(program.OnScreen(x, y)) == colour ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    return longest;
}

} // namespace

void AccessKeys(const std::wstring& path)
{
    Program program(path);
    const Look look = {}; // Wine's light system colours
    Key(VK_MENU, false);
    Key(VK_MENU, true);
    // An underline is wider than any stroke of a letter below the baseline
    // (4 to 7 pixels under the Alt letters, at most 1 without them).
    const auto underlined = [&](const Control& c) {
        return LongestRunBelow(program, c.bounds, CaptionColour(c.font.color, look, {})) >= program.Scaled(3);
    };
    const auto keyed = [](const Control& c) { return c.altKey != 0; };
    // The buttons are drawn again once the window has taken the key.
    Within(3000, [&] { return std::all_of(std::begin(layout::kControls), std::end(layout::kControls),
                                          [&](const Control& c) { return !keyed(c) || underlined(c); }); });
    for (const Control& c : layout::kControls) {
        if (!keyed(c))
            continue;
        const int run = LongestRunBelow(program, c.bounds, CaptionColour(c.font.color, look, {}));
        std::printf("%s: the longest run below the baseline %d pixels\n", std::string(c.name).c_str(), run);
        if (!underlined(c))
            Fail(std::string(c.name) + ": no underline under its Alt letter after Alt");
    }
}

void DarkMode(const std::wstring& path)
{
    Program program(path);
    const Look dark{kDarkPalette};
    std::string seen;
    if (!Shows(program, Game(), seen))
        Fail("in the dark app mode the start shows " + seen);
    // Beside every control: the form's face.
    if (const COLORREF face = ScreenPixel(program.OnScreen(4, 200)); face != kDarkPalette.face)
        Fail("the form's face is " + std::to_string(face) + ", not the dark palette's");
    for (const Control& c : layout::kControls) {
        if (c.kind != ControlKind::SpeedButton && c.kind != ControlKind::BitBtn)
            continue;
        if (!Shows(program, c.bounds, CaptionColour(c.font.color, dark, {})))
            Fail(std::string(c.name) + ": no pixel in its caption's dark colour");
    }
    std::printf("dark app mode: the form's face %06lx\n", ScreenPixel(program.OnScreen(4, 200)));
}

} // namespace wine
