// Reads its bytes as what a player does to the game, through the same
// routines and input rules the front ends use, and checks after every step
// that the row, the history, the move rule and the game's report hold.
//   byte 0: N = 1 + b % 10
//   then one byte a step: step = b % 16, argument = b / 16 (0..15)
//   0 pointer move to x = 28 * argument, y = 15     1 the same with a button held
//   2 pointer press   3 action button   4 probeer   5 analyse   6 replay
//   7 clear   8 N := 1 + argument % 10   9 N up (even argument) or down
//   10 cursor left (even argument) or right   11 cursor activate
//   12 Undo   13 the key kKeys[argument], through Interpret
//   14 a tap at x = 28 * argument   15 a pointer move to the middle of the
//   row with the modifiers of the argument's bits (Shift, Ctrl, Alt, Meta)
// The rest of an input is passed over once its searches have gone far enough
// (kSearchBudget).
#include "Game.h"
#include "Input.h"
#include "PuzzleChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace frogs;

[[noreturn]] void Fail(const std::string& what, const Game& game)
{
    std::fprintf(stderr, "fuzz_game: %s (N = %d, row %s, moveCount %d, replayStep %d, message \"%s\")\n",
                 what.c_str(), game.frogsPerKind(), game.rowText().c_str(), game.puzzle().moveCount,
                 game.puzzle().replayStep, game.message().c_str());
    std::abort();
}

void CheckReport(const Game& game, const Update& update)
{
    const Puzzle& puzzle = game.puzzle();
    const int n = game.frogsPerKind();
    if (update.message && *update.message != game.message())
        Fail("the update's message is not the game's", game);
    if (update.message && *update.message == message::Solution(puzzle.moveCount)) {
        if (puzzle.moveCount == 0 || puzzle.board[n + 1] != Empty || !puzzle.IsSolved(n))
            Fail("a solution is reported that the board has not reached", game);
    } else if (update.message && *update.message == message::kNoSolution && puzzle.moveCount != 0) {
        Fail("the search ran out with moves left in the history", game);
    }
    if (update.highlight != 0 && (update.highlight != game.hoverCell() || !game.canMove(update.highlight)))
        Fail("a frame on cell " + std::to_string(update.highlight) + ", which is not a hovered frog that can move",
             game);
    for (const Cell a : update.cells)
        if (a < 1 || a > CellsInRow(n))
            Fail("cell " + std::to_string(a) + " to draw lies outside the row", game);
    if (game.cursorCell() > CellsInRow(n))
        Fail("the cursor stands outside the row", game);
    if (game.caption() != Game::CaptionFor(game.mode()))
        Fail("the caption does not name the mode's action", game);
}

void CheckAll(const Game& game)
{
    const Puzzle& puzzle = game.puzzle();
    const int n = game.frogsPerKind();
    if (const std::string wrong = check::All(puzzle, n); !wrong.empty())
        Fail(wrong, game);
    for (int a = 0; a <= 255; ++a)
        if (puzzle.TargetCell(n, static_cast<Cell>(a)) != check::RuleTarget(puzzle, n, a))
            Fail("TargetCell(" + std::to_string(a) + ") breaks the move rule", game);
}

// How far the searches of one input may go, in evaluations of the move rule,
// before the rest of the input is passed over: a little more than the whole
// search at N = 10 (285,934). Every search at N = 10 costs milliseconds
// here, and an input that runs dozens of them teaches the fuzzer no more
// than one that runs two, while it slows every other input down.
constexpr std::uint64_t kSearchBudget = 300'000;

constexpr KeyPress Press(Key key, char letter = 0, Modifiers held = {}, bool repeat = false)
{
    return {key, letter, held, repeat};
}

// Keys where the focus may be, held or not.
constexpr Modifiers kAlt{false, false, true, false};
constexpr Modifiers kCtrl{false, true, false, false};
const struct {
    KeyPress press;
    Focus focus;
} kKeys[16] = {
    {Press(Key::Up), Focus::Number},
    {Press(Key::Down), Focus::Number},
    {Press(Key::Up), Focus::Board},
    {Press(Key::Left), Focus::Board},
    {Press(Key::Right), Focus::Board},
    {Press(Key::Space), Focus::Board},
    {Press(Key::Enter), Focus::Board},
    {Press(Key::Enter), Focus::Button},
    {Press(Key::Letter, 'Z', kCtrl), Focus::Board},
    {Press(Key::Letter, 'Z', {true, true, false, false}), Focus::Board},
    {Press(Key::Letter, 'P', kAlt), Focus::Elsewhere},
    {Press(Key::Letter, 'A', kAlt), Focus::Number},
    {Press(Key::Letter, 'R', kAlt), Focus::Board},
    {Press(Key::Letter, 'C', kAlt), Focus::Button},
    {Press(Key::Letter, 'c', {true, false, true, false}), Focus::Board},
    {Press(Key::Space, 0, {}, true), Focus::Board},
};

// The step's update, and whether it asked for Undo.
Update Perform(Game& game, std::uint8_t byte, bool& undo)
{
    const int argument = byte / 16;
    undo = false;
    switch (byte % 16) {
    case 0: return game.PointerMove(28 * argument, kCellCentreY, false);
    case 1: return game.PointerMove(28 * argument, kCellCentreY, true);
    case 2: return game.PointerDown();
    case 3: return game.Action();
    case 4: return game.ChooseMode(Mode::Try);
    case 5: return game.ChooseMode(Mode::Analyse);
    case 6: return game.ChooseMode(Mode::Replay);
    case 7: return game.Clear();
    case 8: return game.SetFrogs(1 + argument % kMaxFrogsPerKind);
    case 9: return argument % 2 == 0 ? game.MoreFrogs() : game.FewerFrogs();
    case 10: return argument % 2 == 0 ? game.CursorLeft() : game.CursorRight();
    case 11: return game.CursorActivate();
    case 12: undo = true; return game.Undo();
    case 13: {
        const Command command = Interpret(kKeys[argument].press, kKeys[argument].focus);
        undo = command == Command::Undo;
        return game.Perform(command);
    }
    case 14: return game.Tap(28 * argument, kCellCentreY);
    default: {
        const Modifiers held{(argument & 1) != 0, (argument & 2) != 0, (argument & 4) != 0, (argument & 8) != 0};
        return game.PointerMove(BoardWidth(game.frogsPerKind()) / 2, kCellCentreY, Held(held, false));
    }
    }
}

} // namespace

// Every input makes and frees a few kilobytes (the updates' cells and
// texts). AddressSanitizer keeps freed memory in quarantine to catch a use
// after free, by default up to 256 MB: over a long run that is the process
// growing by the input. A use after free within one input, or the next few
// thousand, is caught all the same with 16 MB.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Game game;
    game.SetFrogs(1 + data[0] % kMaxFrogsPerKind);
    CheckAll(game);
    std::uint64_t searched = 0;
    for (std::size_t i = 1; i < size && searched <= kSearchBudget; ++i) {
        const Mode mode = game.mode();
        const bool searches = data[i] % 16 == 3 && mode == Mode::Analyse;
        bool undo = false;
        const Update update = Perform(game, data[i], undo);
        if (undo && mode != Mode::Try && !update.empty())
            Fail("Undo acted outside the try mode", game);
        CheckReport(game, update);
        CheckAll(game);
        if (searches)
            searched += game.puzzle().evaluations;
    }
    return 0;
}
