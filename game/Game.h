// The game as its player meets it: the puzzle, the frog count N, the mode,
// the action button's caption, the message line, the cell under the pointer
// and the keyboard cursor, with one routine for each thing a player does.
// Every front end (the Qt window, the Windows program, the page, the tests,
// the fuzzer) forwards its input to these routines and shows the Update each
// one returns; none of them decides a rule. No Qt here.
//
// The rules, all in Game.cpp:
// - Start: N = 3, the start position, the try mode, caption "terug", no
//   message, no cell hovered, no cursor.
// - Pointer move (try mode only, and only with no button or modifier held;
//   the modifiers are Shift, Ctrl, Alt and Meta, as Input.h says):
//   the cell under the point (CellAt) becomes hoverCell; the frame leaves the
//   cell hovered before and goes on the new one if its frog can move.
// - Pointer press (try mode, a hovered frog that can move): the frog moves,
//   the move is recorded, nothing is hovered any more, "sprong k" with k the
//   moves on the board. A press acts on the cell of the last accepted move,
//   not on where it lands.
// - Mode buttons: the caption becomes "terug", "go" or "step". "replay" also
//   puts the start position on the board and plays the history from its
//   first move; the other two change nothing else. A mode button that is
//   already down does the same again.
// - N up / N down (1..10; at a limit nothing happens): the new start
//   position, the surface at its new width, an empty history (the entries
//   stay) and the replay at its first move. Message, mode and hoverCell
//   stay; the cursor stays within the row.
// - Unequal counts (off at the start): while they are on, the first number
//   counts the X-frogs and a second one, 1..10 and starting at N, the
//   Y-frogs, each changing the row as N does; the row has x + y + 1 cells,
//   the empty one at x + 1, and the goal has the Y-frogs on cells 1..y.
//   Turned off, both are the first number again, N of each kind.
// - "clear": the start position and an empty message. In the replay mode the
//   history stays and the replay starts over; otherwise it is cleared.
// - Action button, try mode ("terug"): the last move on the board is taken
//   back, "sprong k" or "beginstand bereikt"; with nothing on the board it
//   does nothing. While a replay is pending it steps the replay back instead
//   and keeps every recorded move, so that a later "replay" plays them all.
// - Action button, analyse mode ("go"): the search runs from the board, with
//   the moves on the board as its stack, and the board shows its result:
//   "oplossing in k zetten" or "geen oplossing". Pressed again, it continues
//   to the next solution.
// - Action button, replay mode ("step"): "sprong k" and the history's move k
//   on the board, or "laatste sprong bereikt" when all are played.
// - A hand move or "go" during a pending replay first drops the moves not
//   yet replayed: the history then leads from the start to the board again.
// - A move that would overflow the history (only possible with a history
//   set up by hand) is refused: nothing changes.
// - Undo (Ctrl+Z): in the try mode what "terug" does; otherwise nothing.
// - Cursor left / right: the cursor moves over the cells 1..2N+1 (starting
//   at cell 1) and acts as a pointer move to its cell's centre. Activate
//   plays the cursor's frog, as a tap on its cell would, even where the
//   pointer or a finger has hovered another cell since: what the cursor's
//   report says can move, Space or Enter moves.
// - A tap (touch or pen) plays the cell it lands in: the whole of the cell's
//   20 x 30 pixels, the columns between two cells included, so that a tap
//   between two frogs goes to the nearer one; off the surface it is no cell.
//   It hovers that cell as a pointer move with nothing held would, then
//   presses there. The mouse keeps the sensitive areas of CellAt: a finger
//   lands a few pixels from where it aims, a mouse where it points.
// - Move values (off at the start): while they are shown, every frog that
//   can move is marked by where its move leads, on to a solution or into a
//   dead end (BoardPainter.h draws the marks), and a cell's report says it:
//   "cel 3: X, kan schuiven, naar een oplossing" or "..., doodlopend". With
//   the values hidden no search runs.
// - Tip: the first move, in the solver's order of cells, that leads on to a
//   solution; the cursor goes to its frog as the cursor keys would take it
//   there (in the try mode its frame shows, the board takes the keyboard
//   focus, and Space, Enter or a press plays it), and the message says
//   "tip: cel 5". With no move on to a solution it says "geen
//   oplossing", and at the goal "opgelost". Nothing else changes: not the
//   history, the mode or the replay.
// - Record (hidden at the start): the moves on the board in runs of one kind
//   of frog, each its slides and jumps, one line under the form while it is
//   shown (record()). From the first move after which no solution was left
//   it says so ("vanaf zet 4 geen oplossing meer: ..."), and the faces mark
//   those moves; at the goal it ends "opgelost in 15 zetten, het minste".
// - A player who reaches the goal in the try mode with the record closed is
//   told so in the record's place ("opgelost in 15 zetten, het minste"),
//   until the next change.
//
// Queries are named in camelCase (frogsPerKind(), rowText()); what a player
// does is a routine in PascalCase (PointerMove, Action), as the program
// names the puzzle's routines (ResetBoard, MoveFrog).
#pragma once

#include "Catalogue.h"
#include "Layout.h"
#include "Values.h"

#include <optional>
#include <string>
#include <vector>

namespace frogs {

enum class Mode { Try, Analyse, Replay };

// The command that chooses a mode.
constexpr Command ChooseCommand(Mode mode)
{
    switch (mode) {
    case Mode::Try: return Command::ChooseTry;
    case Mode::Analyse: return Command::ChooseAnalyse;
    case Mode::Replay: return Command::ChooseReplay;
    }
    return Command::ChooseTry;
}

// The modes, in the order of their controls.
inline constexpr Mode kModes[] = {Mode::Try, Mode::Analyse, Mode::Replay};

// The layout table's control that chooses a mode, and so shows it chosen.
constexpr const Control& ModeControl(Mode mode)
{
    for (const Control& control : layout::kControls)
        if (control.command == ChooseCommand(mode))
            return control;
    throw "no control chooses that mode";
}
static_assert(ModeControl(Mode::Try).name == "playBtn" && ModeControl(Mode::Replay).name == "replayBtn");

// What one routine did that the game's state does not say, for the front
// end to show, in this order: the cells to draw afresh, and what is to be
// said. Everything else a face shows it draws from the state (FormState.h).
struct Update {
    // The surface takes the width for the current N and is drawn completely:
    // its frame and every cell.
    bool wholeBoard = false;
    // Then these cells are drawn afresh, plainly, one after the other.
    std::vector<Cell> cells;
    // Then the frame goes on this cell (0: none).
    Cell highlight = 0;
    // The message the action wrote, also when it is the same text again.
    std::optional<std::string> message;
    // The player moved the keyboard cursor, or a smaller row moved it: its
    // place is shown and reported, also when it stood at the row's end.
    bool cursorMoved = false;
    // A mode was chosen, also the one chosen already: the action button's
    // caption is said again where it has the focus.
    bool modeChosen = false;
    // The keyboard focus goes to the board (a tip in the try mode, so that
    // Space or Enter plays it).
    bool focusBoard = false;

    bool operator==(const Update&) const = default;
    // Nothing to draw and nothing to say.
    bool empty() const { return *this == Update{}; }
};

// A record line, and the part of it (deadFrom up to deadTo, none when
// equal) that names the moves after which no solution was left.
struct RecordText {
    std::string text;
    std::size_t deadFrom = 0, deadTo = 0;

    bool operator==(const RecordText&) const = default;
};

class Game {
public:
    // A game that speaks the language: its messages, caption and reports.
    explicit Game(Language language = Language::Dutch);

    // What the front ends show.
    const Puzzle& puzzle() const { return puzzle_; }
    // The first number: N, or the X-frogs' count while the counts are unequal.
    int frogsPerKind() const { return counts_.x; }
    // How many X-frogs and Y-frogs the row has.
    Counts counts() const { return counts_; }
    bool unequal() const { return unequal_; }
    Mode mode() const { return mode_; }
    std::string caption() const;
    Language language() const { return language_; }
    const std::string& message() const { return message_; }
    Cell hoverCell() const { return hoverCell_; }
    // The cell the keyboard cursor stands on; 0 before the first cursor key.
    Cell cursorCell() const { return cursorCell_; }
    // Whether the frog on cell a has a move.
    bool canMove(Cell a) const { return puzzle_.TargetCell(counts_, a) != 0; }
    // The row as letters, "XXX_YYY".
    std::string rowText() const { return puzzle_.RowText(counts_); }
    // The row as a speech synthesizer should read it, cell by cell:
    // "X X X leeg Y Y Y".
    std::string spokenRow() const;
    // What stands on cell a (1..2N+1) and the move it has: "cel 3: X, kan
    // schuiven" (to the cell beside it), "cel 2: X, kan springen" (over one),
    // "cel 1: X, kan niet verder", "cel 4: leeg".
    std::string cellReport(Cell a) const;
    // What the cursor stands on; empty before the first cursor key.
    std::string cursorReport() const { return cursorCell_ == 0 ? std::string() : cellReport(cursorCell_); }
    // The moves on the board in order, in runs of one kind of frog, each
    // with its slides and jumps counted, then how many of each and the least
    // number of moves, xy + x + y: "verloop: X schuif; Y sprong, schuif; X 2
    // sprongen. 3 schuiven en 3 sprongen, 6 zetten (het minste is 15)".
    std::string record() const { return recordText().text; }
    RecordText recordText() const;
    bool recordShown() const { return recordShown_; }
    // What the record's place shows: the record while it is shown, else the
    // line that says the goal was reached, else nothing.
    RecordText recordLine() const;
    bool recordLineShown() const { return recordShown_ || solvedLine_; }
    // The first move after which the position could not be solved any more;
    // 0 while it still can.
    int firstDeadMove() const;
    // Whether the frogs have changed sides.
    bool atGoal() const;
    bool valuesShown() const { return valuesShown_; }
    // Whether what the switch's command shows is shown: the move values,
    // the record; false for a command that is no switch.
    bool switchedOn(Command command) const;
    // Where the move of the frog on cell a leads; None without a move.
    MoveValue moveValue(Cell a) const;

    // What the player does. held: a mouse button or a modifier key is down.
    Update PointerMove(int x, int y, bool held);
    Update PointerDown();
    Update ChooseMode(Mode mode);
    Update Clear();
    Update Action();
    Update Undo() { return mode_ == Mode::Try ? TakeBack() : Update{}; }
    Update MoreFrogs() { return SetFrogs(counts_.x + 1); }
    Update FewerFrogs() { return SetFrogs(counts_.x - 1); }
    // N := n within 1..10, as the arrows would set it; nothing when it stays.
    // While the counts are unequal, the X-frogs' count.
    Update SetFrogs(int n);
    // The Y-frogs' count, while the counts are unequal; nothing otherwise.
    Update MoreYFrogs() { return SetYFrogs(counts_.y + 1); }
    Update FewerYFrogs() { return SetYFrogs(counts_.y - 1); }
    Update SetYFrogs(int m);
    Update ToggleUnequal();
    Update CursorLeft() { return MoveCursor(-1); }
    Update CursorRight() { return MoveCursor(+1); }
    // Plays the frog under the cursor, whatever the pointer or a finger
    // hovered since; before the first cursor key, the hovered one.
    Update CursorActivate();
    Update Tap(int x, int y);
    Update ToggleValues();
    Update ToggleRecord();
    Update Tip();
    // The game's part of a command (Command.h); nothing for the
    // commands that are the front end's own.
    Update Perform(Command command);

    // The cell a finger's point falls in, or 0: all of its pixels answer.
    Cell CellUnderFinger(int x, int y) const;

    // The cell whose sensitive area holds the surface point, or 0: for the
    // mouse, each cell answers on 14 x 24 pixels (x remainders 4..17, y 4..27).
    static Cell CellAt(int x, int y);

    // The caption that names the action button's work in a mode, in Dutch.
    static const char* CaptionFor(Mode mode);

private:
    friend struct GameTestAccess; // tests that set up states play cannot reach

    Update Hover(Cell c);
    // Hovers the cell and presses there, as a tap does (try mode only).
    Update HoverAndPress(Cell c);
    Update TakeBack();
    Update Analyse();
    Update Step();
    Update MoveCursor(int step);
    void Say(Update& update, std::string text);
    // Every cell drawn afresh, with the frame on the hovered frog after them.
    void RedrawRow(Update& update) const;

    Language language_;
    Puzzle puzzle_;
    Counts counts_{3};
    bool unequal_ = false;
    Mode mode_ = Mode::Try;
    std::string message_;
    Cell hoverCell_ = 0;
    Cell cursorCell_ = 0;
    bool valuesShown_ = false;
    bool recordShown_ = false;
    bool solvedLine_ = false;
    // The values of the last position asked about, searched once for it.
    struct ValuesOf {
        std::array<std::uint8_t, kMaxCells + 1> board{};
        Counts counts;
        MoveValues values{};
    };
    mutable std::optional<ValuesOf> values_;
    // The first dead move of the last history asked about.
    struct DeadEnd {
        Counts counts;
        int moves = 0;
        std::array<Move, kMaxMoves + 1> history{};
        int first = 0;
    };
    mutable std::optional<DeadEnd> deadEnd_;
    // The goal's line goes with the next change.
    void Changed() { solvedLine_ = false; }
    // The row for new counts: the start position, drawn whole, no moves.
    Update NewRow(Counts counts);
};

// "sprong 4", "oplossing in 15 zetten", ...: every message the game writes,
// in the language asked for; the constants in Dutch, to be translated.
namespace message {
std::string Jump(int k, Language language = Language::Dutch);
std::string Solution(int moves, Language language = Language::Dutch);
inline constexpr const char* kStartReached = N_("beginstand bereikt");
inline constexpr const char* kNoSolution = N_("geen oplossing");
// A tip where the two kinds have changed sides: nothing is left to do.
inline constexpr const char* kSolved = N_("opgelost");
inline constexpr const char* kLastJumpReached = N_("laatste sprong bereikt");
std::string Tip(Cell a, Language language = Language::Dutch);
// "opgelost in 15 zetten, het minste": the goal, reached in so many moves.
std::string SolvedIn(int moves, Counts counts, Language language = Language::Dutch);
inline constexpr const char* kValuesOn = N_("zetwaarden aan");
inline constexpr const char* kValuesOff = N_("zetwaarden uit");
} // namespace message

} // namespace frogs
