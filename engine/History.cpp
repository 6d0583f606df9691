// The move history: the record of play, the solver's stack and the replay's
// script.
#include "Puzzle.h"

namespace frogs {

void Puzzle::ClearMoves()
{
    moves.fill(Move{});
    moveCount = 0;
    replayPending = false; // nothing is left to replay
}

bool Puzzle::AddMove(Cell from, Cell to)
{
    // A history that leads from the start position never fills the table;
    // anything past it is refused rather than written beyond the end.
    if (moveCount >= kMaxMoves)
        return false;
    ++moveCount;
    moves[moveCount] = Move{from, to};
    return true;
}

std::optional<Move> Puzzle::UndoLastMove()
{
    if (moveCount == 0)
        return std::nullopt;
    const Move last = moves[moveCount];
    // Copies whatever cell to holds back: when the history leads from the
    // start position to the board, that is exactly the frog that moved.
    board[last.from] = board[last.to];
    board[last.to] = Empty;
    --moveCount;
    return last;
}

} // namespace frogs
