// What the position on the board still allows: for each frog that can move,
// whether its move leads on to a solution or into a dead end, and the move
// to play next. A search over positions, apart from the solver: the history
// plays no part, and nothing is drawn or recorded.
#pragma once

#include "Puzzle.h"

#include <array>
#include <optional>

namespace frogs {

enum class MoveValue : std::uint8_t {
    None,       // the cell holds no frog that can move
    ToSolution, // the position after the move can still be solved
    DeadEnd,    // from the position after the move no sequence of moves solves the row
};

// The value of every cell's move, indexed by cell number (index 0 unused).
using MoveValues = std::array<MoveValue, kMaxCells + 1>;
MoveValues ValuesOfMoves(const Puzzle& puzzle, Counts counts);

// The first move, in the solver's order of source cells, that leads on to
// a solution; nothing when the row is solved or the board is a dead end.
std::optional<Move> NextMoveToSolution(const Puzzle& puzzle, Counts counts);

} // namespace frogs
