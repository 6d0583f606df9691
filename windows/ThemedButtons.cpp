// The form's look: the dark title bar, and the buttons drawn by the visual
// style (or in the system's colours without one) with their focus marks.
#include "Win32Form.h"
#include "Win32FormParts.h"

using namespace win32form;

void TForm1::FollowLook()
{
    // The title bar dark with the dark look, as Windows draws a dark
    // program's; a Windows that does not know the attribute refuses it.
    // The desktop window manager's DLL is loaded once the look is dark: a
    // light start goes without it.
    const BOOL dark = look_.palette == frogs::kDarkPalette && !look_.system;
    if (dark || titleBarDark_) {
        using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
        static const auto set = win::Lookup<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
        if (set)
            set(window_, kDarkTitleBar, &dark, sizeof dark);
        titleBarDark_ = dark;
    }
    for (const std::string_view arrows : {"kikkersUpDown", "yUpDown"}) // their look
        if (controls_.contains(arrows))
            InvalidateRect(Handle(arrows), nullptr, TRUE);
}

void TForm1::OpenButtonTheme()
{
    if (buttonTheme_)
        CloseThemeData(buttonTheme_);
    buttonTheme_ = OpenThemeData(window_, L"BUTTON");
}

void TForm1::DrawButton(const DRAWITEMSTRUCT& item)
{
    const Control& c = *RowOf(int(item.CtlID)); // only the table's buttons are drawn by the form
    const bool down = (item.itemState & ODS_SELECTED) || frogs::IsDown(game_, c.name);
    auto [captionColour, face] = frogs::CaptionOf(c, look_, {}, down);
    RECT area = item.rcItem;
    if (look_.system) {
        // High contrast: a flat button framed in its text's colour, as the
        // desktop's own are; held down in the highlight's colours.
        win::Fill(item.hDC, area, look_.system->buttonText);
        InflateRect(&area, -1, -1);
        win::Fill(item.hDC, area, face);
    } else if (buttonTheme_ && look_.plain()) {
        // The visual style's push button, as every program's, on the form's face.
        win::Fill(item.hDC, area, face);
        DrawThemeBackground(buttonTheme_, item.hDC, BP_PUSHBUTTON, down ? PBS_PRESSED : PBS_NORMAL, &area, nullptr);
        RECT content{};
        GetThemeBackgroundContentRect(buttonTheme_, item.hDC, BP_PUSHBUTTON, PBS_NORMAL, &area, &content);
        area = content;
        // The caption readable on the style's face, which a pressed button
        // may have in a colour of its own.
        frogs::Look onStyle = look_;
        onStyle.palette.face = GetPixel(item.hDC, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
        captionColour = frogs::CaptionColour(c.font.color, onStyle, {});
    } else {
        // No style, or a look that is not plain (a dark one, which a light
        // style's button does not fit, and which marks what is chosen with a
        // face of its own): Windows' classic button.
        win::Fill(item.hDC, area, face);
        DrawEdge(item.hDC, &area, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    }
    wchar_t caption[64];
    GetWindowTextW(item.hwndItem, caption, 64);
    const HGDIOBJ before = SelectObject(item.hDC, fonts_.at(c.name));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, captionColour);
    if (down)
        OffsetRect(&area, 1, 1);
    // The Alt letter underlined, the Windows way: once the keyboard is used
    // (Alt pressed), or always when the system is set to underline them.
    std::wstring text;
    for (const wchar_t* ch = caption; *ch; ++ch)
        text += *ch == L'&' ? L"&&" : std::wstring(1, *ch);
    UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const std::string shown = win::Utf8(caption);
    if (const std::size_t at = layout::AccessKeyAt(shown, c.altKey); at != std::string::npos) {
        text.insert(win::Wide(shown.substr(0, at)).size(), 1, L'&');
        if (item.itemState & ODS_NOACCEL)
            format |= DT_HIDEPREFIX;
    } else {
        format |= DT_NOPREFIX;
    }
    DrawTextW(item.hDC, text.c_str(), -1, &area, format);
    SelectObject(item.hDC, before);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        InflateRect(&area, -2, -2);
        DrawFocusRect(item.hDC, &area);
    }
}

void TForm1::PaintFocusMarks(HDC dc)
{
    // The ring round the control and the cursor's bar, on the form beside it.
    std::vector<frogs::Primitive> marks = frogs::FocusMarks(game_, Focused());
    win::Paint(dc, marks, look_, scale_, letters_);
}
