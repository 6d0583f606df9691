// Windows' dark app mode (under_wine.sh sets it in the registry): the form
// in the game layer's dark palette, each button's caption in the colour the
// readability rule gives it there, and the board's letters read as ever.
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

} // namespace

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
