// The form on Windows: made from the layout table, its keys and clicks
// handed to the game, and every update shown; the form's placement at its
// dpi, the record line, the buttons' look, the number's arrows and the
// dialogs have rooms of their own.
#include "Win32Form.h"
#include "Win32FormParts.h"

using namespace win32form;

TForm1::TForm1(HINSTANCE instance, frogs::Language language) : game_(language)
{
    const HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    const auto registerClass = [&](const wchar_t* name, WNDPROC proc, HBRUSH background, UINT style) {
        WNDCLASSEXW c{sizeof c, style, proc, 0, 0, instance, icon, LoadCursorW(nullptr, IDC_ARROW), background,
                      nullptr, name, icon};
        RegisterClassExW(&c);
    };
    registerClass(kFormClass, Route<&TForm1::Form>, nullptr, 0);
    registerClass(kBoardClass, Route<&TForm1::Board>, nullptr, 0);
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    look_ = win::DesktopLook();
    // Made at its size and place at once: centred on the primary screen's
    // work area, at that screen's dpi.
    scale_.dpi = int(GetDpiForSystem());
    const SIZE size = FrameSize();
    MONITORINFO monitor = Sized<MONITORINFO>();
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    window_ = CreateWindowExW(0, kFormClass, Text(layout::kTitle).c_str(), kStyle, work.left + (work.right - work.left - size.cx) / 2,
                              work.top + (work.bottom - work.top - size.cy) / 2, size.cx, size.cy, nullptr, nullptr,
                              instance, this);
    MakeControls(instance);
    FollowLook();
    OpenButtonTheme();
    SetFonts();
    if (const int dpi = int(GetDpiForWindow(window_)); dpi != scale_.dpi) {
        scale_.dpi = dpi;
        Place();
    }
    // The tool tips are not needed before the window is on the screen, and a
    // timer comes only when nothing is left to paint (a posted message would
    // come before the first paint).
    SetTimer(window_, kToolTipsTimer, USER_TIMER_MINIMUM, nullptr);
    // The access keys and focus rectangles hidden or shown as the system
    // does for a dialog: hidden until the keyboard is used.
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, 0), 0);
    SetFocus(Handle(frogs::StartFocus()));
}

TForm1::~TForm1()
{
    if (buttonTheme_)
        CloseThemeData(buttonTheme_);
    for (const auto& [name, font] : fonts_)
        DeleteObject(font);
    DeleteObject(letters_);
    DeleteDC(boardDc_);
    DeleteObject(boardImage_);
}

void TForm1::MakeControls(HINSTANCE instance)
{
    // Made in the tab order first, so that Tab follows it; then the rest.
    std::vector<const Control*> order = layout::TabChain();
    for (const Control& c : layout::kControls)
        if (c.tabOrder == 0)
            order.push_back(&c);
    for (const Control* c : order)
        MakeControl(instance, *c);
    // The record of the moves: under the form, shown when asked.
    // Drawn by the form, which marks the moves into a dead end in it; its
    // text is what a screen reader reads.
    controls_[layout::kRecordName] = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_OWNERDRAW, 0, 0, 0, 0,
                                                     window_, nullptr, instance, nullptr);
}

HWND TForm1::MakeControl(HINSTANCE instance, const Control& row)
{
    const Control c = layout::WindowControl(row.name, game_.unequal());
    const wchar_t* kind = L"STATIC";
    std::string_view text = c.caption;
    DWORD style = WS_CHILD | WS_VISIBLE | (c.tabOrder > 0 || c.focusing != frogs::Focusing::Never ? WS_TABSTOP : 0);
    switch (c.kind) {
    case ControlKind::Label: style |= SS_LEFT | SS_NOPREFIX; break;
    case ControlKind::StaticText: style |= SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN | SS_NOPREFIX; break;
    case ControlKind::UpDown:
        // Windows' own, named by its text (which it does not show) and
        // standing alone: the number beside it is the game's to show.
        kind = UPDOWN_CLASSW;
        text = c.accessibleName;
        style |= UDS_HOTTRACK;
        break;
    case ControlKind::PaintBox: kind = kBoardClass; break;
    case ControlKind::SpeedButton:
    case ControlKind::BitBtn: kind = L"BUTTON"; style |= BS_OWNERDRAW; break;
    }
    const RECT at = scale_(c.bounds);
    const HWND control = CreateWindowExW(0, kind, Text(text).c_str(), style, at.left, at.top, at.right - at.left,
                                         at.bottom - at.top, window_, reinterpret_cast<HMENU>(INT_PTR(IdOf(row))),
                                         instance, this);
    controls_[row.name] = control;
    if (c.kind == ControlKind::UpDown) {
        // An up-down makes itself its standard width; the table's it is.
        SetWindowPos(control, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, UDM_SETRANGE32, frogs::kMinFrogsPerKind, frogs::kMaxFrogsPerKind);
        SendMessageW(control, UDM_SETPOS32, 0, row.name == "yUpDown" ? game_.counts().y : game_.frogsPerKind());
        SetWindowSubclass(control, ArrowsProc, 0, DWORD_PTR(this));
    } else if (kind != kBoardClass) {
        SetWindowSubclass(control, ControlProc, UINT_PTR(IdOf(row)), DWORD_PTR(this));
    }
    return control;
}

std::vector<Control> TForm1::ControlsNow() const
{
    std::vector<Control> now;
    for (const Control& c : layout::kControls)
        now.push_back(layout::WindowControl(c.name, game_.unequal()));
    if (controls_.contains("yUpDown"))
        for (const Control& c : layout::kYNumber)
            now.push_back(c);
    return now;
}

frogs::Command TForm1::StepOf(HWND arrows, int step) const
{
    const bool y = controls_.contains("yUpDown") && arrows == Handle("yUpDown");
    return y ? (step > 0 ? Command::MoreYFrogs : Command::FewerYFrogs) : (step > 0 ? Command::MoreFrogs : Command::FewerFrogs);
}

void TForm1::ShowUnequal(bool unequal)
{
    const auto instance = HINSTANCE(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    if (unequal && !controls_.contains("yUpDown")) {
        // Beside the first number, and after its arrows in the Tab order.
        HWND after = Handle("kikkersUpDown");
        for (const Control& c : layout::kYNumber) {
            const HWND control = MakeControl(instance, c);
            SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            after = control;
        }
    } else if (!unequal && controls_.contains("yUpDown")) {
        for (const Control& c : layout::kYNumber) {
            DestroyWindow(Handle(c.name));
            controls_.erase(c.name);
        }
    }
    // The label's caption, and the name the up-down says (its text).
    for (const layout::UnequalPlace& place : layout::kUnequalPlaces) {
        const Control c = layout::WindowControl(place.name, unequal);
        if (c.kind == ControlKind::Label || c.kind == ControlKind::UpDown)
            SetWindowTextW(Handle(c.name), Text(c.kind == ControlKind::UpDown ? c.accessibleName : c.caption).c_str());
    }
    Place();
    // Drawn afresh where they stand now, and the focus ring round a number that moved.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TForm1::MakeToolTips()
{
    // Each button's caption and its shortcut.
    const HWND tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, window_,
                                      nullptr, nullptr, nullptr);
    for (const Control& c : layout::kControls) {
        if (c.altKey == 0)
            continue;
        std::wstring text = win::Wide(layout::ToolTip(game_.language(), c));
        TTTOOLINFOW tool = Sized<TTTOOLINFOW>();
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = UINT_PTR(Handle(c.name));
        tool.lpszText = text.data();
        SendMessageW(tips, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
}

std::string_view TForm1::Focused() const
{
    const HWND focus = GetFocus();
    for (const auto& [name, control] : controls_)
        if (control == focus)
            return name;
    return {};
}

bool TForm1::SpuriousMove(const MSG& message)
{
    if (message.message != WM_MOUSEMOVE)
        return false;
    const bool still = message.pt.x == lastPointer_.x && message.pt.y == lastPointer_.y;
    lastPointer_ = message.pt;
    return still;
}

bool TForm1::KeyPressed(const MSG& message)
{
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    // Alt let go after a chord the game took: Windows did not see the chord's
    // letter, and would take Alt for Alt alone, which opens the window's menu.
    // Its release is a WM_SYSKEYUP, or a WM_KEYUP where the letter is still
    // down.
    if ((message.message == WM_SYSKEYUP || message.message == WM_KEYUP) && message.wParam == VK_MENU &&
        std::exchange(altChordTaken_, false))
        return true;
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    const std::optional<frogs::KeyPress> press = ToKeyPress(message.wParam, message.lParam);
    if (!press)
        return false;
    const Command command = frogs::Interpret(*press, frogs::FocusOn(Focused()));
    altChordTaken_ = altChordTaken_ || (message.message == WM_SYSKEYDOWN && command != Command::None);
    switch (command) {
    case Command::None: return false;
    case Command::PressFocused: SendMessageW(GetFocus(), BM_CLICK, 0, 0); break;
    case Command::Help: ShowHelp(); break;
    case Command::Quit: DestroyWindow(window_); break;
    case Command::Swallow:
    case Command::CloseHelp: break;
    default: Perform(command); break;
    }
    return true;
}

void TForm1::Perform(Command command) { Show(game_.Perform(command)); }

void TForm1::Show(const frogs::Update& update)
{
    using Kind = frogs::ControlChange::Kind;
    for (const frogs::ControlChange& change : shown_.Changes(game_, update, {Focused()})) {
        const std::wstring text = win::Wide(change.text);
        switch (change.kind) {
        case Kind::Width: PlaceBoard(); break;
        case Kind::Text: SetWindowTextW(Handle(change.control), text.c_str()); break;
        case Kind::Checked:
            for (const frogs::Mode mode : frogs::kModes) {
                InvalidateRect(Handle(frogs::ModeControl(mode).name), nullptr, FALSE);
                NotifyWinEvent(EVENT_OBJECT_STATECHANGE, Handle(frogs::ModeControl(mode).name), OBJID_CLIENT,
                               CHILDID_SELF);
            }
            break;
        case Kind::Value: // the up-down's position, which it tells a screen reader
            SendMessageW(Handle(change.control), UDM_SETPOS32, 0, change.value);
            NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(change.control), OBJID_CLIENT, CHILDID_SELF);
            break;
        case Kind::Spoken: // the board's accessible value is the game's row
            NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Handle(change.control), OBJID_CLIENT, CHILDID_SELF);
            break;
        case Kind::Cursor: InvalidateRect(window_, nullptr, TRUE); break; // the bar moves
        case Kind::Announce: win::Announce(window_, text); break;
        case Kind::Record: ShowRecord(); break;
        case Kind::Pressed: break; // the teaching menu shows it as it opens
        case Kind::Focus: SetFocus(Handle(change.control)); break;
        case Kind::Unequal: ShowUnequal(change.value != 0); break;
        }
    }
    win::Paint(boardDc_, frogs::PaintChanges(game_, update), look_, scale_, letters_);
    InvalidateRect(Handle("PaintBox1"), nullptr, FALSE);
}

void TForm1::ShowTeachingMenu(LPARAM at)
{
    POINT p{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == -1) { // the menu key: under the focused control's corner
        RECT r{};
        GetWindowRect(GetFocus() ? GetFocus() : window_, &r);
        p = {r.left, r.bottom};
    }
    const HMENU menu = CreatePopupMenu();
    for (UINT i = 0; i < kTeachingItems; ++i) {
        const layout::TeachingControl& item = TeachingItem(i);
        // The text after the tab is the item's key, which Windows shows on
        // the right and a screen reader names as its shortcut.
        // The Alt letter is the item's access key in the open menu as well.
        std::string caption(frogs::Tr(game_.language(), item.caption));
        if (const std::size_t at = layout::AccessKeyAt(caption, item.altKey); at != std::string::npos)
            caption.insert(at, 1, '&');
        const std::wstring text = win::Wide(caption + '\t' + layout::AltKeyName(item.altKey));
        AppendMenuW(menu, MF_STRING | (frogs::IsDown(game_, item.name) ? MF_CHECKED : 0),
                    kFirstTeachingItem + i, text.c_str());
    }
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, p.x, p.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen >= kFirstTeachingItem && chosen < kFirstTeachingItem + kTeachingItems)
        Perform(TeachingItem(chosen - kFirstTeachingItem).command);
}

template <LRESULT (TForm1::*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK TForm1::Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every window of the form is made with the form as its creation parameter.
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    TForm1* form = FormOf(window);
    if (form && !form->window_)
        form->window_ = window; // the form itself, made first
    return form ? (form->*Handler)(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::Form(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A quick second click is a click too, not a double click.
        if (const Control* c = RowOf(LOWORD(wParam));
            c && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED)) {
            if (c->focusing == frogs::Focusing::TabAndClick)
                SetFocus(Handle(c->name));
            Perform(c->command);
        }
        return 0;
    case WM_DRAWITEM:
        if (const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); item->CtlType == ODT_STATIC)
            DrawRecord(*item);
        else
            DrawButton(*item);
        return TRUE;
    case WM_NOTIFY:
        // The up-down's own step is refused: the game steps N, held or not.
        return reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS;
    case WM_CTLCOLORSTATIC: {
        // The table's labels; the record line is drawn by the form.
        const Control* c = RowOf(GetDlgCtrlID(HWND(lParam)));
        const auto dc = HDC(wParam);
        SetTextColor(dc, frogs::CaptionOf(c ? *c : layout::Named("msgLabel"), look_, {}).caption);
        SetBkColor(dc, win::ToColorRef(frogs::clBtnFace, look_));
        SetDCBrushColor(dc, win::ToColorRef(frogs::clBtnFace, look_));
        return LRESULT(GetStockObject(DC_BRUSH));
    }
    case WM_ERASEBKGND: {
        RECT area;
        GetClientRect(window_, &area);
        win::Fill(HDC(wParam), area, win::ToColorRef(frogs::clBtnFace, look_));
        return TRUE;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window_, &paint);
        if (paint.fErase)
            win::Fill(dc, paint.rcPaint, win::ToColorRef(frogs::clBtnFace, look_));
        PaintFocusMarks(dc);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_TIMER:
        if (wParam == kToolTipsTimer) {
            KillTimer(window_, kToolTipsTimer);
            MakeToolTips();
        }
        return 0;
    case WM_CONTEXTMENU: ShowTeachingMenu(lParam); return 0;
    case WM_MOUSEWHEEL: {
        // The wheel over the number or its arrows, wherever the focus is: a
        // step a notch, up for more.
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ScreenToClient(window_, &p);
        const auto over = [&](std::string_view text, std::string_view upDown) {
            const frogs::Bounds number = layout::WindowControl(text, game_.unequal()).bounds;
            const frogs::Bounds arrows = layout::WindowControl(upDown, game_.unequal()).bounds;
            const RECT r = scale_(frogs::Bounds{number.left, number.top, arrows.left + arrows.width - number.left, number.height});
            return PtInRect(&r, p) != FALSE;
        };
        const bool y = game_.unequal() && over("StaticText2", "yUpDown");
        if (!y && !over("StaticText1", "kikkersUpDown"))
            break;
        const int steps = wheel_.Turned(GET_WHEEL_DELTA_WPARAM(wParam));
        for (int i = 0; i < std::abs(steps); ++i)
            Perform(y ? (steps > 0 ? Command::MoreYFrogs : Command::FewerYFrogs)
                      : (steps > 0 ? Command::MoreFrogs : Command::FewerFrogs));
        return 0;
    }
    case WM_DPICHANGED: {
        scale_.dpi = HIWORD(wParam);
        const auto* at = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, at->left, at->top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Place();
        return 0;
    }
    case WM_THEMECHANGED:
        OpenButtonTheme();
        [[fallthrough]];
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        look_ = win::DesktopLook();
        FollowLook();
        PlaceBoard();
        InvalidateRect(window_, nullptr, TRUE);
        RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        return 0;
    case WM_ACTIVATE: {
        // The focus comes back to the control that had it last (after the
        // help, another window), unless one of the form's controls has it
        // already: under Wine an activation can come late, after the keys
        // have moved the focus on.
        const HWND focused = GetFocus();
        const bool inForm = focused != nullptr && IsChild(window_, focused);
        if (LOWORD(wParam) != WA_INACTIVE && !inForm && lastFocus_ && IsChild(window_, lastFocus_))
            SetFocus(lastFocus_);
        return 0;
    }
    case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT TForm1::Board(HWND board, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(board, &paint);
        const RECT& r = paint.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, boardDc_, r.left, r.top, SRCCOPY);
        EndPaint(board, &paint);
        return 0;
    }
    case WM_MOUSEMOVE: {
        // A touch or a pen comes as the mouse: a move, then a press.
        const frogs::Modifiers modifiers{(wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, GetKeyState(VK_MENU) < 0,
                                         GetKeyState(VK_LWIN) < 0 || GetKeyState(VK_RWIN) < 0};
        const bool button = (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2)) != 0;
        Show(game_.PointerMove(scale_.back(GET_X_LPARAM(lParam)), scale_.back(GET_Y_LPARAM(lParam)),
                               frogs::Held(modifiers, button)));
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: Show(game_.PointerDown()); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_CONTEXTMENU: // the right button plays here; the menu key opens the form's menu
        if (lParam != -1)
            return 0;
        break;
    case WM_SETFOCUS: lastFocus_ = board; [[fallthrough]];
    case WM_KILLFOCUS: InvalidateRect(window_, nullptr, TRUE); return 0; // the ring round it
    case WM_GETOBJECT:
        if (const LRESULT object = win::AnswerGetObject(board, wParam, lParam, AccessibilityOf(layout::Named("PaintBox1"))))
            return object;
        break;
    }
    return DefWindowProcW(board, message, wParam, lParam);
}

win::Accessibility TForm1::AccessibilityOf(const Control& c)
{
    // Named by the table, or by its caption; the board's value is its row. A
    // mode button is a radio button, the others push buttons (they are drawn
    // by the form). The up-down says its name, role and value itself.
    win::Accessibility said{.name = c.accessibleName.empty() ? std::wstring() : Text(c.accessibleName)};
    switch (c.kind) {
    case ControlKind::PaintBox: said.value = [this] { return win::Wide(game_.spokenRow()); }; break;
    case ControlKind::SpeedButton:
        said.role = ROLE_SYSTEM_RADIOBUTTON;
        said.checked = [this, &c] { return frogs::IsDown(game_, c.name); };
        break;
    case ControlKind::BitBtn: said.role = ROLE_SYSTEM_PUSHBUTTON; break;
    default: break;
    }
    return said;
}

// The system's controls: a mode button never keeps the focus a click gives
// it (it goes back), and each tells a screen reader what the table says.
LRESULT CALLBACK TForm1::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR form)
{
    const Control& c = *RowOf(int(id));
    if (message == WM_SETFOCUS && wParam != 0 && c.focusing == frogs::Focusing::Never) {
        SetFocus(HWND(wParam));
        return 0;
    }
    if (message == WM_SETFOCUS)
        reinterpret_cast<TForm1*>(form)->lastFocus_ = control;
    if (message == WM_GETOBJECT)
        if (const LRESULT object =
                win::AnswerGetObject(control, wParam, lParam, reinterpret_cast<TForm1*>(form)->AccessibilityOf(c)))
            return object;
    return DefSubclassProc(control, message, wParam, lParam);
}
