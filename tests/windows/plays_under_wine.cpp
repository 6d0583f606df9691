// The Windows program played as a person plays it, under Wine: it is started
// from outside, its window found, and real input (SendInput) goes to it; the
// board is read from the screen's pixels and the message line from the
// window, and both are compared with a game of the test's own after every
// action. One of:
//   plays_under_wine layout PROGRAM            the client and every control where the table puts them
//   plays_under_wine scenarios PROGRAM TABLE   every scenario of the table
//   plays_under_wine random PROGRAM SEED COUNT a random session
//   plays_under_wine accessible PROGRAM        what a screen reader is told of the board
//   plays_under_wine teaching PROGRAM          the menu of the move values, the tip and the record, and the marks
#include "Face.h"
#include "Game.h"
#include "Layout.h"
#include "Scenarios.h"

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace frogs;
namespace layout = frogs::layout;

int failures = 0;

void Fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    ++failures;
}

std::string Narrow(const std::wstring& wide)
{
    std::string out;
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    out.resize(size > 0 ? size - 1 : 0);
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Waits until the condition holds, for at most the time given; whether it does.
bool Within(int milliseconds, const std::function<bool()>& holds)
{
    for (const DWORD start = GetTickCount(); !holds();) {
        if (GetTickCount() - start > DWORD(milliseconds))
            return holds();
        Sleep(10);
    }
    return true;
}

// Real input, as the system's own queue takes it.
void Send(std::vector<INPUT> inputs) { SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)); }

// Under Wine a pointer move sent with SendInput moves the system's pointer
// but not the X server's. The X server still reports its pointer now and
// then, where it last stood (when a window opens or closes under it, say),
// and Wine takes each report for a move of the mouse: the program's pointer
// jumps back, and a frog the pointer passed over earlier, in the analyse
// mode, is hovered in the try mode as no player's hand did. So the player moves
// the X server's pointer as well (SetCursorPos), and before it goes on it
// waits for that pointer's report of the new place: a low-level hook sees
// it arrive, as the reports are the only moves that SendInput did not make.
// After that the X server has nothing older to report.
class Reports {
public:
    static void Start()
    {
        ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr);
        WaitForSingleObject(ready_, INFINITE);
    }
    // How many reports came so far.
    static LONG count() { return InterlockedCompareExchange(&count_, 0, 0); }
    // Waits until a report newer than the one counted `since` has the
    // point, at most five seconds; whether it came.
    static bool WaitFor(POINT p, LONG since)
    {
        for (const DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(1))
            if (count() != since && last() == std::pair{p.x, p.y})
                return true;
        return false;
    }

private:
    static DWORD WINAPI Watch(void*)
    {
        SetWindowsHookExW(WH_MOUSE_LL, Hook, GetModuleHandleW(nullptr), 0);
        MSG message;
        SetEvent(ready_);
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        return 0;
    }
    static LRESULT CALLBACK Hook(int code, WPARAM message, LPARAM data)
    {
        const auto* mouse = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
        if (code == HC_ACTION && message == WM_MOUSEMOVE && (mouse->flags & LLMHF_INJECTED) == 0) {
            InterlockedExchange(&x_, mouse->pt.x);
            InterlockedExchange(&y_, mouse->pt.y);
            InterlockedIncrement(&count_);
        }
        return CallNextHookEx(nullptr, code, message, data);
    }
    static std::pair<LONG, LONG> last()
    {
        return {InterlockedCompareExchange(&x_, 0, 0), InterlockedCompareExchange(&y_, 0, 0)};
    }

    static inline HANDLE ready_ = nullptr;
    static inline volatile LONG count_ = 0, x_ = -1, y_ = -1;
};

// The program's process, once it runs: moves over its windows wait for their reports.
DWORD programProcess = 0;
// The moves over its windows whose report did not come, since the start.
int movesUnreported = 0;

// Where the pointer is; the system reports a move only when it changes.
POINT pointer{-1, -1};

// A mouse event at the point. Each carries the point, and a move waits for
// the X server's report of it when the point is over the program.
void Mouse(POINT p, DWORD flags)
{
    static POINT sent{-1, -1};
    const bool moves = p.x != sent.x || p.y != sent.y;
    sent = p;
    DWORD owner = 0;
    GetWindowThreadProcessId(WindowFromPoint(p), &owner);
    const LONG reports = Reports::count();
    if (moves)
        SetCursorPos(p.x, p.y); // the X server's pointer too
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(p.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(p.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    Send({input});
    if (moves && programProcess != 0 && owner == programProcess && !Reports::WaitFor(p, reports))
        ++movesUnreported;
}

// Whether the pointer moved.
bool MoveTo(POINT p)
{
    if (p.x == pointer.x && p.y == pointer.y)
        return false;
    pointer = p;
    Mouse(p, 0);
    return true;
}

// A button pressed or let go where the pointer is.
void Button(DWORD flags) { Mouse(pointer, flags); }

// The program, started anew, and what the screen shows of it.
class Program {
public:
    explicit Program(const std::wstring& path)
    {
        MoveTo({0, 0}); // out of the way: the window does not open under the pointer
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + path + L"\"";
        // Wine's own start of a process can fail on a loaded machine, before
        // the program has run a line: it is tried again, and said.
        for (int tries = 1; !CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                            &startup, &process_);
             ++tries) {
            const DWORD error = GetLastError();
            std::printf("note: the program does not start (error %lu), try %d\n", error, tries);
            if (tries == 3)
                throw std::runtime_error("the program does not start, error " + std::to_string(error));
            Sleep(1000);
        }
        programProcess = process_.dwProcessId;
        WaitForInputIdle(process_.hProcess, 10000);
        if (!Within(10000, [&] { return (form_ = FindWindowW(L"plompwissel.TForm1", L"plompwissel analyse")) != nullptr; }))
            throw std::runtime_error("no window within ten seconds");
        SetForegroundWindow(form_);
        dpi_ = int(GetDpiForWindow(form_));
    }
    ~Program()
    {
        LeaveThePointerAside();
        PostMessageW(form_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    // Waits until the program has taken the input so far.
    void Idle() const { WaitForInputIdle(process_.hProcess, 2000); }
    int dpi() const { return dpi_; }
    int Scaled(int formPixels) const { return MulDiv(formPixels, dpi_, 96); }
    HWND form() const { return form_; }

    // A point of the form, in form pixels, on the screen.
    POINT OnScreen(int x, int y) const
    {
        POINT p{Scaled(x), Scaled(y)};
        ClientToScreen(form_, &p);
        return p;
    }
    // The control the table puts at its rectangle's centre.
    HWND At(std::string_view name) const
    {
        const Bounds b = layout::Named(name).bounds;
        return ChildWindowFromPointEx(form_, {Scaled(b.left + 2), Scaled(b.top + 2)}, CWP_SKIPINVISIBLE);
    }
    HWND Focused() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }
    std::string Text(std::string_view name) const
    {
        wchar_t text[256] = {};
        GetWindowTextW(At(name), text, 256);
        return Narrow(text);
    }
    // The row as the board's pixels show it: each cell's dark ink read as
    // a letter ("_" low in the cell, "X" wide at its foot, "Y" on a stem).
    std::string Row(int frogs) const
    {
        const int width = Scaled(BoardWidth(frogs)), height = Scaled(kBoardHeight);
        const POINT origin = OnScreen(layout::Named("PaintBox1").bounds.left, layout::Named("PaintBox1").bounds.top);
        const HDC screen = GetDC(nullptr), memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        const HBITMAP image = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(memory, image);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const auto* pixel = static_cast<const std::uint32_t*>(bits);
        // The letters' ink is dark and grey; the move values' coloured marks are not.
        const auto dark = [&](int x, int y) {
            const std::uint32_t p = pixel[y * width + x];
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            return (r + g + b) / 3 < 100 && std::max({r, g, b}) - std::min({r, g, b}) < 60;
        };
        std::string row;
        for (int a = 1; a <= CellsInRow(frogs); ++a) {
            const int left = Scaled(kCellWidth * (a - 1) + 1), right = Scaled(kCellWidth * a - 1);
            int top = height, bottom = -1;
            for (int y = Scaled(1); y < Scaled(kBoardHeight - 1); ++y)
                for (int x = left; x < right; ++x)
                    if (dark(x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            int first = right, last = -1;
            for (int x = left; bottom >= 0 && x < right; ++x)
                if (dark(x, bottom)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            row += bottom < 0                  ? '.'
                   : top >= Scaled(20)         ? '_'
                   : last - first >= Scaled(6) ? 'X'
                                               : 'Y';
        }
        DeleteDC(memory);
        DeleteObject(image);
        ReleaseDC(nullptr, screen);
        return row;
    }

    // The colour the screen shows at a point of the board, in board pixels:
    // the middle of the screen pixels it is drawn on.
    COLORREF BoardPixel(int x, int y) const
    {
        const Bounds board = layout::Named("PaintBox1").bounds;
        POINT p{(Scaled(board.left + x) + Scaled(board.left + x + 1)) / 2, (Scaled(board.top + y) + Scaled(board.top + y + 1)) / 2};
        ClientToScreen(form_, &p);
        const HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, p.x, p.y);
        ReleaseDC(nullptr, screen);
        return colour;
    }
    // Whether the frame on a frog that can move stands on the cell.
    bool FrameOn(Cell a) const { return BoardPixel(kCellWidth * a - 17, kBoardHeight / 2) == RGB(255, 128, 0); }
    // Waits until the window shows what a pointer move to the point did to
    // the test's game: the frame on the new cell, off the old one. Under
    // Wine the X server's late report of an earlier position can move the
    // window's pointer back; a person's mouse never does that, so the move
    // is then sent again, a pixel aside in the same cell, and counted.
    void TakesHover(POINT point, const Update& update)
    {
        const auto taken = [&] {
            if (update.highlight != 0)
                return FrameOn(update.highlight);
            return std::none_of(update.cells.begin(), update.cells.end(), [&](Cell a) { return FrameOn(a); });
        };
        if (update.highlight == 0 && update.cells.empty())
            return;
        Idle();
        for (int again = 0; !Within(1500, taken); ++again) {
            if (again == 2)
                return Fail("the window does not take the pointer's move");
            ++movesSentAgain;
            Mouse({point.x + 1, point.y}, 0);
            Mouse(point, 0);
            Idle();
        }
    }
    // The pointer moves sent again since the start.
    int movesSentAgain = 0;

    // The menu a right click or the menu key opens, while it is open.
    static HWND Menu()
    {
        const HWND menu = FindWindowW(L"#32768", nullptr);
        return menu && IsWindowVisible(menu) ? menu : nullptr;
    }

private:
    // The X server's pointer moves only while a window of the program is in
    // front, so the next program's window would open under where this one
    // left it, over a frog perhaps. It is put aside now, and the player waits
    // until the X server has it there: asked after a tenth of a second without
    // a move, Wine reads the pointer's place from the X server.
    void LeaveThePointerAside() const
    {
        for (int tries = 0; tries < 20; ++tries) {
            MoveTo({0, 0});
            SetCursorPos(0, 0);
            Sleep(150);
            POINT now;
            if (GetCursorPos(&now) && now.x == 0 && now.y == 0)
                return;
        }
        std::printf("note: the X server's pointer does not leave the window\n");
    }

    PROCESS_INFORMATION process_{};
    HWND form_ = nullptr;
    int dpi_ = 96;
};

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
    for (auto vk = held.rbegin(); vk != held.rend(); ++vk)
        Key(*vk, true);
}

using scenario::Player;

// One action of the table: done on the window, and on the test's game as
// the game layer's rules say it does.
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
    const std::map<std::string, std::pair<std::string_view, Command>> buttons = {
        {"probeer", {"playBtn", Command::ChooseTry}},  {"analyse", {"analyseBtn", Command::ChooseAnalyse}},
        {"replay", {"replayBtn", Command::ChooseReplay}}, {"clear", {"clearBtn", Command::Clear}},
        {"action", {"goBtn", Command::Action}},
    };
    const std::map<std::string, std::pair<WORD, Command>> boardKeys = {
        {"left", {VK_LEFT, Command::CursorLeft}},
        {"right", {VK_RIGHT, Command::CursorRight}},
        {"activate", {VK_SPACE, Command::CursorActivate}},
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
    } else if (const auto b = buttons.find(verb); b != buttons.end()) {
        click(centre(b->second.first));
        game.Perform(b->second.second);
        if (layout::Named(b->second.first).focusing == Focusing::TabAndClick)
            player.focus = Focus::Button;
    } else if (verb == "up" || verb == "down") {
        const Bounds arrow = verb == "up" ? layout::UpArrow() : layout::DownArrow();
        click(program.OnScreen(arrow.centreX(), arrow.centreY()));
        game.Perform(verb == "up" ? Command::MoreFrogs : Command::FewerFrogs);
        player.focus = Focus::Number;
    } else if (const auto k = boardKeys.find(verb); k != boardKeys.end()) {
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
        Key(k->second.first, false);
        Key(k->second.first, true);
        game.Perform(k->second.second);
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
    } else {
        throw std::runtime_error("unknown action " + verb);
    }
}

// Whether the window shows the test's game, once it has taken the input.
bool Shows(const Program& program, const Game& game, std::string& seen)
{
    program.Idle();
    const bool same = Within(3000, [&] {
        return program.Row(game.frogsPerKind()) == game.rowText() && program.Text("msgLabel") == game.message() &&
               program.Text("StaticText1") == std::to_string(game.frogsPerKind()) &&
               program.Text("goBtn") == game.caption();
    });
    seen = program.Row(game.frogsPerKind()) + " \"" + program.Text("msgLabel") + "\" N=" + program.Text("StaticText1") +
           " " + program.Text("goBtn");
    return same;
}

void Layout(const std::wstring& path)
{
    Program program(path);
    RECT client;
    GetClientRect(program.form(), &client);
    std::printf("dpi %d, client %ld x %ld\n", program.dpi(), client.right, client.bottom);
    if (client.right != program.Scaled(layout::kClientWidth) || client.bottom != program.Scaled(layout::kClientHeight))
        Fail("the client is not the table's size");
    for (const Control& c : layout::kControls) {
        Bounds b = c.bounds;
        if (c.kind == ControlKind::PaintBox)
            b.width = BoardWidth(3);
        RECT r;
        GetWindowRect(program.At(c.name), &r);
        MapWindowPoints(nullptr, program.form(), reinterpret_cast<POINT*>(&r), 2);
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
    const auto tips = [&] {
        const HWND tips = FindWindowW(TOOLTIPS_CLASSW, nullptr);
        return tips && GetWindow(tips, GW_OWNER) == program.form() ? SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0) : 0;
    };
    if (!Within(3000, [&] { return tips() == keyed; }))
        Fail("the form has " + std::to_string(tips()) + " tool tips, not " + std::to_string(keyed));
}

void Scenarios(const std::wstring& path, const std::string& table)
{
    for (const scenario::Scenario& s : scenario::Load(table)) {
        Program program(path);
        Game game;
        Player player;
        std::string seen;
        for (std::size_t i = 0; i < s.actions.size(); ++i) {
            Perform(program, game, player, s.actions[i]);
            if (!Shows(program, game, seen)) {
                Fail(s.name + ", action " + std::to_string(i + 1) + " (" + s.actions[i].verb + "): the window shows " +
                     seen + ", the game " + game.rowText() + " \"" + game.message() + "\"");
                break;
            }
        }
        if (game.rowText() != s.row || game.message() != s.message)
            Fail(s.name + ": the table says " + s.row + " \"" + s.message + "\"");
        std::printf("%s: %s\n", failures == 0 ? "ok" : "after failures", s.name.c_str());
    }
}

void Random(const std::wstring& path, unsigned seed, int count)
{
    Program program(path);
    Game game;
    Player player;
    std::mt19937 random(seed);
    const auto roll = [&](int n) { return int(random() % unsigned(n)); };
    const char* verbs[] = {"probeer", "analyse", "replay", "clear", "action", "up", "down", "left", "right", "activate"};
    const char* keys[] = {"Ctrl+Z", "Alt+P", "Alt+A", "Alt+R", "Alt+C", "Up", "Down", "Ctrl+Shift+Z", "PageUp"};
    std::vector<std::string> done;
    bool onBoard = false;
    for (int i = 0; i < count; ++i) {
        scenario::Action action;
        const int r = roll(100);
        if (r < 35) {
            action = {"hover", 1 + roll(CellsInRow(game.frogsPerKind())), {}};
        } else if (r < 50 && onBoard) {
            action = {"press", 0, {}};
        } else if (r < 85) {
            action = {verbs[roll(10)], 0, {}};
        } else {
            action = {"key", 0, keys[roll(9)]};
        }
        std::string what = action.verb;
        if (action.cell != 0)
            what += " " + std::to_string(action.cell);
        if (!action.keys.empty())
            what += " " + action.keys;
        done.push_back(what);
        Perform(program, game, player, action);
        // A smaller N narrows the board: the pointer may be off it now.
        const Bounds board = layout::Named("PaintBox1").bounds;
        const POINT from = program.OnScreen(board.left, board.top);
        const POINT to = program.OnScreen(board.left + BoardWidth(game.frogsPerKind()), board.top + kBoardHeight);
        onBoard = pointer.x >= from.x && pointer.x < to.x && pointer.y >= from.y && pointer.y < to.y;
        std::string seen;
        if (!Shows(program, game, seen)) {
            std::string trail;
            for (std::size_t k = done.size() > 10 ? done.size() - 10 : 0; k < done.size(); ++k)
                trail += done[k] + "; ";
            Fail("seed " + std::to_string(seed) + ", action " + std::to_string(i + 1) + ": the window shows " + seen +
                 ", the game " + game.rowText() + " \"" + game.message() + "\" " + game.caption() + " after " + trail);
            return;
        }
    }
    std::printf("ok: %d random actions, seed %u\n", count, seed);
    if (program.movesSentAgain > 0)
        std::printf("note: %d pointer moves sent again\n", program.movesSentAgain);
    std::printf("note: %d of the moves over the window came without the X server's report\n", movesUnreported);
}

// What a screen reader is told of a control: its name, value, role and
// whether it is checked.
struct Said {
    std::string name, value;
    long role = 0;
    bool checked = false;
};

Said SaidOf(HWND control)
{
    Said said;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object))))
        return said;
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK)
        said.name = Narrow(text);
    SysFreeString(std::exchange(text, nullptr));
    if (object->get_accValue(self, &text) == S_OK)
        said.value = Narrow(text);
    SysFreeString(text);
    VARIANT v{};
    if (object->get_accRole(self, &v) == S_OK)
        said.role = v.lVal;
    if (object->get_accState(self, &v) == S_OK)
        said.checked = (v.lVal & STATE_SYSTEM_CHECKED) != 0;
    object->Release();
    return said;
}

void Accessible(const std::wstring& path)
{
    Program program(path);
    Game game;
    Player player;
    // A move, a new N and a new mode, which the screen reader hears of.
    for (const char* verb : {"hover 3", "press", "up", "analyse"}) {
        std::istringstream words(verb);
        scenario::Action action;
        words >> action.verb >> action.cell;
        Perform(program, game, player, action);
    }
    std::string seen;
    if (!Shows(program, game, seen))
        Fail("the window shows " + seen);
    const struct {
        std::string_view control;
        Said said;
    } expected[] = {
        {"PaintBox1", {"bord", game.spokenRow()}},
        {"kikkersUpDown", {"aantal kikkers/soort", "4", ROLE_SYSTEM_SPINBUTTON}},
        {"analyseBtn", {"analyse", "", ROLE_SYSTEM_RADIOBUTTON, true}},
        {"playBtn", {"probeer", "", ROLE_SYSTEM_RADIOBUTTON, false}},
        {"goBtn", {"go", "", ROLE_SYSTEM_PUSHBUTTON}},
        {"msgLabel", {"melding", ""}},
    };
    for (const auto& [control, want] : expected) {
        const Said got = SaidOf(program.At(control));
        std::printf("%s: \"%s\" \"%s\" role %ld%s\n", std::string(control).c_str(), got.name.c_str(), got.value.c_str(),
                    got.role, got.checked ? " checked" : "");
        if (got.name != want.name || got.value != want.value || (want.role != 0 && got.role != want.role) ||
            got.checked != want.checked)
            Fail(std::string(control) + " is not what a screen reader should hear");
    }
}

// What is wrong with the move values' marks on the screen, against the
// test's game: a whole green bar under a frog whose move leads on to a
// solution, dark red dashes under one whose move leads into a dead end,
// nothing under the others.
std::string MarksWrong(const Program& program, const Game& game)
{
    const COLORREF cell = RGB(255, 255, 240), green = RGB(0, 128, 0), red = RGB(128, 0, 0);
    for (int a = 1; a <= CellsInRow(game.frogsPerKind()); ++a) {
        if (game.puzzle().board[a] == Empty)
            continue;
        const int right = kCellWidth * a;
        const MoveValue value = game.valuesShown() ? game.moveValue(Cell(a)) : MoveValue::None;
        const struct {
            int x;
            COLORREF wanted;
        } points[] = {
            {right - 14, value == MoveValue::ToSolution ? green : value == MoveValue::DeadEnd ? red : cell},
            {right - 10, value == MoveValue::ToSolution ? green : cell}, // the dashes' gap
            {right - 7, value == MoveValue::ToSolution ? green : value == MoveValue::DeadEnd ? red : cell},
        };
        for (const auto& [x, wanted] : points)
            if (const COLORREF seen = program.BoardPixel(x, 23); seen != wanted) {
                char said[96];
                std::snprintf(said, sizeof said, "cell %d at %d,23: #%06lx, not #%06lx", a, x, seen, wanted);
                return said;
            }
    }
    return "";
}

void Teaching(const std::wstring& path)
{
    Program program(path);
    Game game;
    Player player;
    const auto act = [&](const char* verb) {
        std::istringstream words(verb);
        scenario::Action action;
        words >> action.verb >> action.cell;
        Perform(program, game, player, action);
    };
    const auto choose = [&](WORD key) { // an item of the open menu, by the keyboard
        Key(key, false);
        Key(key, true);
        Key(VK_RETURN, false);
        Key(VK_RETURN, true);
        if (!Within(3000, [] { return Program::Menu() == nullptr; }))
            Fail("the menu stays open");
    };
    act("hover 3");
    act("press"); // XX_XYYY: a move on to a solution and one into a dead end
    std::string seen;
    if (!Shows(program, game, seen))
        Fail("the window shows " + seen);
    if (const std::string wrong = MarksWrong(program, game); !wrong.empty())
        Fail("with the values hidden, " + wrong);

    // A right click beside the board opens the menu; its first item shows the values.
    MoveTo(program.OnScreen(layout::Named("msgLabel").bounds.centreX(), layout::Named("msgLabel").bounds.centreY()));
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    if (!Within(3000, [] { return Program::Menu() != nullptr; }))
        Fail("a right click beside the board opens no menu");
    choose(VK_DOWN);
    game.ToggleValues();
    program.Idle();
    if (!Within(3000, [&] { return MarksWrong(program, game).empty(); }))
        Fail("with the values shown, " + MarksWrong(program, game));

    // On the board the right button plays, and opens nothing.
    act("hover 2");
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    game.PointerDown();
    if (!Shows(program, game, seen))
        Fail("a right click on the board: the window shows " + seen);
    if (Program::Menu() != nullptr)
        Fail("a right click on the board opens the menu");
    if (const std::string wrong = MarksWrong(program, game); !wrong.empty())
        Fail("after a move, " + wrong);

    // The menu key opens it too; its last item opens the record, and the window grows.
    RECT before, after;
    GetClientRect(program.form(), &before);
    Key(VK_APPS, false);
    Key(VK_APPS, true);
    if (!Within(3000, [] { return Program::Menu() != nullptr; }))
        Fail("the menu key opens no menu");
    choose(VK_UP);
    if (!Within(3000, [&] { return GetClientRect(program.form(), &after) && after.bottom > before.bottom; }))
        Fail("the record does not open under the form");
    std::printf("teaching: the window %ld high, with the record %ld\n", before.bottom, after.bottom);
}

} // namespace

int main(int argc, char* argv[])
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Reports::Start();
    const std::string mode = argc > 2 ? argv[1] : "";
    const std::wstring program = argc > 2 ? std::wstring(argv[2], argv[2] + std::strlen(argv[2])) : L"";
    try {
        if (mode == "layout")
            Layout(program);
        else if (mode == "scenarios" && argc == 4)
            Scenarios(program, argv[3]);
        else if (mode == "random" && argc == 5)
            Random(program, unsigned(std::stoul(argv[3])), std::stoi(argv[4]));
        else if (mode == "accessible")
            Accessible(program);
        else if (mode == "teaching")
            Teaching(program);
        else {
            std::fprintf(stderr, "usage: plays_under_wine layout|scenarios|random|accessible|teaching PROGRAM ...\n");
            return 2;
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
