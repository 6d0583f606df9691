// Playing the history forward from the start position, one move at a time.
#include "Puzzle.h"

#include <algorithm>

namespace frogs {

void Puzzle::StartReplay(int frogsPerKind)
{
    replayStep = 1;
    replayPending = true;
    ResetBoard(frogsPerKind);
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

void Puzzle::KeepReplayedMoves()
{
    if (!replayPending)
        return;
    replayPending = false;
    moveCount = static_cast<std::uint8_t>(std::min<int>(moveCount, replayStep - 1));
}

} // namespace frogs
