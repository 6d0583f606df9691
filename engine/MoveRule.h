// The move rule, once for every kind of row the engine keeps: the board's
// cells and the values' packed positions. Inside the engine only.
#pragma once

#include <array>
#include <cstdint>

#include "Puzzle.h"

namespace frogs {

namespace moverule {

// TargetOf collects what it sees around a frog in one flag byte: the kind
// of frog in the high nibble, the distances at which an empty cell lies in
// the low nibble. A legal move is a frog with exactly one empty cell one or
// two ahead of it in its own direction; any other pattern means "no move".
inline constexpr std::uint8_t kXFrogFlag = 0x10;
inline constexpr std::uint8_t kYFrogFlag = 0x20;

// Indexed by (empty cell - frog cell) + 2, for distances -2..+2.
inline constexpr std::array<std::uint8_t, 5> kDistanceFlag = {0x08, 0x04, 0x00, 0x01, 0x02};

// The four flag bytes that mean a move, and how far it goes; all others: none.
inline constexpr std::array<std::int8_t, 0x40> kStepForFlags = [] {
    std::array<std::int8_t, 0x40> steps{};
    steps[kXFrogFlag | 0x01] = +1;
    steps[kXFrogFlag | 0x02] = +2;
    steps[kYFrogFlag | 0x04] = -1;
    steps[kYFrogFlag | 0x08] = -2;
    return steps;
}();

} // namespace moverule

// The cell the frog on a would move to in a row of `last` cells whose codes
// codeAt(cell) gives, or 0 when a is empty, outside the row, or its frog
// cannot move. codeAt is asked only for cells of the row.
template <class CodeAt>
inline Cell TargetOf(CodeAt codeAt, int last, int a)
{
    using namespace moverule;
    if (a < 1 || a > last)
        return 0;
    const std::uint8_t code = codeAt(a);
    if (code == Empty)
        return 0;

    // The frog's kind goes to the high nibble: X-frog 0x10, Y-frog 0x20.
    std::uint8_t flags = code <= YFrog ? static_cast<std::uint8_t>(code << 4) : 0;
    // Only an empty cell within two cells of a can set a bit, so the scan
    // stops there. A cell beyond the row's ends never counts: a itself, which
    // holds a frog, is read in its place, so that the scan does not branch.
    const int lo = a - 2;
    for (int d = 0; d < 5; ++d) {
        const int b = lo + d;
        const bool inRow = static_cast<unsigned>(b - 1) < static_cast<unsigned>(last);
        if (codeAt(inRow ? b : a) == Empty)
            flags |= kDistanceFlag[d];
    }

    const int step = kStepForFlags[flags];
    return step == 0 ? 0 : static_cast<Cell>(a + step);
}

} // namespace frogs
