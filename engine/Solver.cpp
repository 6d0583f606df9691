// The backtracking search for a swap of the two groups.
#include "Puzzle.h"

namespace frogs {

bool Puzzle::IsSolved(Counts counts) const
{
    int k = 1;
    while (k <= counts.y && board[k] == YFrog)
        ++k;
    return k == counts.y + 1;
}

bool Puzzle::Solve(Counts counts)
{
    // Every frog has at most one legal move, so a source cell names a move:
    // the search tries moves in increasing order of source cell and, after a
    // take-back, goes on with the next source cell after the one taken back.
    const int last = counts.cells();
    const Cell goal = counts.goalEmpty(); // the middle, with N of each kind
    evaluations = 0;

    int i = 1;
    for (;;) {
        ++evaluations;
        const Cell t = TargetCell(counts, static_cast<Cell>(i));
        // A move the full history refuses counts as one that cannot be made.
        if (t != 0 && AddMove(static_cast<Cell>(i), t)) {
            board[t] = board[i];
            board[i] = Empty;
            if (board[goal] != Empty) {
                i = 1;
                continue;
            }
            if (IsSolved(counts))
                return true;
            // With the goal's empty cell empty again the scan carries on
            // after i (the cell just left) instead of starting over at cell
            // 1. This decides which solution comes first and is kept on
            // purpose. (Keyed on the start's empty cell as well, the search
            // would miss every solution of most unequal counts.)
        }
        // Next source cell; past the end of the row, take a move back and
        // go on after its source cell in the restored position.
        while (++i > last) {
            const std::optional<Move> undone = UndoLastMove();
            if (!undone)
                return false;
            i = undone->from;
        }
    }
}

} // namespace frogs
