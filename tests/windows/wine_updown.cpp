// The number's arrows under Wine, as a spin box's: a press steps at once and
// its release no more; held, they repeat after the delay, held off the arrow
// they pause and back on it they go on; the wheel over the number steps a
// notch at a time. A touch's tap is the game layer's and the page's to
// test: Wine makes no touch input.
#include "Player.h"

#include <string>

namespace wine {

void Arrows(const std::wstring& path)
{
    Program program(path);
    const auto frogs = [&] { return std::stoi(program.Text("StaticText1")); };
    const auto expect = [&](int n, const std::string& what) {
        if (!Within(3000, [&] { return frogs() == n; }))
            Fail(what + ": N is " + std::to_string(frogs()) + ", not " + std::to_string(n));
        std::printf("%s: N = %d\n", what.c_str(), frogs());
    };
    // N once it has stopped changing: what it is after three intervals
    // without a step, the program having caught up with the input.
    const auto settled = [&] {
        int seen = frogs();
        for (int tries = 0; tries < 20; ++tries) {
            Sleep(3 * frogs::kRepeatIntervalMs);
            if (frogs() == seen)
                break;
            seen = frogs();
        }
        return seen;
    };
    const frogs::Bounds up = frogs::layout::UpArrow();
    const POINT onUp = program.OnScreen(up.centreX(), up.centreY());
    const POINT off = program.OnScreen(up.centreX(), up.top + 120);
    MoveTo(onUp);
    Button(MOUSEEVENTF_LEFTDOWN);
    expect(4, "pressed");
    Button(MOUSEEVENTF_LEFTUP);
    Sleep(2 * frogs::kRepeatDelayMs);
    expect(4, "let go");
    Button(MOUSEEVENTF_LEFTDOWN);
    if (!Within(5000, [&] { return frogs() >= 6; }))
        Fail("held, the arrow does not repeat: N is " + std::to_string(frogs()));
    MoveTo(off);
    const int paused = settled(); // a counting arrow never settles
    Sleep(5 * frogs::kRepeatIntervalMs);
    expect(paused, "held off the arrow");
    MoveTo(onUp);
    if (!Within(3000, [&] { return frogs() > paused; }))
        Fail("held back on the arrow, it does not go on");
    Button(MOUSEEVENTF_LEFTUP);
    const int released = settled();
    Sleep(5 * frogs::kRepeatIntervalMs);
    expect(released, "let go after the hold");

    // The wheel over the number: a notch a step, down for fewer, up for more.
    const frogs::Bounds number = frogs::layout::Named("StaticText1").bounds;
    MoveTo(program.OnScreen(number.centreX(), number.centreY()));
    const auto wheel = [](int notches) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(notches * WHEEL_DELTA);
        Send({input});
    };
    wheel(-1);
    expect(released - 1, "a notch down over the number");
    wheel(2);
    expect(released + 1, "two notches up");
}

} // namespace wine
