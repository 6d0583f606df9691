// The board on the window: the game's board painter says what to draw, and
// this file draws it with the surface's canvas and forwards the pointer.
#include "Unit1.h"

#include "BoardPainter.h"

using frogs::Primitive;
using namespace ui;

void TForm1::PaintBox1Paint() { Draw(frogs::PaintBoard(game_)); }

// Draws in list order, so a later primitive covers an earlier one. The look is read once, which
// gives the whole list the same palette.
void TForm1::Draw(const std::vector<Primitive>& primitives)
{
    Canvas& canvas = PaintBox1->canvas();
    const frogs::Look look = DesktopLook();
    for (const Primitive& p : primitives) {
        switch (p.kind) {
        case Primitive::Kind::Fill:
            canvas.SetBrushColor(frogs::Ink(p, look));
            canvas.FillRect(p.left, p.top, p.right, p.bottom);
            break;
        case Primitive::Kind::Band:
            canvas.pen = {p.width, frogs::Ink(p, look)};
            // With a filled brush the rectangle would paint over what the band surrounds.
            canvas.SetBrushClear();
            canvas.Rectangle(p.left, p.top, p.right, p.bottom);
            break;
        case Primitive::Kind::Letter: {
            canvas.font = frogs::kLetterFont;
            canvas.font.color = frogs::Ink(p, look);
            canvas.SetBrushClear();
            const QString letter(QChar(p.letter));
            // The font must be set before this, since the measures depend on it. A letter 9 wide
            // between 20 and 40 starts at 30 - 4 = 26.
            const int x = (p.left + p.right) / 2 - canvas.TextWidth(letter) / 2;
            const int y = (p.top + p.bottom - canvas.TextHeight(letter)) / 2;
            canvas.TextOut(x, y, letter);
            break;
        }
        }
    }
}

void TForm1::PaintBox1MouseMove(ShiftState shift, int x, int y) { ShowChanges(game_.PointerMove(x, y, shift.held())); }

// A press brings no position, so the game has only the earlier PointerMove calls to go by.
void TForm1::PaintBox1MouseDown() { ShowChanges(game_.PointerDown()); }
