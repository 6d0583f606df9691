// The form at the window's dpi: its size, every control's place and font,
// and the board at its width for N.
#include "Win32Form.h"
#include "Win32FormParts.h"

using namespace win32form;

SIZE TForm1::FrameSize() const
{
    RECT frame{0, 0, scale_(layout::kClientWidth), scale_(layout::FormHeight(recordHeight_))};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, UINT(scale_.dpi));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void TForm1::Place()
{
    for (const Control& c : ControlsNow()) {
        const RECT at = scale_(c.bounds);
        SetWindowPos(Handle(c.name), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top, SWP_NOZORDER);
    }
    PlaceRecord(); // and the window's size with it
    SetFonts();
}

void TForm1::SetFonts()
{
    // The fonts at the new scale go to the controls before the old ones are deleted.
    std::map<std::string_view, HFONT, std::less<>> old = std::exchange(fonts_, {});
    old[""] = std::exchange(letters_, win::MakeFont(frogs::kLetterFont, scale_));
    for (const Control& c : ControlsNow()) {
        // A caption within its control's edges (a label's has none).
        const int edges = c.kind == ControlKind::Label ? 0 : 2 * scale_(3);
        fonts_[c.name] = win::MakeFont(c.font, scale_, Text(c.caption), scale_(c.bounds.width) - edges);
        SendMessageW(Handle(c.name), WM_SETFONT, WPARAM(fonts_[c.name]), FALSE);
    }
    fonts_[layout::kRecordName] = win::MakeFont(layout::kRecordFont, scale_);
    SendMessageW(Handle(layout::kRecordName), WM_SETFONT, WPARAM(fonts_[layout::kRecordName]), FALSE);
    for (const auto& [name, font] : old)
        DeleteObject(font);
    PlaceBoard();
}

void TForm1::PlaceBoard()
{
    frogs::Bounds b = layout::Named("PaintBox1").bounds;
    b.width = frogs::BoardWidth(game_.counts());
    const RECT at = scale_(b);
    SetWindowPos(Handle("PaintBox1"), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top, SWP_NOZORDER);
    if (!boardDc_)
        boardDc_ = CreateCompatibleDC(nullptr);
    const HDC screen = GetDC(window_);
    const HBITMAP image = CreateCompatibleBitmap(screen, at.right - at.left, at.bottom - at.top);
    ReleaseDC(window_, screen);
    SelectObject(boardDc_, image);
    DeleteObject(boardImage_);
    boardImage_ = image;
    win::Paint(boardDc_, frogs::PaintBoard(game_), look_, scale_, letters_);
    InvalidateRect(Handle("PaintBox1"), nullptr, FALSE);
    InvalidateRect(window_, nullptr, TRUE); // the ring round the board
}
