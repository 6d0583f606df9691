// Playing the history forward from the start position, one move at a time.
#include "Puzzle.h"

namespace frogs {

void Puzzle::StartReplay(Counts counts)
{
    replayStep = 1;
    replayPending = true;
    ResetBoard(counts);
}

bool Puzzle::ReplayNextMove()
{
    if (replayStep > moveCount)
        return false;
    const Move next = moves[replayStep];
    MoveFrog(next.to, next.from);
    ++replayStep;
    return true;
}

std::optional<Move> Puzzle::UndoReplayedMove()
{
    if (!replayPending || replayStep <= 1)
        return std::nullopt;
    --replayStep;
    const Move played = moves[replayStep];
    board[played.from] = board[played.to];
    board[played.to] = Empty;
    return played;
}

void Puzzle::ForgetMoves()
{
    moveCount = 0;
    replayStep = 1;
    replayPending = false; // nothing is left to replay
}

void Puzzle::KeepReplayedMoves()
{
    if (!replayPending)
        return;
    replayPending = false;
    // A pending replay has played at most the whole history.
    moveCount = static_cast<std::uint8_t>(replayStep - 1);
}

} // namespace frogs
