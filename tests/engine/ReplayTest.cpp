// Replaying the history, and how a pending replay hands the history back to
// play and the solver.
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace frogs::test {
namespace {

// N = 3 solved by the search: a history of 15 moves.
Puzzle SolvedThree()
{
    Puzzle puzzle;
    puzzle.ResetBoard(3);
    puzzle.Solve(3);
    return puzzle;
}

TEST(Replay, PlaysTheWholeHistoryFromTheStartThenStops)
{
    Puzzle puzzle = SolvedThree();
    puzzle.StartReplay(3);
    EXPECT_EQ(puzzle.RowText(3), "XXX_YYY");
    EXPECT_EQ(puzzle.moveCount, 15);

    std::vector<Cell> redrawn;
    puzzle.redrawCell = [&](Cell a) { redrawn.push_back(a); };
    ASSERT_TRUE(puzzle.ReplayNextMove());
    EXPECT_EQ(puzzle.RowText(3), "XXXY_YY");
    EXPECT_EQ(redrawn, (std::vector<Cell>{4, 5})) << "destination first";
    EXPECT_EQ(puzzle.replayStep, 2);

    for (int step = 2; step <= 15; ++step)
        ASSERT_TRUE(puzzle.ReplayNextMove()) << "step " << step;
    EXPECT_EQ(puzzle.RowText(3), "YYY_XXX");
    EXPECT_FALSE(puzzle.ReplayNextMove());
    EXPECT_EQ(puzzle.replayStep, 16);
    EXPECT_EQ(puzzle.RowText(3), "YYY_XXX");
}

TEST(Replay, WithAnEmptyHistoryHasNothingToPlay)
{
    Puzzle puzzle;
    puzzle.StartReplay(2);
    EXPECT_FALSE(puzzle.ReplayNextMove());
    EXPECT_EQ(puzzle.RowText(2), "XX_YY");
}

struct CutCase {
    const char* name;
    int stepsPlayed;
    int keptMoves;
};

TEST(Replay, KeepingReplayedMovesCutsTheHistoryToTheBoardShown)
{
    const CutCase cases[] = {
        {"none played", 0, 0},
        {"part played", 4, 4},
        {"all played", 15, 15},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle = SolvedThree();
        const Move fifth = puzzle.moves[5];
        puzzle.StartReplay(3);
        for (int i = 0; i < c.stepsPlayed; ++i)
            puzzle.ReplayNextMove();

        puzzle.KeepReplayedMoves();
        EXPECT_EQ(puzzle.moveCount, c.keptMoves);
        EXPECT_EQ(puzzle.moves[5], fifth) << "entries stay";

        // The history now leads from the start position to the board: taking
        // every move back restores the start.
        while (puzzle.UndoLastMove()) {
        }
        EXPECT_EQ(puzzle.RowText(3), "XXX_YYY");
    }
}

TEST(Replay, KeepingReplayedMovesChangesNothingOutsideAReplay)
{
    Puzzle puzzle = SolvedThree();
    puzzle.replayStep = 3;
    puzzle.KeepReplayedMoves();
    EXPECT_EQ(puzzle.moveCount, 15);

    // Once the cut is made, later calls leave the history alone.
    puzzle.StartReplay(3);
    puzzle.ReplayNextMove();
    puzzle.KeepReplayedMoves();
    puzzle.AddMove(3, 5);
    puzzle.KeepReplayedMoves();
    EXPECT_EQ(puzzle.moveCount, 2);
}

TEST(Replay, ClearingTheHistoryEndsAPendingReplay)
{
    Puzzle puzzle = SolvedThree();
    puzzle.StartReplay(3);
    puzzle.ReplayNextMove();
    puzzle.ReplayNextMove();
    puzzle.ResetBoard(3);
    puzzle.ClearMoves();
    EXPECT_FALSE(puzzle.replayPending);
    EXPECT_EQ(puzzle.replayStep, 3);

    // A move played now stays when the next command looks at the history.
    puzzle.AddMove(3, 4);
    puzzle.MoveFrog(4, 3);
    puzzle.KeepReplayedMoves();
    EXPECT_EQ(puzzle.moveCount, 1);
}

} // namespace
} // namespace frogs::test
