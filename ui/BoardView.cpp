// The board on the window: drawing the row, framing the frog under the
// pointer, and moving it with a click in the try mode.
#include "Unit1.h"

#include <algorithm>

using frogs::Cell;
using namespace ui;

namespace {

constexpr int kCellWidth = 20;
constexpr TColor kCellColor = 0xF0FFFF;      // pale yellow, also the surface fill
constexpr TColor kFrameColor = 0x0000C0;     // dark red frame round the surface
constexpr TColor kHighlightColor = 0x0080FF; // orange frame on a frog that can move

} // namespace

void TForm1::PaintBox1Paint()
{
    const int n = frogs::CellsInRow(frogsPerKind());
    PaintBox1->SetWidth(kCellWidth * n);
    Canvas& canvas = PaintBox1->canvas();
    canvas.pen = {1, kFrameColor};
    canvas.SetBrushColor(kCellColor);
    canvas.Rectangle(0, 0, PaintBox1->width(), PaintBox1->height());
    DrawRow();
}

void TForm1::DrawCell(Cell a)
{
    Canvas& canvas = PaintBox1->canvas();
    canvas.font.name = QStringLiteral("arial");
    canvas.font.height = 20; // cell height, ascent plus descent
    canvas.font.bold = true;
    canvas.SetBrushColor(kCellColor);
    // The columns 20a - 1 and 20a between cells stay as the surface fill left them.
    canvas.FillRect(kCellWidth * a - 19, 1, kCellWidth * a - 1, 29);

    const QString letter(QChar(frogs::CellLetter(puzzle_.board[a])));
    canvas.SetBrushClear();
    const int w = canvas.TextWidth(letter);
    const int h = canvas.TextHeight(letter);
    canvas.TextOut(kCellWidth * a - 10 - w / 2, (PaintBox1->height() - h) / 2, letter);

    // Every change of the row is drawn here, so the board tells a screen
    // reader its row from here too.
    SetAccessibleDescription(PaintBox1, QString::fromStdString(puzzle_.RowText(frogsPerKind())));
}

void TForm1::DrawRow()
{
    for (int a = 1; a <= frogs::CellsInRow(frogsPerKind()); ++a)
        DrawCell(static_cast<Cell>(a));
}

void TForm1::DrawHighlight(Cell a)
{
    Canvas& canvas = PaintBox1->canvas();
    canvas.pen = {2, kHighlightColor};
    canvas.SetBrushClear();
    canvas.Rectangle(kCellWidth * a - 18, 3, kCellWidth * a - 2, 28);
}

Cell TForm1::CellAt(int x, int y)
{
    // Each cell answers on 14 x 24 pixels (x remainders 4..17, y 4..27); the
    // strips between them and along the edges belong to no cell. C++'s % and
    // / truncate toward zero, so a point left of the surface gives 0.
    const int r = x % kCellWidth;
    if (r <= 3 || r >= 18 || y <= 3 || y >= 28)
        return 0;
    return static_cast<Cell>(x / kCellWidth + 1);
}

void TForm1::PaintBox1MouseMove(ShiftState shift, int x, int y)
{
    if (!playBtn->Down() || !shift.empty())
        return;
    const Cell c = CellAt(x, y);
    if (c == hoverCell_)
        return;
    if (hoverCell_ != 0)
        DrawCell(hoverCell_); // removes the frame drawn there
    if (c != 0 && puzzle_.TargetCell(frogsPerKind(), c) != 0)
        DrawHighlight(c);
    hoverCell_ = c;
}

void TForm1::PaintBox1MouseDown()
{
    // Any button; the click acts on the cell of the last accepted mouse
    // move, not on where it lands.
    if (!playBtn->Down() || hoverCell_ == 0)
        return;
    const Cell t = puzzle_.TargetCell(frogsPerKind(), hoverCell_);
    if (t == 0)
        return;
    puzzle_.KeepReplayedMoves();
    if (!puzzle_.AddMove(hoverCell_, t))
        return; // a full history takes no more moves
    puzzle_.MoveFrog(t, hoverCell_);
    hoverCell_ = 0;
    SetMessage(QStringLiteral("sprong %1").arg(puzzle_.moveCount));
}

bool TForm1::PaintBox1KeyDown(int key)
{
    // Left and Right move a cursor over the cells with the effect of a mouse
    // move to the cell's centre; Space and Enter do what a click does.
    const int last = frogs::CellsInRow(frogsPerKind());
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = key == Qt::Key_Left ? -1 : +1;
        keyCell_ = static_cast<Cell>(std::clamp(keyCell_ + step, 1, last));
        PaintBox1MouseMove(ShiftState{}, kCellWidth * keyCell_ - 10, 15);
        update(); // the cursor's bar under the board
        return true;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        PaintBox1MouseDown();
        return true;
    default:
        return false;
    }
}
