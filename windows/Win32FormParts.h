// What the rooms of the Windows form share: the window classes, the ids of
// its controls and menu items, its timers, and the small Win32 helpers.
#pragma once

#include "Win32Form.h"

#include "Input.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace win32form {

using frogs::Command;
using frogs::Control;
using frogs::ControlKind;
namespace layout = frogs::layout;

inline constexpr wchar_t kFormClass[] = L"plompwissel.TForm1";
inline constexpr wchar_t kBoardClass[] = L"plompwissel.PaintBox";
inline constexpr int kFirstId = 100; // a control's id: kFirstId + its row in the table
inline constexpr UINT kFirstTeachingItem = 1; // a menu item's id: this + its row in layout::kTeaching
// The number's repeat: an id of its own beside the up-down's own timers.
inline constexpr UINT_PTR kRepeatTimer = 0x5052;
inline constexpr UINT_PTR kToolTipsTimer = 2; // the form's, once
// DWMWA_USE_IMMERSIVE_DARK_MODE, which Windows 10 2004 and later take;
// MinGW's headers do not name it yet.
inline constexpr DWORD kDarkTitleBar = 20;
inline constexpr int kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// A Win32 structure that starts with its own size, the rest zero.
template <class T> T Sized()
{
    T t{};
    t.cbSize = sizeof t;
    return t;
}

// The table's row of the control with that id, or nullptr.
inline const Control* RowOf(int id)
{
    const int row = id - kFirstId;
    return row >= 0 && row < int(std::size(layout::kControls)) ? &layout::kControls[row] : nullptr;
}

inline TForm1* FormOf(HWND window) { return reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

inline std::optional<frogs::KeyPress> ToKeyPress(WPARAM key, LPARAM flags)
{
    using frogs::Key;
    const auto down = [](int vk) { return GetKeyState(vk) < 0; };
    frogs::KeyPress press{Key::Letter, 0, {down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU), down(VK_LWIN) || down(VK_RWIN)},
                          (flags & (1 << 30)) != 0};
    switch (key) {
    case VK_LEFT: press.key = Key::Left; break;
    case VK_RIGHT: press.key = Key::Right; break;
    case VK_UP: press.key = Key::Up; break;
    case VK_DOWN: press.key = Key::Down; break;
    case VK_SPACE: press.key = Key::Space; break;
    case VK_RETURN: press.key = Key::Enter; break;
    case VK_ESCAPE: press.key = Key::Escape; break;
    case VK_F1: press.key = Key::F1; break;
    default:
        if (key < 'A' || key > 'Z')
            return std::nullopt;
        press.letter = char(key);
    }
    return press;
}

} // namespace win32form
