// TargetCell against the move rule as a player states it, on every position
// that can be reached from the start position, for every N.
#include "RowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace frogs::test {
namespace {

// An X-frog moves to the empty cell one or two to its right, a Y-frog to the
// empty cell one or two to its left; otherwise it stays where it is.
int RuleTarget(const std::string& row, int a)
{
    const int size = static_cast<int>(row.size());
    const char frog = row[a - 1];
    const int direction = frog == 'X' ? 1 : frog == 'Y' ? -1 : 0;
    if (direction == 0)
        return 0;
    for (int step = 1; step <= 2; ++step) {
        const int b = a + direction * step;
        if (b >= 1 && b <= size && row[b - 1] == '_')
            return b;
    }
    return 0;
}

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
                const int expected = RuleTarget(row, a);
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
