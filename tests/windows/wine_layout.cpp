// The client and every control where the layout table puts them, and their tool tips.
#include "Player.h"

namespace wine {

void Layout(const std::wstring& path)
{
    Program program(path);
    RECT client;
    GetClientRect(program.form(), &client);
    std::printf("dpi %d, client %ld x %ld\n", program.dpi(), client.right, client.bottom);
    // GetClientRect puts left and top at 0, so right and bottom are the width and height.
    if (client.right != program.Scaled(layout::kClientWidth) || client.bottom != program.Scaled(layout::kClientHeight))
        Fail("the client is not the table's size");
    for (const Control& c : layout::kControls) {
        Bounds b = c.bounds;
        // The board's width follows from the number it starts with, 3, so it is computed here and
        // not taken from the table.
        if (c.kind == ControlKind::PaintBox)
            b.width = BoardWidth(3);
        RECT r;
        GetWindowRect(program.At(c.name), &r);
        // The null window stands for the screen, and the RECT is passed as its two corner points.
        MapWindowPoints(nullptr, program.form(), reinterpret_cast<POINT*>(&r), 2);
        // The far edges are scaled as sums, because scaling position and size apart can round
        // differently: at one and a half times, 1 and 1 end at 3, but halves rounded up first give
        // 2 + 2 = 4.
        const RECT want{program.Scaled(b.left), program.Scaled(b.top), program.Scaled(b.left + b.width),
                        program.Scaled(b.top + b.height)};
        if (!EqualRect(&r, &want))
            Fail(std::string(c.name) + " stands at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                 std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top));
    }
    std::string seen;
    if (!Shows(program, Game(), seen))
        Fail("the start shows " + seen);
    // Every control with a key has its tool tip, made once the window is on the screen.
    const auto keyed = std::count_if(std::begin(layout::kControls), std::end(layout::kControls),
                                     [](const Control& c) { return c.altKey != 0; });
    // A tooltip window that is missing or owned by another window counts as 0, so the wait below
    // goes on until the form's own is found with its full count.
    const auto tips = [&] {
        const HWND tips = FindWindowW(TOOLTIPS_CLASSW, nullptr);
        return tips && GetWindow(tips, GW_OWNER) == program.form() ? SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0) : 0;
    };
    if (!Within(3000, [&] { return tips() == keyed; }))
        Fail("the form has " + std::to_string(tips()) + " tool tips, not " + std::to_string(keyed));
}

} // namespace wine
