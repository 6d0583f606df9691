// The start position, the move rule on chosen positions, and moving a frog.
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frogs::test {
namespace {

// Cells count from 1, so Increasing(3) is 1, 2, 3: the redraw order of a whole row of three cells.
std::vector<Cell> Increasing(int count)
{
    std::vector<Cell> cells;
    for (int a = 1; a <= count; ++a)
        cells.push_back(static_cast<Cell>(a));
    return cells;
}

TEST(ResetBoard, PutsStartPositionAndRedrawsEveryCellInOrder)
{
    for (int n = kMinFrogsPerKind; n <= kMaxFrogsPerKind; ++n) {
        SCOPED_TRACE("N = " + std::to_string(n));
        Puzzle puzzle;
        std::vector<Cell> redrawn;
        puzzle.redrawCell = [&](Cell a) { redrawn.push_back(a); };
        puzzle.ResetBoard(n);
        EXPECT_EQ(puzzle.RowText(n), StartRow(n));
        EXPECT_EQ(redrawn, Increasing(CellsInRow(n)));
    }
}

TEST(ResetBoard, AfterRowShrankLeavesCellsBeyondItAlone)
{
    Puzzle puzzle;
    // N = 10 fills cells 1 to 21 with the gap at 11, and the move below shifts the gap to 12. The
    // tail then differs from a fresh start row, so a reset to N = 3 that cleared or rewrote it
    // would show.
    puzzle.ResetBoard(10);
    puzzle.MoveFrog(11, 12); // a Y-frog into the middle of the long row
    const auto before = puzzle.board;

    std::vector<Cell> redrawn;
    // Set only now, so that redrawn holds the short reset's calls alone: 2 * 3 + 1 = 7 cells.
    puzzle.redrawCell = [&](Cell a) { redrawn.push_back(a); };
    puzzle.ResetBoard(3);

    EXPECT_EQ(puzzle.RowText(3), "XXX_YYY");
    EXPECT_EQ(redrawn, Increasing(7));
    for (int a = 8; a <= kMaxCells; ++a)
        EXPECT_EQ(puzzle.board[a], before[a]) << "cell " << a;
}

// Board and history are separate state: AddMove records 1 to 2 here without moving a frog, and a
// reset puts back the row alone.
TEST(ResetBoard, TouchesNeitherHistoryNorReplayStep)
{
    Puzzle puzzle;
    puzzle.AddMove(1, 2);
    puzzle.replayStep = 1;
    puzzle.ResetBoard(1);
    EXPECT_EQ(puzzle.moveCount, 1);
    EXPECT_EQ(puzzle.moves[1], (Move{1, 2}));
    EXPECT_EQ(puzzle.replayStep, 1);
}

struct TargetCase {
    const char* name;
    const char* row;
    Cell cell;
    // 0 when the cell has no move; cells count from 1, so 0 is no cell.
    Cell target;
};

const TargetCase kTargetCases[] = {
    {"N=1 X slides right", "X_Y", 1, 2},
    {"N=1 Y slides left", "X_Y", 3, 2},
    {"N=1 empty cell has no move", "X_Y", 2, 0},
    {"N=1 empty cell behind X", "_XY", 2, 0},
    {"N=1 Y jumps over X", "_XY", 3, 1},
    {"N=3 X jumps over X", "XXX_YYY", 2, 4},
    {"N=3 X slides", "XXX_YYY", 3, 4},
    {"N=3 Y slides", "XXX_YYY", 5, 4},
    {"N=3 Y jumps over Y", "XXX_YYY", 6, 4},
    {"N=3 X too far from the gap", "XXX_YYY", 1, 0},
    {"N=3 the gap itself", "XXX_YYY", 4, 0},
    {"N=3 Y too far from the gap", "XXX_YYY", 7, 0},
    {"N=2 X jumps over Y", "XXY_Y", 2, 4},
    {"N=2 Y with the gap behind it", "XXY_Y", 3, 0},
    {"N=2 Y jumps over X", "X_XYY", 4, 2},
    {"two gaps in reach match no move", "X__", 1, 0},
    {"two gaps in reach of a Y", "__Y", 3, 0},
    {"gap two ahead and one behind", "_X_XY", 2, 0},
};

TEST(TargetCell, FollowsTheMoveRule)
{
    for (const TargetCase& c : kTargetCases) {
        SCOPED_TRACE(c.name);
        const Puzzle puzzle = PuzzleWithRow(c.row);
        EXPECT_EQ(puzzle.TargetCell(FrogsPerKindOf(c.row), c.cell), c.target);
    }
}

TEST(TargetCell, IgnoresEverythingOutsideTheRow)
{
    // A long row left behind X-frogs and gaps beyond cell 7 of a short one.
    Puzzle puzzle;
    SetRow(puzzle, "XXXXXX_YXY_XY_YYYYYYY");
    // SetRow writes just the seven cells it is given, so cell 9 keeps its X-frog and cell 11 its
    // gap: a jump that TargetCell would find if it looked past the row.
    SetRow(puzzle, "XXY_YYX"); // N = 3: cells 8 and up are left over
    puzzle.board[8] = Empty;

    EXPECT_EQ(puzzle.TargetCell(3, 7), 0) << "the gap at cell 8 is not in the row";
    EXPECT_EQ(puzzle.TargetCell(3, 0), 0);
    EXPECT_EQ(puzzle.TargetCell(3, 8), 0);
    EXPECT_EQ(puzzle.TargetCell(3, 9), 0) << "an X-frog beyond the row has no move";
    EXPECT_EQ(puzzle.TargetCell(3, 255), 0);
    // A Y-frog inside the row still slides into the gap at 4, so the zeros above come from the
    // row's bounds and not from the setup.
    EXPECT_EQ(puzzle.TargetCell(3, 5), 4);
}

TEST(MoveFrog, MovesTheCodeAndRedrawsDestinationFirst)
{
    Puzzle puzzle = PuzzleWithRow("X_Y");
    std::vector<Cell> redrawn;
    puzzle.redrawCell = [&](Cell a) { redrawn.push_back(a); };
    // MoveFrog takes the destination first, then the source, the other way round from AddMove:
    // this is the X-frog going from 1 to 2.
    puzzle.MoveFrog(2, 1);
    EXPECT_EQ(puzzle.RowText(1), "_XY");
    EXPECT_EQ(redrawn, (std::vector<Cell>{2, 1}));
}

TEST(Puzzle, WithoutAWindowNothingIsTold)
{
    Puzzle puzzle;
    puzzle.ResetBoard(2);
    puzzle.MoveFrog(3, 2);
    EXPECT_EQ(puzzle.RowText(2), "X_XYY");
}

} // namespace
} // namespace frogs::test
