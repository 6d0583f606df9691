// Recording moves, taking them back, and the history's fixed size.
#include "RowFixture.h"

#include <gtest/gtest.h>

namespace frogs::test {
namespace {

TEST(History, TakeBackRestoresThePositionWithoutRedrawing)
{
    Puzzle puzzle;
    puzzle.ResetBoard(1);
    // Separate calls change the board and the history, and UndoLastMove needs both done to lead
    // back to X_Y. Mind the order: destination then source here, source then destination in
    // AddMove.
    puzzle.MoveFrog(2, 1);
    ASSERT_TRUE(puzzle.AddMove(1, 2));

    int redraws = 0;
    puzzle.redrawCell = [&](Cell) { ++redraws; };
    EXPECT_EQ(puzzle.UndoLastMove(), (Move{1, 2}));
    EXPECT_EQ(puzzle.RowText(1), "X_Y");
    EXPECT_EQ(puzzle.moveCount, 0);
    EXPECT_EQ(redraws, 0);
}

TEST(History, TakeBackOnEmptyHistoryChangesNothing)
{
    Puzzle puzzle = PuzzleWithRow("_XY");
    puzzle.moves[1] = Move{1, 2}; // an old entry above moveCount is never read
    // Were the old entry read, the frog in cell 2 would go back to cell 1 and the row would be
    // X_Y.
    EXPECT_EQ(puzzle.UndoLastMove(), std::nullopt);
    EXPECT_EQ(puzzle.RowText(1), "_XY");
    EXPECT_EQ(puzzle.moveCount, 0);
}

TEST(History, TakeBackCountsDownButKeepsTheEntry)
{
    Puzzle puzzle = PuzzleWithRow("XX_YY");
    puzzle.AddMove(2, 3);
    puzzle.MoveFrog(3, 2);
    puzzle.UndoLastMove();
    EXPECT_EQ(puzzle.RowText(2), "XX_YY");
    EXPECT_EQ(puzzle.moves[1], (Move{2, 3})) << "the replay of a later step may still need it";
}

TEST(History, ClearEmptiesEveryEntryAndKeepsReplayStep)
{
    Puzzle puzzle;
    for (int i = 0; i < kMaxMoves; ++i)
        puzzle.AddMove(3, 4);
    puzzle.replayStep = 7;
    puzzle.ClearMoves();
    EXPECT_EQ(puzzle.moveCount, 0);
    EXPECT_EQ(puzzle.replayStep, 7);
    // Entries count from 1. The whole table is checked because moveCount at 0 alone would not show
    // old moves left in it.
    for (int i = 1; i <= kMaxMoves; ++i)
        EXPECT_EQ(puzzle.moves[i], Move{}) << "entry " << i;
}

TEST(History, RefusesTheMoveThatWouldBeEntry121)
{
    Puzzle puzzle;
    // AddMove takes these without holding them against the board. The last one's source is 120 %
    // 21 + 1 = 16, so the refused move from 5 to 6 would show if it overwrote that entry.
    for (int i = 1; i <= kMaxMoves; ++i)
        ASSERT_TRUE(puzzle.AddMove(static_cast<Cell>(i % 21 + 1), 1)) << "entry " << i;
    puzzle.replayStep = 42; // lies right behind the table: a write past its end would show here

    EXPECT_FALSE(puzzle.AddMove(5, 6));
    EXPECT_EQ(puzzle.moveCount, kMaxMoves);
    EXPECT_EQ(puzzle.moves[kMaxMoves], (Move{static_cast<Cell>(kMaxMoves % 21 + 1), 1}));
    EXPECT_EQ(puzzle.replayStep, 42);
}

} // namespace
} // namespace frogs::test
