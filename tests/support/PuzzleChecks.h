// What must hold of a puzzle after anything the program does to it, for
// the tests that drive it at random. Each check returns what is wrong, or
// an empty string.
#pragma once

#include "Puzzle.h"

#include <string>

namespace frogs::check {

// The move rule as a player states it: an X-frog moves to the empty cell one
// or two to its right, a Y-frog to the empty cell one or two to its left;
// otherwise, and for a cell outside the row, nowhere (0).
inline int RuleTarget(const Puzzle& puzzle, int n, int a)
{
    if (a < 1 || a > CellsInRow(n))
        return 0;
    const int direction = puzzle.board[a] == XFrog ? 1 : puzzle.board[a] == YFrog ? -1 : 0;
    for (int step = 1; direction != 0 && step <= 2; ++step) {
        const int b = a + direction * step;
        if (b >= 1 && b <= CellsInRow(n) && puzzle.board[b] == Empty)
            return b;
    }
    return 0;
}

// N X-frogs, N Y-frogs and one empty cell in 1..2N+1.
inline std::string Population(const Puzzle& puzzle, int n)
{
    int counts[3] = {0, 0, 0};
    for (int a = 1; a <= CellsInRow(n); ++a) {
        if (puzzle.board[a] > YFrog)
            return "cell " + std::to_string(a) + " holds code " + std::to_string(puzzle.board[a]);
        ++counts[puzzle.board[a]];
    }
    if (counts[Empty] != 1 || counts[XFrog] != n || counts[YFrog] != n)
        return "row " + puzzle.RowText(n) + " has " + std::to_string(counts[XFrog]) + " X, " +
               std::to_string(counts[YFrog]) + " Y, " + std::to_string(counts[Empty]) + " empty";
    return {};
}

// The number of history moves the board shows: all of them, or the ones a
// pending replay has played.
inline int ShownMoves(const Puzzle& puzzle)
{
    return puzzle.replayPending ? puzzle.replayStep - 1 : puzzle.moveCount;
}

// The history within its table, and its first ShownMoves moves, each legal,
// lead from the start position to the board.
inline std::string History(const Puzzle& puzzle, int n)
{
    if (puzzle.moveCount > kMaxMoves)
        return "moveCount " + std::to_string(puzzle.moveCount);
    const int shown = ShownMoves(puzzle);
    if (shown < 0 || shown > puzzle.moveCount)
        return "replayStep " + std::to_string(puzzle.replayStep) + " with moveCount " +
               std::to_string(puzzle.moveCount);
    Puzzle replay;
    replay.ResetBoard(n);
    for (int i = 1; i <= shown; ++i) {
        const Move m = puzzle.moves[i];
        if (replay.TargetCell(n, m.from) != m.to)
            return "history entry " + std::to_string(i) + " (" + std::to_string(m.from) + "," +
                   std::to_string(m.to) + ") is no legal move on " + replay.RowText(n);
        replay.MoveFrog(m.to, m.from);
    }
    if (replay.RowText(n) != puzzle.RowText(n))
        return "the history's " + std::to_string(shown) + " moves lead to " + replay.RowText(n) +
               ", the board is " + puzzle.RowText(n);
    return {};
}

inline std::string All(const Puzzle& puzzle, int n)
{
    if (std::string wrong = Population(puzzle, n); !wrong.empty())
        return wrong;
    return History(puzzle, n);
}

} // namespace frogs::check
