// Positions written as text in tests: "XXX_YYY" is cells 1..7.
#pragma once

#include "Puzzle.h"

#include <string>
#include <string_view>
#include <vector>

namespace frogs::test {

inline std::string StartRow(int n) { return std::string(n, 'X') + '_' + std::string(n, 'Y'); }
inline std::string SolvedRow(int n) { return std::string(n, 'Y') + '_' + std::string(n, 'X'); }

// A row has 2N + 1 cells, and the integer division drops the odd one: 7 / 2 = 3.
inline int FrogsPerKindOf(std::string_view row) { return static_cast<int>(row.size() / 2); }

// Text counts from 0 and cells from 1. A character other than X or Y becomes a gap, and cells past
// the text keep what they held.
inline void SetRow(Puzzle& puzzle, std::string_view row)
{
    for (std::size_t i = 0; i < row.size(); ++i)
        puzzle.board[i + 1] = row[i] == 'X' ? XFrog : row[i] == 'Y' ? YFrog : Empty;
}

inline Puzzle PuzzleWithRow(std::string_view row)
{
    Puzzle puzzle;
    SetRow(puzzle, row);
    return puzzle;
}

// The history's valid entries, in order.
inline std::vector<Move> History(const Puzzle& puzzle)
{
    // Entry 0 is skipped, and a moveCount of 0 gives an empty list.
    return {puzzle.moves.begin() + 1, puzzle.moves.begin() + 1 + puzzle.moveCount};
}

} // namespace frogs::test
