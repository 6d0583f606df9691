// The form in a Wine that has neither Liberation Sans nor Arial (under_wine.sh
// hides every font of the system from it): each caption and the label are
// drawn whole, in letters of their own size, inside their controls.
#include "Player.h"

#include "Gdi.h"
#include "Palette.h"

namespace wine {

namespace {

int Distance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

} // namespace

void FormWithoutItsFonts(const std::wstring& path)
{
    for (const wchar_t* face : {L"Liberation Sans", L"Arial"})
        if (win::Has(face))
            Fail(Narrow(face) + " is there: this check needs a Wine without it");
    Program program(path);
    std::string seen;
    if (!Shows(program, Game(), seen))
        Fail("the start shows " + seen);
    for (const Control& c : layout::kControls) {
        const bool captioned = c.kind == ControlKind::Label || c.kind == ControlKind::SpeedButton ||
                               c.kind == ControlKind::BitBtn || c.kind == ControlKind::StaticText;
        if (!captioned || c.caption.empty())
            continue;
        // Inside the control's edges: the caption's ink, the pixels nearer to
        // its colour than to the face the control shows.
        RECT r;
        GetWindowRect(program.At(c.name), &r);
        InflateRect(&r, -program.Scaled(c.kind == ControlKind::Label ? 0 : 3), -program.Scaled(c.kind == ControlKind::Label ? 0 : 3));
        const COLORREF face = ScreenPixel({r.left, r.top});
        Look onFace = {}; // Wine's light system colours
        onFace.palette.face = face;
        const COLORREF ink = CaptionColour(c.font.color, onFace, {});
        const std::vector<COLORREF> pixels = ScreenPixels(r);
        const int width = r.right - r.left, height = r.bottom - r.top;
        RECT box{width, height, -1, -1};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (const COLORREF p = pixels[std::size_t(y * width + x)]; Distance(p, ink) < Distance(p, face)) {
                    box = {std::min(box.left, LONG(x)), std::min(box.top, LONG(y)), std::max(box.right, LONG(x + 1)),
                           std::max(box.bottom, LONG(y + 1))};
                }
        const std::string name(c.name);
        if (box.right < 0) {
            Fail(name + ": no caption to be seen");
            continue;
        }
        const int em = program.Scaled(std::abs(c.font.height)), inked = box.bottom - box.top;
        std::printf("%s: ink %ld,%ld %ldx%d inside %dx%d, em %d\n", name.c_str(), box.left, box.top, box.right - box.left,
                    inked, width, height, em);
        // Whole: clear of the edges it would be cut at (a label's text starts at its left edge).
        if (box.top == 0 || box.bottom == height || box.right == width || (c.kind != ControlKind::Label && box.left == 0))
            Fail(name + ": its caption runs into the control's edge, cut off");
        // Its own size: from the tallest letter to the lowest descender, or an underline.
        if (inked < em / 2 || inked > em * 3 / 2)
            Fail(name + ": its letters are " + std::to_string(inked) + " pixels high, for a font of " + std::to_string(em));
        // All of it, on one line: as wide as the text is in the font the
        // program makes, give or take its first and last letters' bearings.
        const std::wstring text = Wide(std::string(Tr(Language::Dutch, c.caption)));
        const win::Scale scale{program.dpi()};
        const HFONT font = win::MakeFont(c.font, scale, text, width);
        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ before = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
        SelectObject(dc, before);
        DeleteDC(dc);
        DeleteObject(font);
        if (std::abs((box.right - box.left) - size.cx) > size.cx / 8 + em / 3)
            Fail(name + ": its caption is " + std::to_string(box.right - box.left) + " pixels wide, not the " +
                 std::to_string(size.cx) + " of its text in the program's font: not all of it is shown");
    }
}

} // namespace wine
