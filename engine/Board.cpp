// The row of cells and its moves.
#include "MoveRule.h"
#include "Puzzle.h"

namespace frogs {

void Puzzle::ResetBoard(Counts counts)
{
    for (int a = 1; a <= counts.cells(); ++a)
        board[a] = a < counts.startEmpty() ? XFrog : a > counts.startEmpty() ? YFrog : Empty;
    for (int a = 1; a <= counts.cells(); ++a)
        Redraw(static_cast<Cell>(a));
}

Cell Puzzle::TargetCell(Counts counts, Cell a) const
{
    return TargetOf([this](int b) { return board[b]; }, counts.cells(), a);
}

void Puzzle::MoveFrog(Cell to, Cell from)
{
    board[to] = board[from];
    board[from] = Empty;
    Redraw(to);
    Redraw(from);
}

char CellLetter(std::uint8_t code)
{
    switch (code) {
    case Empty: return '_';
    case XFrog: return 'X';
    case YFrog: return 'Y';
    default: return '?';
    }
}

std::string Puzzle::RowText(Counts counts) const
{
    std::string text;
    for (int a = 1; a <= counts.cells(); ++a)
        text += CellLetter(board[a]);
    return text;
}

} // namespace frogs
