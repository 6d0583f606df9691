// The player's hands and eyes, as Player.h lists them.
#include "Player.h"

#include "Help.h"

namespace wine {

// Plays each scripted action twice, as real input to the running program and as calls on the
// test's own Game, so that Shows can compare the two. Pointer input goes from MoveTo and Button
// through Mouse, and keys from Chord through Key, and both end in Send. The pointer's place lives
// in the shared `pointer`, so MoveTo has to come before Button. The window answers in its own
// time, so state is polled with Within. A failed check is counted by Fail and the run goes on;
// only an unknown verb throws.
void Fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

std::wstring Wide(const std::string& utf8)
{
    std::wstring out;
    // A length of -1 makes the size count the terminating zero: "abc" gives 4, and the string is
    // resized to 3. The second call then writes its zero onto the string's own terminator. A
    // failed conversion gives size 0 and so an empty string.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    out.resize(size > 0 ? size - 1 : 0);
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, out.data(), size);
    return out;
}

COLORREF ScreenPixel(POINT p)
{
    const HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

std::vector<COLORREF> ScreenPixels(const RECT& area)
{
    const SIZE size{area.right - area.left, area.bottom - area.top};
    const HDC screen = GetDC(nullptr), copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP image = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<COLORREF> pixels(std::size_t(std::max(0L, size.cx)) * std::max(0L, size.cy), CLR_INVALID);
    if (!image || !bits) {
        Fail("the screen's pixels cannot be read here (" + std::to_string(size.cx) + " x " + std::to_string(size.cy) + ")");
        DeleteDC(copy);
        ReleaseDC(nullptr, screen);
        return pixels;
    }
    const HGDIOBJ before = SelectObject(copy, image);
    BitBlt(copy, 0, 0, size.cx, size.cy, screen, area.left, area.top, SRCCOPY);
    const auto* row = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) // blue, green, red, unused
        pixels[i] = RGB(row[4 * i + 2], row[4 * i + 1], row[4 * i]);
    SelectObject(copy, before);
    DeleteObject(image);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    return pixels;
}

std::string Narrow(const std::wstring& wide)
{
    std::string out;
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    out.resize(size > 0 ? size - 1 : 0);
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

bool Within(int milliseconds, const std::function<bool()>& holds)
{
    // The condition is asked before the first sleep, so it is tested even with a time of 0. The
    // unsigned subtraction stays right when the tick count wraps round.
    for (const DWORD start = GetTickCount(); !holds();) {
        if (GetTickCount() - start > DWORD(milliseconds))
            return holds();
        Sleep(10);
    }
    return true;
}

void Send(std::vector<INPUT> inputs) { SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)); }

void Mouse(POINT p, DWORD flags)
{
    // Kept apart from `pointer` because TakesHover calls Mouse directly, with a point one pixel
    // aside, and leaves `pointer` as it was.
    static POINT sent{-1, -1};
    const bool moves = p.x != sent.x || p.y != sent.y;
    sent = p;
    DWORD owner = 0;
    GetWindowThreadProcessId(WindowFromPoint(p), &owner);
    // Counted before the pointer moves: a report that came in between would otherwise be taken for
    // an old one, and WaitFor would wait in vain.
    const LONG reports = Reports::count();
    if (moves)
        SetCursorPos(p.x, p.y); // the X server's pointer too
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute coordinates run over 65536 steps per screen. The 1 added keeps the way back from
    // falling a pixel short: on a width of 1920, x = 100 gives 3413, which scales back to 99.99,
    // while 3414 gives 100.02.
    input.mi.dx = MulDiv(p.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(p.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    Send({input});
    // A button event at an unchanged place brings no report, so only real moves wait. A report
    // that fails to come is counted, not failed.
    if (moves && programProcess != 0 && owner == programProcess && !Reports::WaitFor(p, reports))
        ++movesUnreported;
}

bool MoveTo(POINT p)
{
    // Perform relies on this result: without a move it neither tells the game of one nor waits for
    // a hover.
    if (p.x == pointer.x && p.y == pointer.y)
        return false;
    pointer = p;
    Mouse(p, 0);
    return true;
}

void Button(DWORD flags) { Mouse(pointer, flags); }

void Key(WORD vk, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    Send({input});
}

void Chord(const scenario::Chord& chord)
{
    static const std::map<std::string, WORD> named = {
        {"Left", VK_LEFT},   {"Right", VK_RIGHT},   {"Up", VK_UP},     {"Down", VK_DOWN}, {"Space", VK_SPACE},
        {"Enter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"F1", VK_F1},     {"PageUp", VK_PRIOR}, {"Tab", VK_TAB},
    };
    const auto found = named.find(chord.key);
    // Capital letters and digits are their own virtual-key codes, so "A" needs no entry in the
    // table.
    const WORD key = found != named.end() ? found->second : WORD(chord.key[0]);
    std::vector<WORD> held;
    for (const auto& [on, vk] : {std::pair{chord.ctrl, VK_CONTROL}, {chord.alt, VK_MENU}, {chord.shift, VK_SHIFT},
                                 {chord.meta, VK_LWIN}})
        if (on)
            held.push_back(WORD(vk));
    for (const WORD vk : held)
        Key(vk, false);
    Key(key, false);
    Key(key, true);
    // Let go in reverse order, after the key itself, so that the modifiers are down for the whole
    // keystroke.
    for (auto vk = held.rbegin(); vk != held.rend(); ++vk)
        Key(*vk, true);
}

void Perform(Program& program, Game& game, Player& player, const scenario::Action& action)
{
    const std::string& verb = action.verb;
    const auto centre = [&](std::string_view name) {
        const Bounds b = layout::Named(name).bounds;
        return program.OnScreen(b.centreX(), b.centreY());
    };
    const auto click = [&](POINT p) {
        MoveTo(p);
        Button(MOUSEEVENTF_LEFTDOWN);
        Button(MOUSEEVENTF_LEFTUP);
    };
    const Bounds board = layout::Named("PaintBox1").bounds;
    if (verb == "hover" || verb == "hover-held") {
        // Held: the right button, pressed beside the controls, is down while the pointer comes.
        const bool held = verb == "hover-held";
        if (held) {
            MoveTo(program.OnScreen(10, 200));
            Button(MOUSEEVENTF_RIGHTDOWN);
        }
        const POINT point = program.OnScreen(board.left + CellCentreX(Cell(action.cell)), board.top + kCellCentreY);
        const bool moved = MoveTo(point);
        if (held) {
            program.Idle(); // the move taken while the button is down
            Button(MOUSEEVENTF_RIGHTUP);
        }
        if (moved)
            program.TakesHover(point, game.PointerMove(CellCentreX(Cell(action.cell)), kCellCentreY, held || player.holding));
    } else if (verb == "press") {
        // With the left button held, another one.
        Button(player.holding ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
        Button(player.holding ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
        game.PointerDown();
    } else if (verb == "hold" || verb == "release") {
        player.holding = verb == "hold";
        Button(player.holding ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
        if (player.holding)
            game.PointerDown();
    } else if (verb == "click-form") {
        click(program.OnScreen(10, 200));
    } else if (const auto b = scenario::kControlVerbs.find(verb); b != scenario::kControlVerbs.end()) {
        const scenario::ControlVerb& clicked = b->second;
        if (clicked.control == "kikkersUpDown" || clicked.control == "yUpDown") {
            // Where the arrows stand with the counts as they are.
            const Bounds arrows = layout::WindowControl(clicked.control, game.unequal()).bounds;
            const bool up = clicked.command == Command::MoreFrogs || clicked.command == Command::MoreYFrogs;
            const Bounds arrow = up ? layout::UpArrow(arrows) : layout::DownArrow(arrows);
            click(program.OnScreen(arrow.centreX(), arrow.centreY()));
        } else {
            click(centre(clicked.control));
        }
        game.Perform(clicked.command);
        scenario::Click(player, clicked);
    } else if (const auto k = scenario::kBoardVerbs.find(verb); k != scenario::kBoardVerbs.end()) {
        // Tab to the board, as a player would.
        // Each Tab moves the focus on: wait for it to move before the next.
        const HWND target = program.At("PaintBox1");
        for (int tabs = 0; tabs < 8 && program.Focused() != target; ++tabs) {
            const HWND before = program.Focused();
            Chord({false, false, false, false, "Tab"});
            if (!Within(3000, [&] { return program.Focused() != before; }))
                Fail("Tab does not move the focus");
        }
        if (program.Focused() != target)
            Fail("Tab never reaches the board");
        player.focus = Focus::Board;
        Chord(scenario::ParseChord(std::string(k->second.key)));
        game.Perform(k->second.command);
    } else if (verb == "hold-up" || verb == "hold-down") {
        const Bounds arrow = verb == "hold-up" ? layout::UpArrow() : layout::DownArrow();
        MoveTo(program.OnScreen(arrow.centreX(), arrow.centreY()));
        Button(MOUSEEVENTF_LEFTDOWN);
        if (!Within(20000, [&] { return program.Text("StaticText1") == std::to_string(action.cell); }))
            Fail(verb + " never reaches " + std::to_string(action.cell));
        Button(MOUSEEVENTF_LEFTUP);
        game.SetFrogs(action.cell);
        player.focus = Focus::Number;
    } else if (verb == "key") {
        const scenario::Chord chord = scenario::ParseChord(action.keys);
        Chord(chord);
        if (const std::optional<KeyPress> press = scenario::ToKeyPress(chord))
            scenario::PressKey(game, player, *press);
        // A key that gives the board the focus (a tip): the program has done
        // so before the next action, which may be a key of the board's.
        if (player.focus == Focus::Board &&
            !Within(3000, [&] { return program.Focused() == program.At("PaintBox1"); }))
            Fail("the board does not take the focus: it is on " + program.FocusedName());
    } else {
        throw std::runtime_error("unknown action " + verb);
    }
}

bool Shows(const Program& program, const Game& game, std::string& seen)
{
    program.Idle();
    // While the help is open it stands over the form: what the screen shows
    // where the board is, is the help's, and only the texts are compared.
    const auto helpOpen = [&] {
        const HWND help = FindWindowW(L"#32770", Wide(std::string(Tr(game.language(), kHelpTitle))).c_str());
        return help != nullptr && IsWindowVisible(help);
    };
    const auto row = [&] { return helpOpen() ? game.rowText() : program.Row(game.counts()); };
    const bool same = Within(3000, [&] {
        return row() == game.rowText() && program.Text("msgLabel") == game.message() &&
               program.Text("StaticText1") == std::to_string(game.frogsPerKind()) &&
               program.Text("goBtn") == game.caption();
    });
    seen = (helpOpen() ? std::string("(the help over the board)") : program.Row(game.counts())) + " \"" +
           program.Text("msgLabel") + "\" N=" + program.Text("StaticText1") + " " + program.Text("goBtn");
    return same;
}

} // namespace wine
