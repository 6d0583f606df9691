// Reads its bytes as what the window's controls can do to the puzzle, for
// any N, and checks after every step that the row, the history and the move
// rule hold.
//   byte 0: N = 1 + b % 10
//   then one byte a step: step = b % 10, argument = b / 10 (0..25)
//   0 click on cell 1 + argument % (2N+1), 1 action button, 2 probeer,
//   3 analyse, 4 replay, 5 clear, 6 N := 1 + argument % 10, 7..9 nothing
#include "Puzzle.h"
#include "PuzzleChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace frogs;

[[noreturn]] void Fail(const std::string& what, const Puzzle& puzzle, int n)
{
    std::fprintf(stderr, "fuzz_engine: %s (N = %d, row %s, moveCount %d, replayStep %d)\n", what.c_str(), n,
                 puzzle.RowText(n).c_str(), puzzle.moveCount, puzzle.replayStep);
    std::abort();
}

void CheckAll(const Puzzle& puzzle, int n)
{
    if (const std::string wrong = check::All(puzzle, n); !wrong.empty())
        Fail(wrong, puzzle, n);
    for (int a = 0; a <= 255; ++a)
        if (puzzle.TargetCell(n, static_cast<Cell>(a)) != check::RuleTarget(puzzle, n, a))
            Fail("TargetCell(" + std::to_string(a) + ") breaks the move rule", puzzle, n);
}

} // namespace

// The three modes of the window; the puzzle does not know them, the window's
// buttons decide what each command does.
enum class Mode { Try, Analyse, Replay };

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    int n = 1 + data[0] % kMaxFrogsPerKind;
    Mode mode = Mode::Try;
    Puzzle puzzle;
    puzzle.ResetBoard(n);

    for (std::size_t i = 1; i < size; ++i) {
        const int argument = data[i] / 10;
        switch (data[i] % 10) {
        case 0: { // a click on a cell
            const Cell a = static_cast<Cell>(1 + argument % CellsInRow(n));
            const Cell t = puzzle.TargetCell(n, a);
            if (mode == Mode::Try && t != 0) {
                puzzle.KeepReplayedMoves();
                if (puzzle.AddMove(a, t))
                    puzzle.MoveFrog(t, a);
            }
            break;
        }
        case 1: // the action button: "terug", "go" or "step"
            if (mode == Mode::Try) {
                puzzle.KeepReplayedMoves();
                puzzle.UndoLastMove();
            } else if (mode == Mode::Analyse) {
                puzzle.KeepReplayedMoves();
                const bool solved = puzzle.Solve(n);
                if (solved && (!puzzle.IsSolved(n) || puzzle.board[n + 1] != Empty || puzzle.moveCount == 0))
                    Fail("Solve reported a solution it has not reached", puzzle, n);
                if (!solved && puzzle.moveCount != 0)
                    Fail("Solve ran out with moves left in the history", puzzle, n);
            } else {
                puzzle.ReplayNextMove();
            }
            break;
        case 2: mode = Mode::Try; break;
        case 3: mode = Mode::Analyse; break;
        case 4: // "replay"
            mode = Mode::Replay;
            puzzle.StartReplay(n);
            break;
        case 5: // "clear"
            if (mode == Mode::Replay) {
                puzzle.StartReplay(n);
            } else {
                puzzle.ResetBoard(n);
                puzzle.ClearMoves();
            }
            break;
        case 6: // a new N from the up-down
            n = 1 + argument % kMaxFrogsPerKind;
            puzzle.ResetBoard(n);
            puzzle.moveCount = 0;
            puzzle.replayStep = 1;
            break;
        default: // pointer moves and the like change nothing of the puzzle
            break;
        }
        CheckAll(puzzle, n);
    }
    return 0;
}
