// The help as a Windows dialog: F1 opens it centred on the window, a
// heading over each part, the names of the buttons and keys in one column
// and what they do in another, every text whole and none empty, buttons
// with room round their captions; Escape closes it, and its "Over
// plompwissel" opens the About box with the program's icon.
#include "Player.h"

#include "Help.h"

namespace wine {

namespace {

struct Shown {
    std::wstring text;
    RECT at; // on the screen
    bool whole; // the text fits its rectangle
    int needs;  // pixels wide on one line
};

// The desktop's message font, which the dialog's texts are in, bold or not.
// (A font of another process cannot be read under Wine: its handle is that
// process's own.)
HFONT MessageFont(int dpi, bool bold)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi));
    if (bold)
        metrics.lfMessageFont.lfWeight = FW_BOLD;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The dialog's texts or buttons, in the order they were made; the texts in
// `bold` measured in the bold face.
std::vector<Shown> Texts(HWND dialog, const wchar_t* kind, const std::vector<std::wstring>& bold)
{
    const int dpi = int(GetDpiForWindow(dialog));
    const HFONT plain = MessageFont(dpi, false), heavy = MessageFont(dpi, true);
    const HDC dc = GetDC(nullptr);
    std::vector<Shown> out;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {}, text[512] = {};
        GetClassNameW(child, name, 32);
        if (_wcsicmp(name, kind) != 0)
            continue;
        GetWindowTextW(child, text, 512);
        Shown shown{text, {}, false, 0};
        GetWindowRect(child, &shown.at);
        const HGDIOBJ before = SelectObject(dc, std::find(bold.begin(), bold.end(), text) != bold.end() ? heavy : plain);
        RECT need{0, 0, shown.at.right - shown.at.left, 0};
        DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        SIZE single{};
        GetTextExtentPoint32W(dc, text, int(wcslen(text)), &single);
        SelectObject(dc, before);
        shown.needs = single.cx;
        // A button's caption with room for its edge on either side.
        shown.whole = need.bottom <= shown.at.bottom - shown.at.top &&
                      (_wcsicmp(kind, L"Button") != 0 || single.cx + 2 * MulDiv(8, dpi, 96) <= shown.at.right - shown.at.left);
        out.push_back(shown);
    }
    ReleaseDC(nullptr, dc);
    DeleteObject(plain);
    DeleteObject(heavy);
    return out;
}

HWND Opened(std::string_view title)
{
    HWND found = nullptr;
    Within(5000, [&] { return (found = FindWindowW(L"#32770", Wide(std::string(title)).c_str())) != nullptr && IsWindowVisible(found); });
    return found;
}

POINT Centre(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace

void HelpBox(const std::wstring& path, frogs::Language language)
{
    Program program(path);
    Key(VK_F1, false);
    Key(VK_F1, true);
    const HWND help = Opened(frogs::Tr(language, frogs::kHelpTitle));
    if (!help)
        Fail("F1 opens no help dialog");
    const POINT centre = Centre(help), form = Centre(program.form());
    std::printf("the help at %ld,%ld, the window at %ld,%ld\n", centre.x, centre.y, form.x, form.y);
    if (std::abs(centre.x - form.x) > 1 || std::abs(centre.y - form.y) > 1)
        Fail("the help is not centred on the window");

    // A heading over each part, first in it, and no text empty or cut off.
    std::vector<std::wstring> headings;
    for (const frogs::HelpPart& part : frogs::HelpParts(frogs::DesktopHelpHtml(language)))
        headings.push_back(Wide(part.heading));
    // The game's heading is its first sentence without the full stop.
    std::string game(frogs::Tr(language, "Het kikkerspel."));
    if (!game.empty() && game.back() == '.')
        game.pop_back();
    const std::vector<std::wstring> parts{Wide(game), Wide(std::string(frogs::Tr(language, "Knoppen"))),
                                          Wide(std::string(frogs::Tr(language, "Toetsen")))};
    if (headings != parts)
        Fail("the help's parts are not the game, the buttons and the keys");
    const std::vector<Shown> texts = Texts(help, L"Static", headings);
    for (const Shown& t : texts) {
        if (t.text.empty())
            Fail("an empty line in the help");
        if (!t.whole)
            Fail("cut off: " + Narrow(t.text));
    }
    for (const std::wstring& heading : headings)
        if (std::none_of(texts.begin(), texts.end(), [&](const Shown& t) { return t.text == heading; }))
            Fail("no heading " + Narrow(heading));
    // In each part every row's name at one left edge, and what it does at
    // another, clear of the names.
    int rows = 0;
    for (const frogs::HelpPart& part : frogs::HelpParts(frogs::DesktopHelpHtml(language))) {
        LONG names = -1, what = -1, namesRight = 0;
        for (const auto& [name, does] : part.rows) {
            const auto at = [&](const std::string& utf8) {
                const auto found = std::find_if(texts.begin(), texts.end(), [&](const Shown& t) { return t.text == Wide(utf8); });
                if (found == texts.end())
                    Fail("not in the help: " + utf8);
                return found == texts.end() ? RECT{} : found->at;
            };
            const RECT n = at(name), d = at(does);
            if ((names >= 0 && n.left != names) || (what >= 0 && d.left != what) || n.top != d.top)
                Fail("out of line: " + name);
            names = n.left, what = d.left, namesRight = std::max(namesRight, n.right);
            ++rows;
        }
        if (!part.rows.empty() && what <= namesRight)
            Fail(part.heading + ": what they do stands over their names");
        if (!part.rows.empty())
            std::printf("%s: %zu rows in two columns, the second %ld pixels in\n", part.heading.c_str(), part.rows.size(),
                        what - names);
    }
    for (const Shown& button : Texts(help, L"Button", {}))
        if (!button.whole)
            Fail("a button's caption has no room: " + Narrow(button.text) + ", " + std::to_string(button.needs) + " pixels in " +
                 std::to_string(button.at.right - button.at.left));

    // Escape closes it; opened again, its second button opens the About box.
    Key(VK_ESCAPE, false);
    Key(VK_ESCAPE, true);
    if (!Within(3000, [&] { return !IsWindow(help); }))
        Fail("Escape does not close the help");
    Key(VK_F1, false);
    Key(VK_F1, true);
    const HWND again = Opened(frogs::Tr(language, frogs::kHelpTitle));
    if (!again)
        Fail("F1 does not open the help again");
    PostMessageW(again, WM_COMMAND, IDHELP, 0);
    const HWND about = Opened(frogs::Tr(language, frogs::kAboutTitle));
    if (!about)
        Fail("\"Over plompwissel\" opens no About box");
    const POINT aboutCentre = Centre(about);
    std::printf("the About box at %ld,%ld\n", aboutCentre.x, aboutCentre.y);
    // Escape closes the About box, which goes back to the help; Escape
    // closes that too, and the window has the keys again.
    const auto escape = [] {
        Key(VK_ESCAPE, false);
        Key(VK_ESCAPE, true);
    };
    escape();
    if (!Within(3000, [&] { return !IsWindow(about); }))
        Fail("Escape does not close the About box");
    const HWND back = Opened(frogs::Tr(language, frogs::kHelpTitle));
    if (!back)
        Fail("the About box closed does not go back to the help");
    escape();
    if (!Within(3000, [&] { return !IsWindow(back); }))
        Fail("Escape does not close the help");
    if (!Within(3000, [&] { return GetForegroundWindow() == program.form(); }))
        Fail("the window is not in front again after the help");
}

// An Alt chord the game takes ends cleanly whichever key is let go first:
// Alt before the letter (Windows then sends its release as WM_KEYUP, the
// letter being down still) or after it (WM_SYSKEYUP). The window never takes
// the lone Alt for its menu: after either, Tab moves the focus on and F1
// opens the help.
void AltChords(const std::wstring& path)
{
    Program program(path);
    for (const bool altFirst : {true, false}) {
        const std::string how = altFirst ? "Alt let go before W" : "Alt let go after W";
        const std::string before = program.FocusedName();
        Key(VK_MENU, false);
        Key('W', false);
        Key(altFirst ? VK_MENU : 'W', true);
        Key(altFirst ? 'W' : VK_MENU, true);
        program.Idle();
        Key(VK_TAB, false);
        Key(VK_TAB, true);
        if (!Within(3000, [&] { return program.FocusedName() != before; }))
            Fail(how + ": Tab leaves the focus on " + before + (Program::Menu() ? ", a menu open" : ""));
        Key(VK_F1, false);
        Key(VK_F1, true);
        const HWND help = Opened(frogs::Tr(frogs::Language::Dutch, frogs::kHelpTitle));
        if (!help)
            Fail(how + ": F1 opens no help");
        PostMessageW(help, WM_CLOSE, 0, 0);
        if (!Within(3000, [&] { return !IsWindow(help); }))
            Fail(how + ": the help does not close");
        std::printf("%s: Tab took the focus from %s to %s, and F1 opened the help\n", how.c_str(), before.c_str(),
                    program.FocusedName().c_str());
    }
}

// The help inside the screen's work area at any dpi: where its texts do
// not fit they scroll, by the wheel; Escape closes it all the same.
void HelpFits(const std::wstring& path, frogs::Language language)
{
    Program program(path);
    Key(VK_F1, false);
    Key(VK_F1, true);
    const HWND help = Opened(frogs::Tr(language, frogs::kHelpTitle));
    if (!help)
        Fail("F1 opens no help");
    RECT work{}, at{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(help, &at);
    std::printf("the help at %ld,%ld to %ld,%ld in the work area %ld,%ld to %ld,%ld, %u dpi\n", at.left, at.top, at.right,
                at.bottom, work.left, work.top, work.right, work.bottom, GetDpiForWindow(help));
    if (at.left < work.left || at.top < work.top || at.right > work.right || at.bottom > work.bottom)
        Fail("the help is not inside the work area");
    if (const HWND pane = FindWindowExW(help, nullptr, L"plompwissel.HelpPane", nullptr)) {
        // Where its first text stands, which scrolling moves (Wine keeps a
        // window's scroll bar to its own process).
        const auto first = [&] {
            RECT r{};
            GetWindowRect(GetWindow(pane, GW_CHILD), &r);
            return r.top;
        };
        const LONG before = first();
        RECT shown{};
        GetWindowRect(pane, &shown);
        MoveTo({(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2});
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        input.mi.mouseData = DWORD(-WHEEL_DELTA);
        Send({input});
        if (!Within(3000, [&] { return first() < before; }))
            Fail("the wheel does not scroll the help's texts");
        std::printf("the help's texts scroll: %ld pixels up after a notch\n", before - first());
    }
    Key(VK_ESCAPE, false);
    Key(VK_ESCAPE, true);
    if (!Within(3000, [&] { return !IsWindow(help); }))
        Fail("Escape does not close the help");
}

} // namespace wine
