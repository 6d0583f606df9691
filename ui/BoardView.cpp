// The board on the window: the row of cells, the frame on the frog under the
// pointer, and the pointer and keys that play it. What a move does is the
// game's; this file draws and forwards.
#include "Unit1.h"

#include <QKeyEvent>

using frogs::Cell;
using frogs::kCellWidth;
using namespace ui;

namespace {

constexpr TColor kCellColor = 0xF0FFFF;      // pale yellow, also the surface fill
constexpr TColor kFrameColor = 0x0000C0;     // dark red frame round the surface
constexpr TColor kHighlightColor = 0x0080FF; // orange frame on a frog that can move

} // namespace

void TForm1::PaintBox1Paint()
{
    Canvas& canvas = PaintBox1->canvas();
    canvas.pen = {1, kFrameColor};
    canvas.SetBrushColor(kCellColor);
    canvas.Rectangle(0, 0, PaintBox1->width(), PaintBox1->height());
    for (int a = 1; a <= frogs::CellsInRow(game_.frogsPerKind()); ++a)
        DrawCell(static_cast<Cell>(a));
}

void TForm1::DrawCell(Cell a)
{
    Canvas& canvas = PaintBox1->canvas();
    canvas.font.height = 20; // "arial" 20: the cell height, ascent plus descent
    canvas.font.bold = true;
    canvas.SetBrushColor(kCellColor);
    // The columns 20a - 1 and 20a between cells stay as the surface fill left them.
    canvas.FillRect(kCellWidth * a - 19, 1, kCellWidth * a - 1, 29);

    const QString letter(QChar(frogs::CellLetter(game_.puzzle().board[a])));
    // The letters take the window's text colour, unless that is too pale for
    // the pale cells, as a dark palette's is.
    canvas.font.color = Readable(PaintBox1->font.color, {ToQColor(kCellColor)}, kLetterContrast);
    canvas.SetBrushClear();
    const int w = canvas.TextWidth(letter);
    const int h = canvas.TextHeight(letter);
    canvas.TextOut(kCellWidth * a - 10 - w / 2, (PaintBox1->height() - h) / 2, letter);
}

void TForm1::DrawHighlight(Cell a)
{
    Canvas& canvas = PaintBox1->canvas();
    canvas.pen = {2, kHighlightColor};
    canvas.SetBrushClear();
    canvas.Rectangle(kCellWidth * a - 18, 3, kCellWidth * a - 2, 28);
}

void TForm1::PaintBox1MouseMove(ShiftState shift, int x, int y) { Show(game_.PointerMove(x, y, !shift.empty())); }

void TForm1::PaintBox1MouseDown() { Show(game_.PointerDown()); }

void TForm1::PaintBox1KeyDown(QKeyEvent* event)
{
    // Left and Right move the cursor over the cells; Space and Enter do what
    // a click does.
    switch (event->key()) {
    case Qt::Key_Left: Show(game_.CursorLeft()); break;
    case Qt::Key_Right: Show(game_.CursorRight()); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: Show(game_.CursorActivate()); break;
    default: return;
    }
    event->accept();
}
