#include "HelpBox.h"

#include "Gdi.h"
#include "Help.h"

#include <algorithm>
#include <string>
#include <vector>

namespace win {

namespace {

// What the dialog is made from, and the fonts it made.
struct Box {
    std::vector<frogs::HelpPart> parts;
    frogs::Language language;
    frogs::Look look;
    HFONT font = nullptr, bold = nullptr;
    HBRUSH face = nullptr; // in the dark look: the dialog's own
};

bool Dark(const Box& box) { return !box.look.system && !frogs::IsLight(box.look.palette); }

// The dialog's measures in pixels at 96 dpi, as Windows' own dialogs space
// their text and buttons.
constexpr int kMargin = 11, kWidth = 460, kNameColumn = 170, kColumnGap = 12, kRowGap = 2, kHeadingGap = 4,
              kPartGap = 10, kButtonHeight = 23, kButtonPadding = 12, kButtonWidth = 75, kButtonGap = 7;

// A dialog template with no controls: the frame and the title. The
// controls are made when it opens, measured in the desktop's font.
std::vector<WORD> EmptyTemplate(const std::wstring& title)
{
    DLGTEMPLATE frame{};
    frame.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    std::vector<WORD> words(sizeof frame / sizeof(WORD));
    std::copy_n(reinterpret_cast<const WORD*>(&frame), words.size(), words.begin());
    words.push_back(0); // no menu
    words.push_back(0); // the dialog's own class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

// The text's height wrapped at the width, in the font.
int TextHeight(HDC dc, HFONT font, const std::wstring& text, int width)
{
    const HGDIOBJ before = SelectObject(dc, font);
    RECT area{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), -1, &area, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, before);
    return area.bottom;
}
int TextWidth(HDC dc, HFONT font, const std::wstring& text)
{
    const HGDIOBJ before = SelectObject(dc, font);
    RECT area{};
    DrawTextW(dc, text.c_str(), -1, &area, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, before);
    return area.right;
}

HWND Make(HWND dialog, const wchar_t* kind, const std::wstring& text, DWORD style, RECT at, HFONT font, int id = -1)
{
    const HWND control = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, at.left, at.top,
                                         at.right - at.left, at.bottom - at.top, dialog, HMENU(INT_PTR(id)), nullptr, nullptr);
    SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
    return control;
}

// The pane the help's texts scroll in where they do not fit: by its scroll
// bar, the wheel (over the pane or anywhere in the help) and, once Tab has
// given it the focus, the arrow and page keys. It passes its texts' colours
// on to the dialog.
constexpr wchar_t kScrollingPane[] = L"plompwissel.HelpPane";
constexpr int kLine = 16; // a line's worth of scrolling at 96 dpi

SCROLLINFO ScrollInfo(UINT mask)
{
    SCROLLINFO scroll{};
    scroll.cbSize = sizeof scroll;
    scroll.fMask = mask;
    return scroll;
}

void ScrollTo(HWND pane, int position)
{
    SCROLLINFO scroll = ScrollInfo(SIF_ALL);
    GetScrollInfo(pane, SB_VERT, &scroll);
    position = std::clamp(position, scroll.nMin, std::max(scroll.nMin, scroll.nMax - int(scroll.nPage) + 1));
    if (position == scroll.nPos)
        return;
    ScrollWindowEx(pane, 0, scroll.nPos - position, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    scroll.fMask = SIF_POS;
    scroll.nPos = position;
    SetScrollInfo(pane, SB_VERT, &scroll, TRUE);
}

LRESULT CALLBACK PaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam)
{
    SCROLLINFO scroll = ScrollInfo(SIF_ALL);
    GetScrollInfo(pane, SB_VERT, &scroll);
    const int line = int(GetWindowLongPtrW(pane, GWLP_USERDATA)), page = int(scroll.nPage);
    switch (message) {
    case WM_VSCROLL:
        switch (LOWORD(wParam)) {
        case SB_LINEUP: ScrollTo(pane, scroll.nPos - line); break;
        case SB_LINEDOWN: ScrollTo(pane, scroll.nPos + line); break;
        case SB_PAGEUP: ScrollTo(pane, scroll.nPos - page); break;
        case SB_PAGEDOWN: ScrollTo(pane, scroll.nPos + page); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: ScrollTo(pane, scroll.nTrackPos); break;
        case SB_TOP: ScrollTo(pane, scroll.nMin); break;
        case SB_BOTTOM: ScrollTo(pane, scroll.nMax); break;
        }
        return 0;
    case WM_MOUSEWHEEL: ScrollTo(pane, scroll.nPos - GET_WHEEL_DELTA_WPARAM(wParam) * 3 * line / WHEEL_DELTA); return 0;
    case WM_KEYDOWN: {
        const int to = wParam == VK_UP ? scroll.nPos - line : wParam == VK_DOWN ? scroll.nPos + line
                     : wParam == VK_PRIOR ? scroll.nPos - page : wParam == VK_NEXT ? scroll.nPos + page
                     : wParam == VK_HOME ? scroll.nMin : wParam == VK_END ? scroll.nMax : scroll.nPos;
        ScrollTo(pane, to);
        return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_CTLCOLORSTATIC: return SendMessageW(GetParent(pane), message, wParam, lParam);
    case WM_ERASEBKGND: {
        // The dialog's face, whichever look it has.
        RECT area{};
        GetClientRect(pane, &area);
        const auto brush = HBRUSH(SendMessageW(GetParent(pane), WM_CTLCOLORDLG, wParam, LPARAM(GetParent(pane))));
        FillRect(HDC(wParam), &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    }
    return DefWindowProcW(pane, message, wParam, lParam);
}

void RegisterPane()
{
    static const bool registered = [] {
        WNDCLASSW pane{};
        pane.lpfnWndProc = PaneProcedure;
        pane.hInstance = GetModuleHandleW(nullptr);
        pane.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        pane.lpszClassName = kScrollingPane;
        return RegisterClassW(&pane) != 0;
    }();
    (void)registered;
}

// Makes the controls, one under another, and sizes and centres the dialog.
void Open(HWND dialog, Box& box)
{
    const int dpi = int(GetDpiForWindow(dialog));
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, USER_DEFAULT_SCREEN_DPI); };
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, UINT(dpi));
    box.font = CreateFontIndirectW(&metrics.lfMessageFont);
    metrics.lfMessageFont.lfWeight = FW_BOLD;
    box.bold = CreateFontIndirectW(&metrics.lfMessageFont);

    const HDC dc = GetDC(dialog);
    const int left = scaled(kMargin), width = scaled(kWidth);
    int y = scaled(kMargin);
    // Each text where it goes: made once it is known whether they all fit.
    struct Item {
        std::wstring text;
        HFONT font;
        RECT at;
    };
    std::vector<Item> items;
    const auto text = [&](const std::string& utf8, HFONT font, int x, int w) {
        std::wstring wide = Wide(utf8);
        const int h = TextHeight(dc, font, wide, w);
        items.push_back({std::move(wide), font, {x, y, x + w, y + h}});
        return h;
    };
    for (const frogs::HelpPart& part : box.parts) {
        // The part's names in a column as wide as its widest, up to a limit.
        int names = 0;
        for (const auto& row : part.rows)
            names = std::max(names, TextWidth(dc, box.font, Wide(row.first)));
        names = std::min(names, scaled(kNameColumn));
        const int texts = left + names + scaled(kColumnGap);
        if (!part.heading.empty())
            y += text(part.heading, box.bold, left, width) + scaled(kHeadingGap);
        for (const std::string& line : part.lines)
            y += text(line, box.font, left, width) + scaled(kRowGap);
        for (const auto& [name, what] : part.rows) {
            const int h = std::max(text(name, box.font, left, names), text(what, box.font, texts, left + width - texts));
            y += h + scaled(kRowGap);
        }
        y += scaled(kPartGap);
    }

    // "Sluiten" on the right, the About box's button beside it, each as
    // wide as its caption needs with room on either side.
    const std::wstring close = Wide(frogs::Tr(box.language, frogs::kCloseCaption)),
                       about = Wide(frogs::Tr(box.language, frogs::kAboutTitle));
    const auto buttonWidth = [&](const std::wstring& caption) {
        return std::max(scaled(kButtonWidth), TextWidth(dc, box.font, caption) + 2 * scaled(kButtonPadding));
    };
    const int right = left + width, height = scaled(kButtonHeight);
    const int closeLeft = right - buttonWidth(close), aboutLeft = closeLeft - scaled(kButtonGap) - buttonWidth(about);
    ReleaseDC(dialog, dc);

    // Where the whole help is higher than the screen's work area (a low
    // screen at a high dpi), its texts scroll in a pane of their own, as
    // high as the work area lets it be, and the buttons stay under it.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(dialog, GW_OWNER), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT whole{0, 0, right + scaled(kMargin), y + height + scaled(kMargin)};
    AdjustWindowRectExForDpi(&whole, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), UINT(dpi));
    const int over = (whole.bottom - whole.top) - (work.bottom - work.top);
    HWND parent = dialog;
    if (over > 0) {
        const int textHeight = y, shown = std::max(scaled(kButtonHeight), y - over);
        parent = CreateWindowExW(0, kScrollingPane, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, 0, 0,
                                 right + scaled(kMargin), shown, dialog, nullptr, nullptr, nullptr);
        SCROLLINFO scroll = ScrollInfo(SIF_RANGE | SIF_PAGE | SIF_POS);
        scroll.nMax = textHeight - 1;
        scroll.nPage = UINT(shown);
        SetScrollInfo(parent, SB_VERT, &scroll, FALSE);
        SetWindowLongPtrW(parent, GWLP_USERDATA, LONG_PTR(scaled(kLine)));
        y = shown;
    }
    for (const Item& item : items)
        Make(parent, L"STATIC", item.text, SS_LEFT | SS_NOPREFIX, item.at, item.font);
    Make(dialog, L"BUTTON", about, WS_TABSTOP | BS_PUSHBUTTON, {aboutLeft, y, closeLeft - scaled(kButtonGap), y + height},
         box.font, IDHELP);
    const HWND closeButton =
        Make(dialog, L"BUTTON", close, WS_TABSTOP | BS_DEFPUSHBUTTON, {closeLeft, y, right, y + height}, box.font, IDCANCEL);
    SendMessageW(dialog, DM_SETDEFID, IDCANCEL, 0);
    if (Dark(box)) {
        // The title bar and the buttons as Windows draws a dark program's;
        // a Windows that knows neither draws them as it does.
        using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
        static const auto set = Lookup<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
        constexpr DWORD kDarkTitleBar = 20;
        const BOOL dark = TRUE;
        if (set)
            set(dialog, kDarkTitleBar, &dark, sizeof dark);
        using SetTheme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
        static const auto theme = Lookup<SetTheme>(L"uxtheme.dll", "SetWindowTheme");
        for (const HWND button : {GetDlgItem(dialog, IDHELP), closeButton})
            if (theme)
                theme(button, L"DarkMode_Explorer", nullptr);
        box.face = CreateSolidBrush(box.look.palette.face);
    }

    // The frame round the client area, centred on the window it helps, and
    // on the screen's work area as far as that allows.
    RECT frame{0, 0, right + scaled(kMargin), y + height + scaled(kMargin)};
    AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(dialog, GWL_EXSTYLE)), UINT(dpi));
    RECT owner{};
    GetWindowRect(GetWindow(dialog, GW_OWNER), &owner);
    const int w = frame.right - frame.left, h = frame.bottom - frame.top;
    const int x = std::clamp(int(owner.left + owner.right - w) / 2, int(work.left), std::max(int(work.left), int(work.right - w)));
    const int top = std::clamp(int(owner.top + owner.bottom - h) / 2, int(work.top), std::max(int(work.top), int(work.bottom - h)));
    SetWindowPos(dialog, nullptr, x, top, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    // The focus on the close button; where the texts scroll, on them, so
    // that the keys and the wheel scroll them at once (Enter and Escape
    // still close it).
    SetFocus(parent != dialog ? parent : closeButton);
}

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        RegisterPane();
        Open(dialog, *reinterpret_cast<Box*>(lParam));
        return FALSE; // the focus is set
    case WM_MOUSEWHEEL: // anywhere in the help: its texts, where they scroll
        if (const HWND pane = FindWindowExW(dialog, nullptr, kScrollingPane, nullptr))
            SendMessageW(pane, message, wParam, lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDHELP)
            EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // The dark look's face and text, on the dialog and its texts.
        const Box& box = *reinterpret_cast<const Box*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (!box.face)
            return FALSE;
        SetTextColor(HDC(wParam), box.look.palette.text);
        SetBkColor(HDC(wParam), box.look.palette.face);
        return INT_PTR(box.face);
    }
    default: return FALSE;
    }
}

} // namespace

INT_PTR ShowHelpBox(HWND owner, frogs::Language language, const frogs::Look& look)
{
    Box box{frogs::HelpParts(frogs::DesktopHelpHtml(language)), language, look};
    const std::vector<WORD> frame = EmptyTemplate(Wide(frogs::Tr(language, frogs::kHelpTitle)));
    const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(frame.data()),
                                                   owner, Procedure, LPARAM(&box));
    DeleteObject(box.font);
    DeleteObject(box.bold);
    if (box.face)
        DeleteObject(box.face);
    return answer;
}

} // namespace win
