#include "BoardPainter.h"

namespace frogs {

namespace {

void PaintCell(const Game& game, Cell a, std::vector<Primitive>& out)
{
    const int right = kCellWidth * a;
    // The columns 20a - 1 and 20a between cells stay as the surface fill left them.
    out.push_back({Primitive::Kind::Fill, right - 19, 1, right - 1, kBoardHeight - 1, kCellColor});
    out.push_back({Primitive::Kind::Letter, right - kCellWidth, 0, right, kBoardHeight, kLetterFont.color, 0,
                   CellLetter(game.puzzle().board[a]), kCellColor});
    if (!game.valuesShown() || !game.canMove(a))
        return;
    // Between the letter's baseline and the frame a frog gets when hovered.
    constexpr int top = 22, bottom = 25;
    if (game.moveValue(a) == MoveValue::ToSolution) {
        out.push_back({Primitive::Kind::Fill, right - 15, top, right - 5, bottom, kToSolutionColor, 0, 0, kCellColor});
    } else {
        out.push_back({Primitive::Kind::Fill, right - 15, top, right - 11, bottom, kDeadEndColor, 0, 0, kCellColor});
        out.push_back({Primitive::Kind::Fill, right - 9, top, right - 5, bottom, kDeadEndColor, 0, 0, kCellColor});
    }
}

} // namespace

std::vector<Primitive> PaintBoard(const Game& game)
{
    const int width = BoardWidth(game.counts());
    std::vector<Primitive> out = {
        {Primitive::Kind::Fill, 0, 0, width, kBoardHeight, kCellColor},
        {Primitive::Kind::Band, 0, 0, width, kBoardHeight, kFrameColor, 1},
    };
    for (int a = 1; a <= CellsInRow(game.counts()); ++a)
        PaintCell(game, static_cast<Cell>(a), out);
    return out;
}

std::vector<Primitive> PaintChanges(const Game& game, const Update& update)
{
    std::vector<Primitive> out;
    if (update.wholeBoard)
        out = PaintBoard(game);
    if (game.valuesShown() && !update.cells.empty()) {
        for (int a = 1; a <= CellsInRow(game.counts()); ++a)
            PaintCell(game, static_cast<Cell>(a), out);
    } else {
        for (const Cell a : update.cells)
            PaintCell(game, a, out);
    }
    if (const Cell a = update.highlight; a != 0) {
        const int right = kCellWidth * a;
        out.push_back({Primitive::Kind::Band, right - 18, 3, right - 2, kBoardHeight - 2, kHighlightColor, 2, 0,
                       kCellColor});
    }
    return out;
}

TColor Ink(const Primitive& primitive, const Look& look)
{
    if (primitive.colour == clHighlight)
        return HighlightColour(look);
    // With high contrast on, the board in the desktop's colours: cells as a
    // window, the letters, the frame and the values' marks (told apart by
    // their shapes) as its text, a frog that can move framed as selected.
    if (const auto& system = look.system) {
        switch (primitive.colour) {
        case kCellColor: return system->window;
        case kHighlightColor: return SchemeHighlight(*system, system->window);
        default: return system->windowText;
        }
    }
    const TColor colour = Resolve(primitive.colour, look.palette);
    if (primitive.kind == Primitive::Kind::Letter)
        return Readable(colour, {primitive.background}, kLetterContrast);
    if (primitive.kind == Primitive::Kind::Band && primitive.colour == kHighlightColor)
        return Readable(colour, {primitive.background}, look.highlightContrast());
    if (primitive.colour == kToSolutionColor || primitive.colour == kDeadEndColor)
        return Readable(colour, {primitive.background}, look.moreContrast ? kMoreCaptionContrast : kCaptionContrast);
    return colour;
}

} // namespace frogs
