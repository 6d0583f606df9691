// The row of cells and the move rule.
#include "Puzzle.h"

namespace frogs {

namespace {

// TargetCell collects what it sees around a frog in one flag byte: the kind
// of frog in the high nibble, the distances at which an empty cell lies in
// the low nibble. A legal move is a frog with exactly one empty cell one or
// two ahead of it in its own direction; any other pattern means "no move".
constexpr std::uint8_t kXFrogFlag = 0x10;
constexpr std::uint8_t kYFrogFlag = 0x20;

// Indexed by (empty cell - frog cell) + 2, for distances -2..+2.
constexpr std::array<std::uint8_t, 5> kDistanceFlag = {0x08, 0x04, 0x00, 0x01, 0x02};

// The four flag bytes that mean a move, and how far it goes; all others: none.
constexpr std::array<std::int8_t, 0x40> kStepForFlags = [] {
    std::array<std::int8_t, 0x40> steps{};
    steps[kXFrogFlag | 0x01] = +1;
    steps[kXFrogFlag | 0x02] = +2;
    steps[kYFrogFlag | 0x04] = -1;
    steps[kYFrogFlag | 0x08] = -2;
    return steps;
}();

} // namespace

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
    const int last = CellsInRow(frogsPerKind);
    if (a < 1 || a > last || board[a] == Empty)
        return 0;

    // The frog's kind goes to the high nibble: X-frog 0x10, Y-frog 0x20.
    const std::uint8_t code = board[a];
    std::uint8_t flags = code <= YFrog ? static_cast<std::uint8_t>(code << 4) : 0;
    // Only an empty cell within two cells of a can set a bit, so the scan
    // stops there; cells beyond the row's ends never count.
    const int lo = a - 2;
    for (int d = 0; d < 5; ++d) {
        const int b = lo + d;
        const bool inRow = static_cast<unsigned>(b - 1) < static_cast<unsigned>(last);
        if (inRow & (board[inRow ? b : 0] == Empty))
            flags |= kDistanceFlag[d];
    }

    const int step = kStepForFlags[flags];
    return step == 0 ? 0 : static_cast<Cell>(a + step);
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
