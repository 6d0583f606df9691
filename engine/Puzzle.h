// The frog-jump puzzle: a row of 2N+1 cells with N X-frogs on the left, one
// empty cell in the middle and N Y-frogs on the right; or, as a lesson goes
// on, a row of n + m + 1 cells with n X-frogs and m Y-frogs. X-frogs move
// right, Y-frogs left, each sliding into the adjacent empty cell or jumping
// over one frog into the empty cell beyond it.
//
// Puzzle holds the whole state of one game: the row, the move history and the
// replay position. It knows nothing of windows; it reports every cell it
// changes in play through redrawCell, which the game layer sets while one of
// the player's actions runs, to tell the front end what to draw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace frogs {

// A cell number, 1-based: 1..2N+1. 0 stands for "no cell".
using Cell = std::uint8_t;

inline constexpr int kMinFrogsPerKind = 1;
inline constexpr int kMaxFrogsPerKind = 10;
inline constexpr int kMaxCells = 2 * kMaxFrogsPerKind + 1;

// What a cell holds.
enum CellCode : std::uint8_t {
    Empty = 0,
    XFrog = 1, // starts on the left, moves towards higher cell numbers
    YFrog = 2, // starts on the right, moves towards lower cell numbers
};

// How many frogs of each kind a row holds: x X-frogs on the left, y
// Y-frogs on the right, and one empty cell between, at x + 1; solved with
// the y Y-frogs on the left, the empty cell at y + 1, the X-frogs right. N
// of each kind, the puzzle as it is mostly played, is Counts(N).
struct Counts {
    int x = kMinFrogsPerKind;
    int y = kMinFrogsPerKind;

    constexpr Counts() = default;
    constexpr Counts(int frogsPerKind) : x(frogsPerKind), y(frogsPerKind) {}
    constexpr Counts(int xFrogs, int yFrogs) : x(xFrogs), y(yFrogs) {}

    constexpr int cells() const { return x + y + 1; }
    constexpr Cell startEmpty() const { return static_cast<Cell>(x + 1); }
    constexpr Cell goalEmpty() const { return static_cast<Cell>(y + 1); }
    constexpr bool equal() const { return x == y; }
    constexpr bool operator==(const Counts&) const = default;
};

inline constexpr int CellsInRow(Counts counts) { return counts.cells(); }

// The least number of moves that solves the row: each frog passes each of
// the other kind once, a jump each (x*y), and each of the x + y frogs moves
// once more than it jumps, a slide (x + y); N(N+2) for N of each kind.
// Every legal move brings the frogs nearer the goal, so no sequence of
// legal moves from the start is longer.
inline constexpr int FewestJumps(Counts counts) { return counts.x * counts.y; }
inline constexpr int FewestSlides(Counts counts) { return counts.x + counts.y; }
inline constexpr int FewestMoves(Counts counts) { return FewestJumps(counts) + FewestSlides(counts); }

// A history that leads from the start position always fits.
inline constexpr int kMaxMoves = FewestMoves(kMaxFrogsPerKind);

struct Move {
    Cell from = 0; // the cell the frog left
    Cell to = 0;   // the cell it reached
    friend bool operator==(const Move&, const Move&) = default;
};

struct Puzzle {
    // Cell codes indexed by cell number; index 0 is never part of the row.
    // Cells above 2N+1 keep whatever a longer row left there.
    std::array<std::uint8_t, kMaxCells + 1> board{};

    // The history, 1-based: entries 1..moveCount are valid; entries above it
    // may hold moves from earlier use and are never read.
    std::array<Move, kMaxMoves + 1> moves{};
    std::uint8_t moveCount = 0;
    // The 1-based number of the next entry the replay will play.
    std::uint8_t replayStep = 0;

    // Set by StartReplay: the board shows only the first replayStep - 1
    // moves of the history, which still holds the rest for the replay.
    bool replayPending = false;

    // How many times the last Solve asked TargetCell where a frog may go.
    std::uint64_t evaluations = 0;

    // Called with every cell that ResetBoard and MoveFrog change, at once and
    // in the order they change it. Empty: nothing is told.
    std::function<void(Cell)> redrawCell;

    // Puts the start position for the counts on cells 1..x+y+1 and redraws
    // them in increasing order. The history is left alone.
    void ResetBoard(Counts counts);

    // The cell the frog on a would move to, or 0 when a is empty, outside the
    // row, or its frog cannot move.
    Cell TargetCell(Counts counts, Cell a) const;

    // Moves the code of cell from to cell to and empties from; redraws to,
    // then from. No legality check: the pair comes from TargetCell or the
    // history.
    void MoveFrog(Cell to, Cell from);

    // Sets every entry to (0, 0) and moveCount to 0, which ends a pending
    // replay; replayStep stays.
    void ClearMoves();

    // Appends (from, to). Refused when the history is full: nothing is
    // recorded and false is returned.
    bool AddMove(Cell from, Cell to);

    // Takes the last move back without redrawing: cell from gets the code of
    // cell to, cell to is emptied. Returns the move so that the caller can
    // redraw it, or nothing (and changes nothing) when the history is empty.
    std::optional<Move> UndoLastMove();

    // Starts the replay from the first move: replayStep := 1 and the start
    // position on the board, with the history kept to be played.
    void StartReplay(Counts counts);

    // Plays history entry replayStep on the board (no legality check) and
    // advances replayStep. False, and nothing changes, past the last entry.
    bool ReplayNextMove();

    // Takes back the last move a pending replay played (entry replayStep - 1)
    // without redrawing, and steps the replay back to it; the history keeps
    // every move. Returns the move, or nothing (and changes nothing) when no
    // replay is pending or it has played nothing yet.
    std::optional<Move> UndoReplayedMove();

    // How many of the history's moves the board shows: all of them, or the
    // ones a pending replay has played.
    int MovesOnBoard() const { return replayPending ? replayStep - 1 : moveCount; }

    // For a new row: the history counts no moves (its entries stay) and the
    // replay stands at its first move.
    void ForgetMoves();

    // Ends a pending replay: the moves it has not played yet are dropped from
    // the history (the entries stay), so that the history once more leads
    // from the start position to the board. Play, take-back and the solver
    // call this before they treat the history as that path.
    void KeepReplayedMoves();

    // Whether cells 1..y hold Y-frogs. Only meaningful with cell y+1 empty.
    bool IsSolved(Counts counts) const;

    // Depth-first search with backtracking from the current board, using the
    // history as its stack. True: the board is solved and the history holds
    // the whole path. False: the search ran out and the history is empty.
    // Calling it again after a success continues to the next solution.
    // Never redraws.
    bool Solve(Counts counts);

    // The row's cells as letters, "_" empty, "X" and "Y" the frogs: "XXX_YYY".
    std::string RowText(Counts counts) const;

private:
    void Redraw(Cell a) const
    {
        if (redrawCell)
            redrawCell(a);
    }
};

// The letter a cell code is shown as.
char CellLetter(std::uint8_t code);

} // namespace frogs
