// Unequal counts in the window: Alt+N shows the Y-frogs' number where the
// layout puts it, named for a screen reader; a learner's 2 X-frogs and 3
// Y-frogs set by mouse and keys and played to the goal by hints; and the
// switch off gives today's form back, pixel for pixel.
#include "Player.h"

namespace wine {

namespace {

int UpDowns(HWND form)
{
    int count = 0;
    for (HWND child = FindWindowExW(form, nullptr, UPDOWN_CLASSW, nullptr); child != nullptr;
         child = FindWindowExW(form, child, UPDOWN_CLASSW, nullptr))
        count += IsWindowVisible(child) ? 1 : 0;
    return count;
}

// The control standing in the middle of where the layout puts it then.
HWND ControlAt(const Program& program, std::string_view name, bool unequal)
{
    const Bounds b = layout::WindowControl(name, unequal).bounds;
    return ChildWindowFromPointEx(program.form(), {program.Scaled(b.centreX()), program.Scaled(b.centreY())},
                                  CWP_SKIPINVISIBLE);
}

std::string TextOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return Narrow(text);
}

std::vector<COLORREF> FormPixels(const Program& program)
{
    RECT client{};
    GetClientRect(program.form(), &client);
    MapWindowPoints(program.form(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    return ScreenPixels(client);
}

void Press(const char* chord) { Chord(scenario::ParseChord(chord)); }

} // namespace

void Unequal(const std::wstring& path)
{
    Program program(path);
    // The keyboard's cues on, the focus's and the access keys', as keys
    // turn them on: Tab and back, and Alt with a letter that is no key.
    Press("Tab");
    Press("Shift+Tab");
    Press("Alt+Shift+P");
    program.Idle();
    if (!Within(3000, [&] { return program.FocusedName() == "kikkersUpDown"; }))
        Fail("Shift+Tab does not bring the focus back to the number");
    Sleep(300);
    const std::vector<COLORREF> today = FormPixels(program);
    if (UpDowns(program.form()) != 1)
        Fail("the form does not start with one number");

    Press("Alt+N");
    if (!Within(3000, [&] { return UpDowns(program.form()) == 2; }))
        Fail("Alt+N shows no second number");
    const struct {
        std::string_view control, text; // the up-downs' texts are what a screen reader calls them
    } named[] = {{"Label1", "aantal X- en Y-kikkers"}, {"kikkersUpDown", "aantal X-kikkers"},
                 {"yUpDown", "aantal Y-kikkers"},     {"StaticText1", "3"},
                 {"StaticText2", "3"}};
    program.Idle();
    for (const auto& [control, text] : named) {
        const auto says = [&, control = control] { return TextOf(ControlAt(program, control, true)); };
        if (!Within(3000, [&, text = text] { return says() == text; }))
            Fail(std::string(control) + " where the layout puts it says \"" + says() + "\", not \"" + std::string(text) + "\"");
    }

    // The mouse: the X-frogs' down arrow; the keys: Tab to the Y-frogs', Up and Down.
    const Bounds down = layout::DownArrow(layout::WindowControl("kikkersUpDown", true).bounds);
    MoveTo(program.OnScreen(down.centreX(), down.centreY()));
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
    program.Idle();
    if (!Within(3000, [&] { return program.Row({2, 3}) == "XX_YYY"; }))
        Fail("the X-frogs' down arrow gives the row " + program.Row({2, 3}) + ", not XX_YYY");
    Press("Tab");
    Press("Up");
    program.Idle();
    if (!Within(3000, [&] { return TextOf(ControlAt(program, "StaticText2", true)) == "4"; }))
        Fail("Up on the Y-frogs' number after Tab does not make it 4");
    Press("Down");
    program.Idle();
    if (!Within(3000, [&] { return program.Row({2, 3}) == "XX_YYY"; }))
        Fail("Down on it does not bring back XX_YYY: " + program.Row({2, 3}));

    // By hints to the goal, the record open.
    Press("Alt+L");
    for (int k = 0; k < 11; ++k) {
        Press("Alt+I");
        Press("Space");
        program.Idle();
    }
    if (!Within(3000, [&] { return program.Row({2, 3}) == "YYY_XX"; }))
        Fail("eleven hints played give " + program.Row({2, 3}) + ", not YYY_XX");
    const std::string record = program.RecordLine();
    if (!record.ends_with(". 5 schuiven en 6 sprongen; opgelost in 11 zetten, het minste"))
        Fail("the record says \"" + record + "\"");
    std::printf("the record: %s\n", record.c_str());

    // Off: one number again, N of each kind; N = 3 and the start's form,
    // as it was.
    Press("Alt+N");
    if (!Within(3000, [&] { return UpDowns(program.form()) == 1; }))
        Fail("Alt+N again leaves two numbers");
    Press("Alt+L");
    for (int tabs = 0; tabs < 4 && program.FocusedName() != "kikkersUpDown"; ++tabs) {
        const HWND before = program.Focused();
        Press("Shift+Tab");
        Within(3000, [&] { return program.Focused() != before; });
    }
    Press("Up");
    Press("Alt+C");
    program.Idle();
    if (!Within(3000, [&] { return program.Row(3) == "XXX_YYY" && program.FocusedName() == "kikkersUpDown"; }))
        Fail("no start position of 3 with the focus on the number: " + program.Row(3) + ", " + program.FocusedName());
    Sleep(300);
    const std::vector<COLORREF> after = FormPixels(program);
    const auto differ = [&] {
        if (after.size() != today.size())
            return -1;
        int n = 0;
        for (std::size_t i = 0; i < after.size(); ++i)
            n += after[i] != today[i];
        return n;
    };
    if (!Within(3000, [&] { return differ() == 0; })) {
        // Where: the rectangle round the pixels that differ.
        RECT client{};
        GetClientRect(program.form(), &client);
        const int width = client.right;
        RECT where{width, 1 << 20, -1, -1};
        for (std::size_t i = 0; after.size() == today.size() && i < after.size(); ++i)
            if (after[i] != today[i]) {
                const int x = int(i) % width, y = int(i) / width;
                where = {std::min<LONG>(where.left, x), std::min<LONG>(where.top, y), std::max<LONG>(where.right, x),
                         std::max<LONG>(where.bottom, y)};
            }
        Fail("the form with the switch off differs from today's at " + std::to_string(differ()) + " pixels, in " +
             std::to_string(where.left) + "," + std::to_string(where.top) + " to " + std::to_string(where.right) + "," +
             std::to_string(where.bottom));
    }
}

} // namespace wine
