// The row of cells and its moves.
#include "MoveRule.h"
#include "Puzzle.h"

namespace frogs {

void Puzzle::ResetBoard(int frogsPerKind)
{
    const int n = frogsPerKind;
    for (int i = 1; i <= n; ++i) {
        board[i] = XFrog;
        board[n + 1 + i] = YFrog;
    }
    board[n + 1] = Empty;
    for (int a = 1; a <= CellsInRow(n); ++a)
        Redraw(static_cast<Cell>(a));
}

Cell Puzzle::TargetCell(int frogsPerKind, Cell a) const
{
    return TargetOf([this](int b) { return board[b]; }, CellsInRow(frogsPerKind), a);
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

std::string Puzzle::RowText(int frogsPerKind) const
{
    std::string text;
    for (int a = 1; a <= CellsInRow(frogsPerKind); ++a)
        text += CellLetter(board[a]);
    return text;
}

} // namespace frogs
