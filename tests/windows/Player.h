// What the Wine player's suites share: the program started from outside and
// found, real input sent to it as a person's hands send it (SendInput), and
// what its window shows, read from the screen's pixels and its controls, to
// compare with a game of the test's own. Each suite is a file of its own.
#pragma once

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

namespace wine {

using namespace frogs;
namespace layout = frogs::layout;

// The checks that failed so far; the player's exit status says whether any did.
inline int failures = 0;
void Fail(const std::string& what);

std::string Narrow(const std::wstring& wide);
std::wstring Wide(const std::string& utf8);

// What the screen shows at the point; in the rectangle, a row after another.
COLORREF ScreenPixel(POINT p);
std::vector<COLORREF> ScreenPixels(const RECT& area);

// Waits until the condition holds, for at most the time given; whether it does.
bool Within(int milliseconds, const std::function<bool()>& holds);

// Real input, as the system's own queue takes it.
void Send(std::vector<INPUT> inputs);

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
inline DWORD programProcess = 0;
// The moves over its windows whose report did not come, since the start.
inline int movesUnreported = 0;

// Where the pointer is; the system reports a move only when it changes.
inline POINT pointer{-1, -1};

// A mouse event at the point. Each carries the point, and a move waits for
// the X server's report of it when the point is over the program.
void Mouse(POINT p, DWORD flags);

// Whether the pointer moved.
bool MoveTo(POINT p);

// A button pressed or let go where the pointer is.
void Button(DWORD flags);

// A key pressed or let go; a chord of the table pressed and let go.
void Key(WORD vk, bool up);
void Chord(const scenario::Chord& chord);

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
    // The table's name of the control that has the focus, or what else has it.
    std::string FocusedName() const
    {
        const HWND focused = Focused();
        for (const Control& c : layout::kControls)
            if (focused != nullptr && focused == At(c.name))
                return std::string(c.name);
        return focused == nullptr ? "nothing" : focused == form_ ? "the form" : "another window";
    }
    HWND Focused() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }
    // The record line under the form while it is shown, and what it says
    // (empty while it is hidden).
    HWND RecordLineShown() const
    {
        const Bounds line = layout::kRecordLine;
        const HWND shown =
            ChildWindowFromPointEx(form_, {Scaled(line.left + 2), Scaled(line.top + 2)}, CWP_SKIPINVISIBLE);
        return shown != form_ ? shown : nullptr;
    }
    std::string RecordLine() const
    {
        wchar_t text[1024] = {};
        if (const HWND shown = RecordLineShown())
            GetWindowTextW(shown, text, 1024);
        return Narrow(text);
    }
    std::string Text(std::string_view name) const
    {
        wchar_t text[256] = {};
        GetWindowTextW(At(name), text, 256);
        return Narrow(text);
    }
    // The row as the board's pixels show it: each cell's dark ink read as
    // a letter ("_" low in the cell, "X" wide at its foot, "Y" on a stem).
    std::string Row(Counts frogs) const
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

using scenario::Player;

// One action of the table: done on the window, and on the test's game as
// the game layer's rules say it does.
void Perform(Program& program, Game& game, Player& player, const scenario::Action& action);

// Whether the window shows the test's game, once it has taken the input.
bool Shows(const Program& program, const Game& game, std::string& seen);

// The suites, one file each.
void Layout(const std::wstring& path);
void Scenarios(const std::wstring& path, const std::string& table, Language language);
void Random(const std::wstring& path, unsigned seed, int count);
void Accessible(const std::wstring& path, Language language);
void Teaching(const std::wstring& path);
void DarkMode(const std::wstring& path);
void HighContrast(const std::wstring& path);
void Themed(const std::wstring& path);
void HelpBox(const std::wstring& path, Language language);
void AccessKeys(const std::wstring& path);
void AltChords(const std::wstring& path);
void Arrows(const std::wstring& path);
void HelpFits(const std::wstring& path, Language language);
void FormWithoutItsFonts(const std::wstring& path);
void Unequal(const std::wstring& path);

} // namespace wine
