// What a screen reader is told of a control beyond what Windows says of it:
// the control answers WM_GETOBJECT with Windows' own accessible object for
// it, with the name, value, role and checked state the form gives it. And
// the announcements, as UI Automation notifications.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <functional>
#include <string>

namespace win {

struct Accessibility {
    std::wstring name{};                   // empty: Windows' own
    std::function<std::wstring()> value{}; // empty: none
    long role = 0;                         // 0: Windows' own
    std::function<bool()> checked{};       // empty: not a checkable control
};

// The answer to WM_GETOBJECT for the control, or 0 to leave it to Windows.
LRESULT AnswerGetObject(HWND control, WPARAM wParam, LPARAM lParam, const Accessibility& accessibility);

// Says the text to a screen reader, whatever has the focus, where the
// system has UI Automation's notifications (Windows 10 1709 and later).
void Announce(HWND window, const std::wstring& text);

} // namespace win
