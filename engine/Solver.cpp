// The backtracking search for a swap of the two groups.
#include "Puzzle.h"

namespace frogs {

bool Puzzle::IsSolved(int frogsPerKind) const
{
    int k = 1;
    while (k <= frogsPerKind && board[k] == YFrog)
        ++k;
    return k == frogsPerKind + 1;
}

bool Puzzle::Solve(int frogsPerKind)
{
    // Every frog has at most one legal move, so a source cell names a move:
    // the search tries moves in increasing order of source cell and, after a
    // take-back, goes on with the next source cell after the one taken back.
    const int middle = frogsPerKind + 1;
    const int last = CellsInRow(frogsPerKind);
    evaluations = 0;

    int i = 1;
    for (;;) {
        ++evaluations;
        const Cell t = TargetCell(frogsPerKind, static_cast<Cell>(i));
        // A move the full history refuses counts as one that cannot be made.
        if (t != 0 && AddMove(static_cast<Cell>(i), t)) {
            board[t] = board[i];
            board[i] = Empty;
            if (board[middle] != Empty) {
                i = 1;
                continue;
            }
            if (IsSolved(frogsPerKind))
                return true;
            // With the middle empty again the scan carries on after i (the
            // cell just left, N+1) instead of starting over at cell 1. This
            // decides which solution comes first and is kept on purpose.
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
