// The record of the moves under the form: its text wrapped to the line, its
// moves into a dead end marked, and the form grown by the lines it takes.
#include "Win32Form.h"
#include "Win32FormParts.h"

using namespace win32form;

namespace {

// A piece of the record line's text where it is drawn: the text broken into
// lines at spaces to the line's width, and cut where its marked part begins
// and ends.
struct Piece {
    std::wstring text;
    int x, y;
    bool marked;
};

std::vector<Piece> LayOutRecord(HDC dc, const std::wstring& text, std::size_t markFrom, std::size_t markTo, int width,
                                int& height)
{
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const auto extent = [dc](const std::wstring& s) {
        SIZE size{};
        GetTextExtentPoint32W(dc, s.c_str(), int(s.size()), &size);
        return int(size.cx);
    };
    std::vector<Piece> pieces;
    int x = 0, y = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The next word and the spaces after it: a line breaks only there.
        const std::size_t space = std::min(text.find(L' ', at), text.size());
        const std::size_t end = std::min(text.find_first_not_of(L' ', space), text.size());
        if (x > 0 && x + extent(text.substr(at, space - at)) > width) {
            x = 0;
            y += metrics.tmHeight;
        }
        for (std::size_t from = at; from < end;) {
            std::size_t to = end;
            for (const std::size_t edge : {markFrom, markTo})
                if (edge > from && edge < to)
                    to = edge;
            pieces.push_back({text.substr(from, to - from), x, y, from >= markFrom && from < markTo});
            x += extent(pieces.back().text);
            from = to;
        }
        at = end;
    }
    height = y + metrics.tmHeight;
    return pieces;
}

// The record line as Windows draws it: its text in UTF-16, the marked part's
// edges counted in its characters.
struct WideRecord {
    std::wstring text;
    std::size_t markFrom, markTo;
};

WideRecord Widened(const frogs::RecordText& record)
{
    return {win::Wide(record.text), win::Wide(record.text.substr(0, record.deadFrom)).size(),
            win::Wide(record.text.substr(0, record.deadTo)).size()};
}

} // namespace

void TForm1::ShowRecord()
{
    // The window grows by the lines the record takes, and back.
    const HWND line = Handle(layout::kRecordName);
    const bool shown = game_.recordLineShown();
    const WideRecord record = Widened(game_.recordLine());
    SetWindowTextW(line, record.text.c_str());
    recordHeight_ = 0;
    if (shown) {
        const HDC dc = GetDC(line);
        const HGDIOBJ before = SelectObject(dc, fonts_.at(layout::kRecordName));
        int height = 0;
        LayOutRecord(dc, record.text, record.markFrom, record.markTo, scale_(layout::kRecordLine.width), height);
        SelectObject(dc, before);
        ReleaseDC(line, dc);
        recordHeight_ = layout::RecordLine(scale_.back(height) + 1).height;
    }
    PlaceRecord();
    ShowWindow(line, shown ? SW_SHOWNA : SW_HIDE);
    InvalidateRect(line, nullptr, TRUE);
}

void TForm1::DrawRecord(const DRAWITEMSTRUCT& item)
{
    // The moves into a dead end in the look's dark red, with a broken
    // underline, as a move into a dead end is marked on the board.
    win::Fill(item.hDC, item.rcItem, win::ToColorRef(frogs::clBtnFace, look_));
    const HGDIOBJ before = SelectObject(item.hDC, fonts_.at(layout::kRecordName));
    TEXTMETRICW metrics{};
    GetTextMetricsW(item.hDC, &metrics);
    SetBkMode(item.hDC, TRANSPARENT);
    const COLORREF ink = win::ToColorRef(frogs::CaptionOf(layout::Named("msgLabel"), look_, {}).caption, look_);
    const COLORREF mark = win::ToColorRef(frogs::DeadEndMarkColour(look_), look_);
    int height = 0;
    const WideRecord record = Widened(game_.recordLine());
    for (const Piece& piece : LayOutRecord(item.hDC, record.text, record.markFrom, record.markTo, item.rcItem.right, height)) {
        SetTextColor(item.hDC, piece.marked ? mark : ink);
        TextOutW(item.hDC, piece.x, piece.y, piece.text.c_str(), int(piece.text.size()));
        if (!piece.marked)
            continue;
        // Dashes under the letters, not under the spaces after them.
        const std::wstring inked = piece.text.substr(0, piece.text.find_last_not_of(L' ') + 1);
        SIZE size{};
        GetTextExtentPoint32W(item.hDC, inked.c_str(), int(inked.size()), &size);
        const int y = piece.y + metrics.tmAscent + std::max(1, scale_(2)), thick = std::max(1, scale_(1));
        const int dash = scale_(frogs::kDeadEndUnderline.dash), gap = scale_(frogs::kDeadEndUnderline.gap);
        for (int x = piece.x; x < piece.x + size.cx; x += dash + gap)
            win::Fill(item.hDC, {x, y, std::min<int>(x + dash, piece.x + size.cx), y + thick}, mark);
    }
    SelectObject(item.hDC, before);
}

void TForm1::PlaceRecord()
{
    const RECT at = scale_(layout::RecordLine(recordHeight_));
    SetWindowPos(Handle(layout::kRecordName), nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE size = FrameSize();
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
