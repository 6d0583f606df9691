#include "Gdi.h"

#include <cwchar>
#include <vector>

namespace win {

std::wstring Wide(std::string_view utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), size);
    return wide;
}

std::string Utf8(std::wstring_view wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

namespace {

// Whether Windows asks programs for their dark look: the colour settings'
// "app mode" set to dark.
bool AppsUseDarkMode()
{
    DWORD light = 1, size = sizeof light;
    return RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size) == ERROR_SUCCESS &&
           light == 0;
}

// Whether high contrast is on. Wine answers SPI_GETHIGHCONTRAST with "off"
// whatever is set; there the setting is read where Windows keeps it, the
// user's accessibility settings in the registry.
bool HighContrastOn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) && (contrast.dwFlags & HCF_HIGHCONTRASTON))
        return true;
    if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return false;
    wchar_t flags[16] = {};
    DWORD size = sizeof flags;
    return RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Accessibility\\HighContrast", L"Flags", RRF_RT_REG_SZ, nullptr,
                        flags, &size) == ERROR_SUCCESS &&
           (std::wcstoul(flags, nullptr, 10) & HCF_HIGHCONTRASTON);
}

} // namespace

frogs::Look DesktopLook()
{
    if (HighContrastOn())
        return frogs::Look::HighContrast({GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_WINDOW),
                                          GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HIGHLIGHT),
                                          GetSysColor(COLOR_HIGHLIGHTTEXT)});
    if (AppsUseDarkMode())
        return {frogs::kDarkPalette, false};
    const auto system = [](frogs::TColor colour) { return GetSysColor(int(colour & 0xFF)); };
    return {{system(frogs::clBtnFace), system(frogs::clWindowText), system(frogs::clHighlight)}, false};
}

COLORREF ToColorRef(frogs::TColor colour, const frogs::Look& look) { return frogs::Resolve(colour, look.palette); }

namespace {

HFONT FontOf(const wchar_t* face, int height, bool bold)
{
    return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, face);
}


// Liberation Sans where it is installed (under Wine; asking there for a face
// it lacks costs a search through every font), otherwise Arial, which every
// Windows has. Where neither is (a Wine without either), the face the
// system writes its messages in, or another common sans face, whichever the
// system has first: what Wine would put in their place can be any font,
// a mathematical one with lines four times as high among them.
const wchar_t* Face()
{
    static const std::wstring face = [] {
        std::vector<std::wstring> wanted{L"Liberation Sans", L"Arial"};
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) && metrics.lfMessageFont.lfFaceName[0])
            wanted.emplace_back(metrics.lfMessageFont.lfFaceName);
        for (const wchar_t* common : {L"Segoe UI", L"Tahoma", L"Microsoft Sans Serif", L"DejaVu Sans", L"Noto Sans"})
            wanted.emplace_back(common);
        for (const std::wstring& face : wanted)
            if (Has(face))
                return face;
        return std::wstring(L"Arial");
    }();
    return face.c_str();
}

} // namespace

bool Has(const std::wstring& face)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HFONT font = FontOf(face.c_str(), 12, false);
    const HGDIOBJ before = SelectObject(dc, font);
    wchar_t got[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, got);
    SelectObject(dc, before);
    DeleteObject(font);
    DeleteDC(dc);
    return _wcsicmp(got, face.c_str()) == 0;
}

HFONT MakeFont(const frogs::TextStyle& wanted, const Scale& scale, std::wstring_view text, int width)
{
    // The height is the em size, as a negative LOGFONT height is.
    const int height = scale(std::abs(wanted.height));
    const bool arialMetric = _wcsicmp(Face(), L"Liberation Sans") == 0 || _wcsicmp(Face(), L"Arial") == 0;
    if (arialMetric || text.empty() || width <= 0)
        return FontOf(Face(), height, wanted.bold);
    const HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = nullptr;
    for (int h = height; h > 0; --h) {
        font = FontOf(Face(), h, wanted.bold);
        const HGDIOBJ before = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.data(), int(text.size()), &size);
        SelectObject(dc, before);
        if (size.cx <= width || h <= height * 3 / 4)
            break;
        DeleteObject(font);
    }
    DeleteDC(dc);
    return font;
}

void Fill(HDC dc, const RECT& area, COLORREF colour)
{
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Paint(HDC dc, const std::vector<frogs::Primitive>& primitives, const frogs::Look& look, const Scale& scale,
           HFONT letters)
{
    using frogs::Primitive;
    for (const Primitive& p : primitives) {
        const COLORREF colour = frogs::Ink(p, look);
        const RECT area{scale(p.left), scale(p.top), scale(p.right), scale(p.bottom)};
        switch (p.kind) {
        case Primitive::Kind::Fill: Fill(dc, area, colour); break;
        case Primitive::Kind::Band: {
            // Every edge scaled alike, the inner ones too: what is drawn beside
            // the band meets it without a gap or an overlap.
            const RECT inner{scale(p.left + p.width), scale(p.top + p.width), scale(p.right - p.width),
                             scale(p.bottom - p.width)};
            Fill(dc, {area.left, area.top, area.right, inner.top}, colour);
            Fill(dc, {area.left, inner.bottom, area.right, area.bottom}, colour);
            Fill(dc, {area.left, area.top, inner.left, area.bottom}, colour);
            Fill(dc, {inner.right, area.top, area.right, area.bottom}, colour);
            break;
        }
        case Primitive::Kind::Letter: {
            // The advance centred on the cell, the character cell centred in its height.
            const wchar_t letter = wchar_t(p.letter);
            const HGDIOBJ before = SelectObject(dc, letters);
            SIZE advance{};
            GetTextExtentPoint32W(dc, &letter, 1, &advance);
            const int x = scale((p.left + p.right) / 2) - advance.cx / 2;
            const int top = (p.top + p.bottom - frogs::kLetterCellHeight) / 2;
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, colour);
            SetTextAlign(dc, TA_BASELINE | TA_LEFT);
            TextOutW(dc, x, scale(top + frogs::kLetterAscent), &letter, 1);
            SelectObject(dc, before);
            break;
        }
        }
    }
}

} // namespace win
