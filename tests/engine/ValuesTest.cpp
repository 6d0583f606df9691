// The move values and the next move, against a search of the test's own:
// over rows written as text, with the move rule written again, for every
// position reachable from the start for N = 1 to 5.
#include "RowFixture.h"
#include "Values.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace frogs::test {
namespace {

// The rows one move on from row: X moves right, Y left, one cell into the
// empty one or over one frog into it.
std::vector<std::pair<int, std::string>> MovesFrom(const std::string& row)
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

class Oracle {
public:
    bool Solvable(const std::string& row)
    {
        if (row == SolvedRow(FrogsPerKindOf(row)))
            return true;
        if (const auto known = known_.find(row); known != known_.end())
            return known->second;
        bool solvable = false;
        for (const auto& [from, after] : MovesFrom(row))
            solvable = Solvable(after) || solvable;
        return known_[row] = solvable;
    }

private:
    std::map<std::string, bool> known_;
};

std::set<std::string> Reachable(int n)
{
    std::set<std::string> seen;
    std::vector<std::string> open{StartRow(n)};
    while (!open.empty()) {
        const std::string row = open.back();
        open.pop_back();
        if (seen.insert(row).second)
            for (const auto& [from, after] : MovesFrom(row))
                open.push_back(after);
    }
    return seen;
}

TEST(MoveValues, MatchAnIndependentSearchInEveryReachablePosition)
{
    for (int n = 1; n <= 5; ++n) {
        Oracle oracle;
        int deadEnds = 0;
        for (const std::string& row : Reachable(n)) {
            SCOPED_TRACE(row);
            MoveValues expected{};
            for (const auto& [from, after] : MovesFrom(row)) {
                expected[from] = oracle.Solvable(after) ? MoveValue::ToSolution : MoveValue::DeadEnd;
                deadEnds += expected[from] == MoveValue::DeadEnd;
            }
            EXPECT_EQ(ValuesOfMoves(PuzzleWithRow(row), n), expected);
        }
        // From N = 2 on, there are dead ends to tell apart (for N = 1 every
        // move leads on).
        EXPECT_EQ(deadEnds > 0, n >= 2) << "N = " << n;
    }
}

TEST(NextMoveToSolution, IsTheFirstMoveThatLeadsOnToASolution)
{
    for (int n = 1; n <= 5; ++n) {
        Oracle oracle;
        for (const std::string& row : Reachable(n)) {
            SCOPED_TRACE(row);
            const Puzzle puzzle = PuzzleWithRow(row);
            const std::optional<Move> next = NextMoveToSolution(puzzle, n);
            std::optional<int> expected;
            for (const auto& [from, after] : MovesFrom(row))
                if (oracle.Solvable(after) && (!expected || from < *expected))
                    expected = from;
            ASSERT_EQ(next.has_value(), expected.has_value());
            if (!next)
                continue;
            EXPECT_EQ(next->from, *expected);
            EXPECT_EQ(next->to, puzzle.TargetCell(n, next->from));
        }
    }
}

TEST(NextMoveToSolution, NamedCases)
{
    const struct {
        const char* row;
        std::optional<Move> next;
    } cases[] = {
        {"X_Y", Move{1, 2}},
        {"XXX_YYY", Move{3, 4}},
        // The solver, searching from this board alone, gives up here.
        {"X_XYY", Move{4, 2}},
        {"_XXYY", std::nullopt}, // no frog can move
        {"XX_YY", Move{2, 3}},
        {"XY_XY", std::nullopt}, // two frogs can move, into dead ends only
        {"YY_XX", std::nullopt}, // solved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(NextMoveToSolution(PuzzleWithRow(c.row), FrogsPerKindOf(c.row)), c.next);
    }
}

} // namespace
} // namespace frogs::test
