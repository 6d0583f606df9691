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
inline constexpr int kFirstId = 100; // a control's id: kFirstId + its row in the table, then in layout::kYNumber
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

// The table's row of the control with that id (or the Y-frogs' number's),
// or nullptr.
inline const Control* RowOf(int id)
{
    const int row = id - kFirstId, rows = int(std::size(layout::kControls));
    if (row >= 0 && row < rows)
        return &layout::kControls[row];
    if (row >= rows && row < rows + int(std::size(layout::kYNumber)))
        return &layout::kYNumber[row - rows];
    return nullptr;
}
inline int IdOf(const Control& c)
{
    const auto in = [&c](const auto& table) { return &c >= std::begin(table) && &c < std::end(table); };
    return in(layout::kControls) ? kFirstId + int(&c - layout::kControls)
                                 : kFirstId + int(std::size(layout::kControls) + (&c - layout::kYNumber));
}
// The teaching menu's items: the teaching controls, and the switch for
// unequal counts.
inline const layout::TeachingControl& TeachingItem(UINT i)
{
    return i < std::size(layout::kTeaching) ? layout::kTeaching[i] : layout::kUnequalSwitch;
}
inline constexpr UINT kTeachingItems = std::size(layout::kTeaching) + 1;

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
