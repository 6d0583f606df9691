// The move values and the next move, against a search of the test's own:
// over rows written as text, with the move rule written again, for every
// position reachable from the start for N = 1 to 5.
#include "RowFixture.h"
#include "Values.h"

#include <gtest/gtest.h>

#include <string>

namespace frogs::test {
namespace {

TEST(MoveValues, MatchAnIndependentSearchInEveryReachablePosition)
{
    for (int n = 1; n <= 5; ++n) {
        Oracle oracle(n);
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
        Oracle oracle(n);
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
