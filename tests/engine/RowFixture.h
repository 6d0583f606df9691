// Positions written as text in tests: "XXX_YYY" is cells 1..7; and the
// puzzle once more, over such rows, for the tests to hold the engine to.
#pragma once

#include "Puzzle.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace frogs::test {

inline std::string StartRow(Counts c) { return std::string(c.x, 'X') + '_' + std::string(c.y, 'Y'); }
inline std::string SolvedRow(Counts c) { return std::string(c.y, 'Y') + '_' + std::string(c.x, 'X'); }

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

// The rows one move on from row, each with the cell its frog left: X moves
// right, Y left, one cell into the empty one or over one frog into it.
inline std::vector<std::pair<int, std::string>> MovesFrom(const std::string& row)
{
    std::vector<std::pair<int, std::string>> next;
    const int empty = static_cast<int>(row.find('_'));
    for (const int from : {empty - 2, empty - 1, empty + 1, empty + 2}) {
        if (from < 0 || from >= static_cast<int>(row.size()))
            continue;
        if ((from < empty && row[from] != 'X') || (from > empty && row[from] != 'Y'))
            continue;
        std::string after = row;
        std::swap(after[from], after[empty]);
        next.emplace_back(from + 1, after);
    }
    return next;
}

// Whether a row of those counts can still be solved, each row found once.
class Oracle {
public:
    explicit Oracle(Counts counts) : solved_(SolvedRow(counts)) {}

    bool Solvable(const std::string& row)
    {
        if (row == solved_)
            return true;
        if (const auto known = known_.find(row); known != known_.end())
            return known->second;
        bool solvable = false;
        for (const auto& [from, after] : MovesFrom(row))
            solvable = Solvable(after) || solvable;
        return known_[row] = solvable;
    }

private:
    std::string solved_;
    std::map<std::string, bool> known_;
};

// Every row that moves from the start reach.
inline std::set<std::string> Reachable(Counts counts)
{
    std::set<std::string> seen;
    std::vector<std::string> open{StartRow(counts)};
    while (!open.empty()) {
        const std::string row = open.back();
        open.pop_back();
        if (seen.insert(row).second)
            for (const auto& [from, after] : MovesFrom(row))
                open.push_back(after);
    }
    return seen;
}

} // namespace frogs::test
