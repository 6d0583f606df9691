#include "Gdi.h"

#include <algorithm>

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

frogs::Look DesktopLook()
{
    const auto system = [](frogs::TColor colour) { return GetSysColor(int(colour & 0xFF)); };
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    const bool high =
        SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) && (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return {{system(frogs::clBtnFace), system(frogs::clWindowText), system(frogs::clHighlight)}, high};
}

COLORREF ToColorRef(frogs::TColor colour, const frogs::Look& look) { return frogs::Resolve(colour, look.palette); }

HFONT MakeFont(const frogs::FontSpec& spec, const Scale& scale)
{
    // A negative height is the em size, as the layout writes it.
    return CreateFontW(-scale(std::abs(spec.height)), 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"Arial");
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
            const int w = std::max(1, scale(p.width));
            Fill(dc, {area.left, area.top, area.right, area.top + w}, colour);
            Fill(dc, {area.left, area.bottom - w, area.right, area.bottom}, colour);
            Fill(dc, {area.left, area.top, area.left + w, area.bottom}, colour);
            Fill(dc, {area.right - w, area.top, area.right, area.bottom}, colour);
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
