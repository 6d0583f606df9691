// The program's one window on Windows: the controls of the layout table as
// Win32 controls, the board drawn by the board painter, and every key and
// click handed to the game layer, whose update the window shows.
#pragma once

#include "Accessible.h"
#include "Face.h"
#include "Gdi.h"

#include <windows.h>
#include <uxtheme.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class TForm1 {
public:
    // The window in the player's language.
    TForm1(HINSTANCE instance, frogs::Language language);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    // Whether the message is a key the game took; it must not go on.
    bool KeyPressed(const MSG& message);
    // Whether it reports a pointer that did not move (a window shown under
    // it, a button let go), which Windows also does; it must not go on, so
    // that only a move is a move, as on the other desktops.
    bool SpuriousMove(const MSG& message);

private:
    // A text of the window's, in its language.
    std::wstring Text(std::string_view dutch) const { return win::Wide(frogs::Tr(game_.language(), dutch)); }
    // Hands a window's messages to the form's handler for its class.
    template <LRESULT (TForm1::*Handler)(HWND, UINT, WPARAM, LPARAM)>
    static LRESULT CALLBACK Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                        DWORD_PTR form);
    LRESULT Form(HWND form, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Board(HWND board, UINT message, WPARAM wParam, LPARAM lParam);
    // The number's arrows: Windows' up-down, subclassed.
    static LRESULT CALLBACK ArrowsProc(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR form);
    LRESULT UpDown(HWND arrows, UINT message, WPARAM wParam, LPARAM lParam);

    void MakeControls(HINSTANCE instance);
    HWND MakeControl(HINSTANCE instance, const frogs::Control& c);
    // The Y-frogs' number made or taken away, and the first number and its
    // label placed and named for it.
    void ShowUnequal(bool unequal);
    // The controls the form has now: the table's, and the Y-frogs' number
    // while the counts are unequal; each as it stands then.
    std::vector<frogs::Control> ControlsNow() const;
    // What the arrows of that up-down step.
    frogs::Command StepOf(HWND arrows, int step) const;
    void MakeToolTips();
    // The window's size for the client area at its dpi.
    SIZE FrameSize() const;
    // Sizes, places and gives fonts to everything at the window's dpi.
    void Place();
    // Gives the controls and the board their fonts at the window's dpi.
    void SetFonts();
    // The board at the width for N, its image drawn afresh.
    void PlaceBoard();
    void Perform(frogs::Command command);
    void Show(const frogs::Update& update);
    // The record line under the form as the game has it, and the window's
    // size with it.
    void ShowRecord();
    void DrawRecord(const DRAWITEMSTRUCT& item);
    void PlaceRecord();
    // The move values, the tip and the record, under the pointer (at: the
    // screen point of a right click) or under the focus (at: -1, the menu key).
    void ShowTeachingMenu(LPARAM at);
    void DrawButton(const DRAWITEMSTRUCT& item);
    // The title bar and the number's arrows as the look has them.
    void FollowLook();
    // The visual style's buttons, anew when the style changes; none without one.
    void OpenButtonTheme();
    void PaintFocusMarks(HDC dc);
    void ShowHelp();
    // The name of the control that has the focus; empty: none of the table's.
    std::string_view Focused() const;
    win::Accessibility AccessibilityOf(const frogs::Control& control);
    HWND Handle(std::string_view name) const { return controls_.find(name)->second; }

    frogs::Game game_;
    frogs::ShownForm shown_{game_};
    HWND window_ = nullptr;
    std::map<std::string_view, HWND, std::less<>> controls_;
    win::Scale scale_;
    frogs::Look look_;
    HTHEME buttonTheme_ = nullptr;
    bool titleBarDark_ = false;
    std::map<std::string_view, HFONT, std::less<>> fonts_;
    HFONT letters_ = nullptr;
    // The board's pixels, drawn as the game changes them and shown on WM_PAINT.
    HDC boardDc_ = nullptr;
    HBITMAP boardImage_ = nullptr;
    // The record line's height as its text wraps in the window's font, in
    // form pixels; 0: hidden.
    int recordHeight_ = 0;
    // The number's arrow held down (+1 up, -1 down) and its repeat.
    frogs::ArrowRepeat repeat_;
    frogs::WheelSteps wheel_;
    int heldStep_ = 0;
    POINT lastPointer_{-1, -1}; // where the pointer last moved, on the screen
    HWND lastFocus_ = nullptr; // the control that had the focus last, for the window's next activation
    bool altChordTaken_ = false; // Alt is down, and the game took a key with it
};
