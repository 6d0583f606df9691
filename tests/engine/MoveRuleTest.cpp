// TargetCell against the move rule as a player states it (PuzzleChecks.h),
// on every position that can be reached from the start position, for every N.
#include "PuzzleChecks.h"
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace frogs::test {
namespace {

TEST(MoveRule, TargetCellAgreesOnEveryReachablePosition)
{
    for (int n = kMinFrogsPerKind; n <= kMaxFrogsPerKind; ++n) {
        SCOPED_TRACE("N = " + std::to_string(n));
        const int last = CellsInRow(n);
        const std::string start = std::string(n, 'X') + '_' + std::string(n, 'Y');
        std::unordered_set<std::string> seen{start};
        std::vector<std::string> pending{start};
        int mismatches = 0;

        while (!pending.empty()) {
            const std::string row = pending.back();
            pending.pop_back();
            const Puzzle puzzle = PuzzleWithRow(row);
            for (int a = 1; a <= last; ++a) {
                const int expected = check::RuleTarget(puzzle, n, a);
                const int actual = puzzle.TargetCell(n, static_cast<Cell>(a));
                if (actual != expected && ++mismatches <= 5)
                    ADD_FAILURE() << row << " cell " << a << ": TargetCell " << actual << ", rule " << expected;
                if (expected == 0)
                    continue;
                std::string next = row;
                next[expected - 1] = row[a - 1];
                next[a - 1] = '_';
                if (seen.insert(next).second)
                    pending.push_back(next);
            }
        }
        EXPECT_EQ(mismatches, 0);
        // The walk went all the way: the swapped position is among those seen.
        EXPECT_TRUE(seen.count(std::string(n, 'Y') + '_' + std::string(n, 'X')));
    }
}

} // namespace
} // namespace frogs::test
