// The search behind the move values: depth first over positions, each
// position packed into 2 bits a cell, with what it found of every position
// kept, so that a position met again on another path costs nothing.
#include "Values.h"

#include "MoveRule.h"

#include <unordered_map>

namespace frogs {

namespace {

using Code = std::uint64_t;
static_assert(2 * kMaxCells <= 64);

constexpr Code At(int a, std::uint8_t code) { return Code(code) << (2 * (a - 1)); }
constexpr std::uint8_t CodeOf(Code row, int a) { return (row >> (2 * (a - 1))) & 3; }

class Search {
public:
    Search(const Puzzle& puzzle, Counts counts) : counts_(counts)
    {
        for (int a = 1; a <= counts.cells(); ++a) {
            start_ |= At(a, puzzle.board[a]);
            if (a < counts.goalEmpty())
                solved_ |= At(a, YFrog);
            else if (a > counts.goalEmpty())
                solved_ |= At(a, XFrog);
        }
    }

    Code start() const { return start_; }

    // The position after the frog on cell a moved, or nothing.
    std::optional<Code> After(Code row, int a) const
    {
        const int to = Target(row, a);
        if (to == 0)
            return std::nullopt;
        return (row & ~At(a, 3)) | At(to, CodeOf(row, a));
    }

    bool Solvable(Code row)
    {
        if (row == solved_)
            return true;
        if (const auto known = known_.find(row); known != known_.end())
            return known->second;
        bool solvable = false;
        for (int a = 1; a <= counts_.cells() && !solvable; ++a)
            if (const std::optional<Code> next = After(row, a))
                solvable = Solvable(*next);
        known_.emplace(row, solvable);
        return solvable;
    }

private:
    // Where the frog on cell a goes, by the board's own move rule.
    int Target(Code row, int a) const
    {
        return TargetOf([row](int b) { return CodeOf(row, b); }, counts_.cells(), a);
    }

    Counts counts_;
    Code start_ = 0;
    Code solved_ = 0;
    std::unordered_map<Code, bool> known_;
};

} // namespace

MoveValues ValuesOfMoves(const Puzzle& puzzle, Counts counts)
{
    MoveValues values{};
    Search search(puzzle, counts);
    for (int a = 1; a <= counts.cells(); ++a)
        if (const std::optional<Code> next = search.After(search.start(), a))
            values[a] = search.Solvable(*next) ? MoveValue::ToSolution : MoveValue::DeadEnd;
    return values;
}

std::optional<Move> NextMoveToSolution(const Puzzle& puzzle, Counts counts)
{
    const MoveValues values = ValuesOfMoves(puzzle, counts);
    for (int a = 1; a <= counts.cells(); ++a)
        if (values[a] == MoveValue::ToSolution)
            return Move{static_cast<Cell>(a), puzzle.TargetCell(counts, static_cast<Cell>(a))};
    return std::nullopt;
}

} // namespace frogs
