// Rows of x X-frogs and y Y-frogs, equal or not, against the puzzle written
// again over rows of text (RowFixture.h): every history of every pair of
// counts up to 4 and 4, random walks up to 10 and 10, and the least number
// of moves over every pair up to 10 and 10 against a search of its own.
#include "RowFixture.h"
#include "Values.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace frogs::test {
namespace {

std::string Counted(Counts c) { return std::to_string(c.x) + " X-frogs and " + std::to_string(c.y) + " Y-frogs"; }

// Whether the history leads from the start to the solved row, each of its
// moves one the move rule of the test allows.
::testing::AssertionResult SolvesFromTheStart(Counts c, const std::vector<Move>& history)
{
    std::string row = StartRow(c);
    for (const Move& move : history) {
        std::string next;
        for (const auto& [from, after] : MovesFrom(row))
            if (from == move.from && after[move.to - 1] == row[from - 1])
                next = after;
        if (next.empty())
            return ::testing::AssertionFailure() << "(" << int(move.from) << "," << int(move.to) << ") cannot be played on " << row;
        row = next;
    }
    if (row != SolvedRow(c))
        return ::testing::AssertionFailure() << "the history ends on " << row;
    return ::testing::AssertionSuccess();
}

// What the engine says of a position, held to the test's own puzzle: where
// each frog goes, what each move is worth and the first move on.
void ExpectTheEngineAgrees(Counts c, const Puzzle& puzzle, const std::string& row, Oracle& oracle)
{
    ASSERT_EQ(puzzle.RowText(c), row);
    std::array<int, kMaxCells + 1> targets{};
    MoveValues values{};
    std::optional<int> first;
    for (const auto& [from, after] : MovesFrom(row)) {
        targets[from] = static_cast<int>(row.find('_')) + 1;
        const bool on = oracle.Solvable(after);
        values[from] = on ? MoveValue::ToSolution : MoveValue::DeadEnd;
        if (on && (!first || from < *first))
            first = from;
    }
    for (int a = 1; a <= c.cells(); ++a)
        EXPECT_EQ(puzzle.TargetCell(c, static_cast<Cell>(a)), targets[a]) << row << ", cell " << a;
    EXPECT_EQ(ValuesOfMoves(puzzle, c), values) << row;
    const std::optional<Move> next = NextMoveToSolution(puzzle, c);
    ASSERT_EQ(next.has_value(), first.has_value()) << row;
    if (next) {
        EXPECT_EQ(next->from, *first) << row;
    }
}

// Every history from the start, depth first: the engine's board after each,
// played with its own moves, and what it says there; a search from there
// that succeeds ends solved with the least number of moves. No history is
// longer than that number, which is what the history's room rests on.
TEST(Counts, EveryHistoryUpToFourAndFour)
{
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            const Counts c{x, y};
            SCOPED_TRACE(Counted(c));
            Oracle oracle(c);
            Puzzle puzzle;
            puzzle.ResetBoard(c);
            puzzle.ClearMoves();
            int histories = 0, longest = 0, solvedBySearch = 0;
            const auto walk = [&](const auto& self, const std::string& row) -> void {
                ++histories;
                longest = std::max<int>(longest, puzzle.moveCount);
                ExpectTheEngineAgrees(c, puzzle, row, oracle);
                Puzzle search = puzzle;
                if (search.Solve(c)) {
                    ++solvedBySearch;
                    EXPECT_EQ(search.moveCount, FewestMoves(c)) << row;
                    EXPECT_TRUE(SolvesFromTheStart(c, History(search))) << "from " << row;
                } else {
                    EXPECT_EQ(search.moveCount, 0) << row;
                }
                for (const auto& [from, after] : MovesFrom(row)) {
                    const Cell to = puzzle.TargetCell(c, static_cast<Cell>(from));
                    ASSERT_NE(to, 0) << row << ", cell " << from;
                    puzzle.MoveFrog(to, static_cast<Cell>(from));
                    ASSERT_TRUE(puzzle.AddMove(static_cast<Cell>(from), to));
                    self(self, after);
                    puzzle.UndoLastMove();
                }
            };
            walk(walk, StartRow(c));
            EXPECT_EQ(longest, FewestMoves(c));
            EXPECT_GT(solvedBySearch, 0);
            EXPECT_EQ(puzzle.RowText(c), StartRow(c)) << "every move taken back";
        }
}

// Walks at random over every pair of counts up to 10 and 10, each move one
// the engine allows, checked on the way as above (but for the search).
TEST(Counts, RandomWalksUpToTenAndTen)
{
    std::mt19937 random(20270104);
    for (int walk = 0; walk < 200; ++walk) {
        const Counts c{1 + int(random() % 10), 1 + int(random() % 10)};
        SCOPED_TRACE(Counted(c) + ", walk " + std::to_string(walk));
        Oracle oracle(c);
        Puzzle puzzle;
        puzzle.ResetBoard(c);
        std::string row = StartRow(c);
        for (;;) {
            ExpectTheEngineAgrees(c, puzzle, row, oracle);
            const auto moves = MovesFrom(row);
            if (moves.empty())
                break;
            const auto& [from, after] = moves[random() % moves.size()];
            puzzle.MoveFrog(puzzle.TargetCell(c, static_cast<Cell>(from)), static_cast<Cell>(from));
            row = after;
        }
        EXPECT_EQ(row == SolvedRow(c), puzzle.IsSolved(c)) << row;
    }
}

// The least number of moves, x*y + x + y, against a breadth-first search
// from the start; the solver's first solution has that many, and each of
// its moves plays.
TEST(Counts, FewestMovesIsTheLeastASearchFinds)
{
    for (int x = 1; x <= kMaxFrogsPerKind; ++x)
        for (int y = 1; y <= kMaxFrogsPerKind; ++y) {
            const Counts c{x, y};
            SCOPED_TRACE(Counted(c));
            std::map<std::string, int> depth{{StartRow(c), 0}};
            std::deque<std::string> open{StartRow(c)};
            while (!open.empty() && !depth.contains(SolvedRow(c))) {
                const std::string row = open.front();
                open.pop_front();
                for (const auto& [from, after] : MovesFrom(row))
                    if (depth.emplace(after, depth[row] + 1).second)
                        open.push_back(after);
            }
            ASSERT_TRUE(depth.contains(SolvedRow(c)));
            EXPECT_EQ(FewestMoves(c), depth[SolvedRow(c)]);
            EXPECT_EQ(FewestJumps(c), x * y);
            EXPECT_EQ(FewestSlides(c), x + y);

            Puzzle puzzle;
            puzzle.ResetBoard(c);
            puzzle.ClearMoves();
            ASSERT_TRUE(puzzle.Solve(c));
            EXPECT_EQ(puzzle.moveCount, FewestMoves(c));
            EXPECT_TRUE(SolvesFromTheStart(c, History(puzzle)));
            EXPECT_EQ(puzzle.RowText(c), SolvedRow(c));
        }
}

// The start and the goal of unequal counts, and the solver's first
// solutions, which equal counts keep as they were.
TEST(Counts, StartGoalAndFirstSolutions)
{
    Puzzle puzzle;
    puzzle.ResetBoard({2, 3});
    EXPECT_EQ(puzzle.RowText({2, 3}), "XX_YYY");
    EXPECT_EQ(Counts(2, 3).startEmpty(), 3);
    EXPECT_EQ(Counts(2, 3).goalEmpty(), 4);
    EXPECT_EQ(FewestMoves({2, 3}), 11);
    puzzle.ClearMoves();
    ASSERT_TRUE(puzzle.Solve({2, 3}));
    EXPECT_EQ(puzzle.RowText({2, 3}), "YYY_XX");
    EXPECT_EQ(puzzle.moveCount, 11);

    // Shorter first: the cells above a longer row's stay as they were.
    puzzle.ResetBoard({4, 4});
    puzzle.ResetBoard({1, 2});
    EXPECT_EQ(puzzle.RowText({1, 2}), "X_YY");
    EXPECT_EQ(puzzle.RowText({4, 4}), "X_YY_YYYY");

    const struct {
        Counts counts;
        std::uint64_t evaluations;
    } searches[] = {{{1, 1}, 6}, {{2, 2}, 65}, {{3, 3}, 260}, {{4, 4}, 745}, {{10, 10}, 131837}};
    for (const auto& s : searches) {
        Puzzle start;
        start.ResetBoard(s.counts);
        ASSERT_TRUE(start.Solve(s.counts));
        EXPECT_EQ(start.evaluations, s.evaluations) << Counted(s.counts);
    }
}

} // namespace
} // namespace frogs::test
