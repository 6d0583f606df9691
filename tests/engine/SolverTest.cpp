// The backtracking search: which solution comes first, how it continues,
// and how it uses the history it is given.
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frogs::test {
namespace {

Puzzle StartPosition(int n)
{
    Puzzle puzzle;
    puzzle.ResetBoard(n);
    return puzzle;
}

struct FirstSolution {
    int n;
    std::vector<Move> moves;
};

TEST(Solve, FindsTheFirstSolutionInSearchOrder)
{
    const FirstSolution cases[] = {
        {1, {{1, 2}, {3, 1}, {2, 3}}},
        {2, {{4, 3}, {2, 4}, {1, 2}, {3, 1}, {5, 3}, {4, 5}, {2, 4}, {3, 2}}},
        {3, {{5, 4}, {3, 5}, {2, 3}, {4, 2}, {6, 4}, {7, 6}, {5, 7}, {3, 5},
             {1, 3}, {2, 1}, {4, 2}, {6, 4}, {5, 6}, {3, 5}, {4, 3}}},
    };
    for (const FirstSolution& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.n));
        Puzzle puzzle = StartPosition(c.n);
        ASSERT_TRUE(puzzle.Solve(c.n));
        EXPECT_EQ(History(puzzle), c.moves);
        EXPECT_EQ(puzzle.RowText(c.n), SolvedRow(c.n));
    }
}

TEST(Solve, FromStartTakesNTimesNPlusTwoMovesAndTheKnownEvaluations)
{
    // Evaluations of TargetCell up to the first solution: they hold only for
    // this exact search order, so they pin it down. 0: not pinned.
    const std::uint64_t evaluations[kMaxFrogsPerKind + 1] = {0, 6, 65, 260, 745, 0, 0, 0, 0, 0, 131837};
    for (int n = kMinFrogsPerKind; n <= kMaxFrogsPerKind; ++n) {
        SCOPED_TRACE("N = " + std::to_string(n));
        Puzzle puzzle = StartPosition(n);
        ASSERT_TRUE(puzzle.Solve(n));
        EXPECT_EQ(puzzle.moveCount, n * (n + 2));
        EXPECT_EQ(puzzle.RowText(n), SolvedRow(n));
        if (evaluations[n] != 0) {
            EXPECT_EQ(puzzle.evaluations, evaluations[n]);
        }
    }
}

TEST(Solve, ForTenFrogsFillsTheWholeHistory)
{
    Puzzle puzzle = StartPosition(10);
    ASSERT_TRUE(puzzle.Solve(10));
    EXPECT_EQ(puzzle.moveCount, kMaxMoves);
    // Replaying the recorded path on the start position gives the same board.
    Puzzle replay = StartPosition(10);
    for (const Move& m : History(puzzle)) {
        ASSERT_EQ(replay.TargetCell(10, m.from), m.to);
        replay.MoveFrog(m.to, m.from);
    }
    EXPECT_EQ(replay.RowText(10), SolvedRow(10));
}

TEST(Solve, NeverRedraws)
{
    Puzzle puzzle = StartPosition(4);
    int redraws = 0;
    puzzle.redrawCell = [&](Cell) { ++redraws; };
    puzzle.Solve(4);
    puzzle.Solve(4);
    EXPECT_EQ(redraws, 0);
}

TEST(Solve, ForOneFrogContinuesToTheMirroredSolutionThenRunsOut)
{
    Puzzle puzzle = StartPosition(1);
    ASSERT_TRUE(puzzle.Solve(1));
    EXPECT_EQ(puzzle.evaluations, 6u);

    ASSERT_TRUE(puzzle.Solve(1));
    EXPECT_EQ(History(puzzle), (std::vector<Move>{{3, 2}, {1, 3}, {2, 1}}));
    EXPECT_EQ(puzzle.RowText(1), "Y_X");

    EXPECT_FALSE(puzzle.Solve(1));
    EXPECT_EQ(puzzle.RowText(1), "X_Y");
    EXPECT_EQ(puzzle.moveCount, 0);
}

TEST(Solve, ForTwoToFiveFrogsFindsOneSolutionThenRunsOut)
{
    for (int n = 2; n <= 5; ++n) {
        SCOPED_TRACE("N = " + std::to_string(n));
        Puzzle puzzle = StartPosition(n);
        ASSERT_TRUE(puzzle.Solve(n));
        EXPECT_FALSE(puzzle.Solve(n));
        EXPECT_EQ(puzzle.moveCount, 0);
        EXPECT_EQ(puzzle.RowText(n), StartRow(n));
    }
}

TEST(Solve, MayTakeBackAMoveMadeByHand)
{
    Puzzle puzzle = StartPosition(2);
    puzzle.MoveFrog(3, 2);
    puzzle.AddMove(2, 3);

    ASSERT_TRUE(puzzle.Solve(2));
    Puzzle fresh = StartPosition(2);
    fresh.Solve(2);
    EXPECT_EQ(History(puzzle), History(fresh));
}

TEST(Solve, KeepsAHandMadeMoveThatLeadsToASolution)
{
    // Y-frog into the middle is where the search itself begins for N = 2.
    Puzzle puzzle = StartPosition(2);
    puzzle.MoveFrog(3, 4);
    puzzle.AddMove(4, 3);

    ASSERT_TRUE(puzzle.Solve(2));
    EXPECT_EQ(puzzle.moveCount, 8) << "the count includes the move made by hand";
    EXPECT_EQ(puzzle.moves[1], (Move{4, 3}));
}

TEST(Solve, InTheSolvedPositionWithNoHistoryRunsOutAfterOneScan)
{
    Puzzle puzzle = PuzzleWithRow("YYY_XXX");
    EXPECT_FALSE(puzzle.Solve(3));
    EXPECT_EQ(puzzle.evaluations, 7u);
    EXPECT_EQ(puzzle.RowText(3), "YYY_XXX");
}

TEST(Solve, NeverWritesPastTheFullHistory)
{
    // A full history that does not lead to the board: the start position with
    // a whole N = 10 solution still recorded. Every move the search tries on
    // top of it is refused until it has taken entries back.
    Puzzle puzzle = StartPosition(10);
    ASSERT_TRUE(puzzle.Solve(10));
    puzzle.ResetBoard(10);
    puzzle.replayStep = 42; // lies right behind the table

    puzzle.Solve(10);
    EXPECT_LE(puzzle.moveCount, kMaxMoves);
    EXPECT_EQ(puzzle.replayStep, 42);
}

} // namespace
} // namespace frogs::test
