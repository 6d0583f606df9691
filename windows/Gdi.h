// The game layer's colours, fonts, texts and drawing primitives in GDI's
// terms, at the window's dots per inch: a form pixel is dpi / 96 of the
// screen's.
#pragma once

#include "BoardPainter.h"
#include "Palette.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// A function of a system DLL, looked up when it is first needed, so that a
// start that needs nothing of the DLL goes without loading it; nullptr
// where the DLL or the function is missing.
template <class Function> Function Lookup(const wchar_t* dll, const char* name)
{
    const HMODULE module = LoadLibraryW(dll);
    return module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// Form pixels to screen pixels and back, at a dpi.
struct Scale {
    int dpi = USER_DEFAULT_SCREEN_DPI;
    int operator()(int formPixels) const { return MulDiv(formPixels, dpi, USER_DEFAULT_SCREEN_DPI); }
    RECT operator()(const frogs::Bounds& b) const
    {
        return {(*this)(b.left), (*this)(b.top), (*this)(b.left + b.width), (*this)(b.top + b.height)};
    }
    // The form pixel a screen pixel lies in.
    int back(int pixels) const { return pixels * USER_DEFAULT_SCREEN_DPI / dpi; }
};

// The desktop's colours: with the system's high contrast on, its colours
// and nothing else; otherwise the game layer's dark palette when Windows
// asks programs for their dark look (AppsUseLightTheme 0), or the system
// colours. Every colour the window draws comes from here.
frogs::Look DesktopLook();

// A TColor ($00BBGGRR, the same layout as a COLORREF), system colours resolved.
COLORREF ToColorRef(frogs::TColor colour, const frogs::Look& look);

// Whether the system has the face itself, rather than one it would put in
// its place.
bool Has(const std::wstring& face);

// The font a TextStyle asks for, at the scale: Liberation Sans, or Arial, whose metrics it has.
// Where the system has neither, another face, made as much smaller as the
// text needs to stay within the width (screen pixels): its letters are
// wider than those the form was laid out for.
HFONT MakeFont(const frogs::TextStyle& wanted, const Scale& scale, std::wstring_view text = {}, int width = 0);

// Fills the rectangle (screen pixels) in the colour.
void Fill(HDC dc, const RECT& area, COLORREF colour);

// Carries out the primitives, given in form pixels, on dc at the scale;
// letters in the font of kLetterFont at that scale.
void Paint(HDC dc, const std::vector<frogs::Primitive>& primitives, const frogs::Look& look, const Scale& scale,
           HFONT letters);

} // namespace win
