// The rules of play, as Game.h lists them.
#include "Game.h"

#include <algorithm>
#include <utility>

namespace frogs {

namespace message {

std::string Jump(int k, Language language)
{
    // TRANSLATORS: the message after any move, a slide or a jump: "sprong 4" after the fourth.
    return Fill(TrC(language, "na een zet", "sprong %d"), k);
}

std::string Solution(int moves, Language language)
{
    // TRANSLATORS: the search found a solution of so many moves from the board.
    return Fill(TrN(language, "oplossing in %d zetten", "oplossing in %d zetten", moves), moves);
}

std::string Tip(Cell a, Language language) { return Fill(Tr(language, "tip: cel %d"), a); }

std::string SolvedIn(int moves, Counts counts, Language language)
{
    if (moves == FewestMoves(counts))
        return Fill(TrN(language, "opgelost in %d zet, het minste", "opgelost in %d zetten, het minste", moves), moves);
    return Fill(TrN(language, "opgelost in %d zet", "opgelost in %d zetten", moves), moves);
}

} // namespace message

namespace {

// While it lives, every cell the puzzle redraws is added to the update, in
// the order the puzzle draws it.
class RecordRedraws {
public:
    // The callback holds a reference to the update, so the update must outlive this object. The
    // routines declare it after their Update, which makes it go first.
    RecordRedraws(Puzzle& puzzle, Update& update) : puzzle_(puzzle)
    {
        puzzle_.redrawCell = [&update](Cell a) { update.cells.push_back(a); };
    }
    // Without this the puzzle would keep a callback into an Update that is gone, and its next
    // redraw would write there.
    ~RecordRedraws() { puzzle_.redrawCell = nullptr; }
    // A copy's destructor would take the callback away while the first object still needs it.
    RecordRedraws(const RecordRedraws&) = delete;
    RecordRedraws& operator=(const RecordRedraws&) = delete;

private:
    Puzzle& puzzle_;
};

} // namespace

Game::Game(Language language) : language_(language) { puzzle_.ResetBoard(counts_); }

const char* Game::CaptionFor(Mode mode)
{
    // TRANSLATORS: the action button's caption in each mode, 16 px bold in a
    // button 75 px wide: some 63 px of room inside its edges, about seven letters.
    switch (mode) {
    // TRANSLATORS: takes the last move back (the action button in the play mode).
    case Mode::Try: return N_("terug");
    // TRANSLATORS: searches for a solution, or the next one (the action button in the analyse mode).
    case Mode::Analyse: return N_("go");
    // TRANSLATORS: plays the next move of the replay (the action button in the replay mode).
    case Mode::Replay: return N_("step");
    }
    return "";
}

std::string Game::caption() const { return std::string(Tr(language_, CaptionFor(mode_))); }

std::string Game::spokenRow() const
{
    std::string spoken;
    for (int a = 1; a <= CellsInRow(counts_); ++a) {
        if (a > 1)
            spoken += ' ';
        // TRANSLATORS: an empty cell, as a screen reader reads the row: "X X X leeg Y Y Y".
        spoken += puzzle_.board[a] == Empty ? std::string(Tr(language_, "leeg")) : std::string(1, CellLetter(puzzle_.board[a]));
    }
    return spoken;
}

std::string Game::cellReport(Cell a) const
{
    const std::string cell = std::to_string(a);
    const std::uint8_t code = puzzle_.board[a];
    if (code == Empty)
        return Fill(Tr(language_, "cel %d: leeg"), {cell});
    // The words for the move the frog has: a slide to the cell beside it, a
    // jump over one to the cell after that, or none.
    const Cell to = puzzle_.TargetCell(counts_, a);
    const std::string frog(1, CellLetter(code));
    const std::string_view words =
        // TRANSLATORS: %d is the cell's number, %s its frog's letter, X or Y; the frog can make no move.
        to == 0 ? Tr(language_, "cel %d: %s, kan niet verder")
        // TRANSLATORS: %d is the cell's number, %s its frog's letter, X or Y; the frog can slide.
        : to == a + 1 || to + 1 == a ? Tr(language_, "cel %d: %s, kan schuiven")
                                     // TRANSLATORS: %d is the cell's number, %s its frog's letter, X or Y; the frog can jump.
                                     : Tr(language_, "cel %d: %s, kan springen");
    std::string report = Fill(words, {cell, frog});
    if (valuesShown_ && to != 0)
        report += moveValue(a) == MoveValue::ToSolution
                      // TRANSLATORS: added to a cell's report while the move values are shown: the frog's move leads to a solution.
                      ? Tr(language_, ", naar een oplossing")
                      // TRANSLATORS: added to a cell's report while the move values are shown: the frog's move leads nowhere.
                      : Tr(language_, ", doodlopend");
    return report;
}

namespace {

// The two kinds have changed sides: the Y's home and the middle cell empty
// (with N = 1, Y X _ has the Y home and is not solved).
bool AtGoal(const Puzzle& puzzle, Counts counts)
{
    return puzzle.IsSolved(counts) && puzzle.board[counts.goalEmpty()] == Empty;
}

} // namespace

bool Game::atGoal() const { return AtGoal(puzzle_, counts_); }

int Game::firstDeadMove() const
{
    const int onBoard = puzzle_.MovesOnBoard();
    // Frogs never move back, so every position after a dead end is one too.
    // What the last answer knew still holds for the moves both histories
    // share: a dead end among them, or how far they could still be solved.
    int known = 0; // the position after this many moves can be solved
    if (deadEnd_ && deadEnd_->counts == counts_) {
        int shared = 0;
        while (shared < std::min(onBoard, deadEnd_->moves) && deadEnd_->history[shared + 1] == puzzle_.moves[shared + 1])
            ++shared;
        if (deadEnd_->first != 0 && deadEnd_->first <= shared)
            return deadEnd_->first;
        known = deadEnd_->first == 0 ? std::min(shared, deadEnd_->moves) : std::min(shared, deadEnd_->first - 1);
    }
    // Whether the position after the first k moves can still be solved.
    const auto solvable = [&](int k) {
        Puzzle after;
        after.ResetBoard(counts_);
        for (int i = 1; i <= k; ++i)
            after.MoveFrog(puzzle_.moves[i].to, puzzle_.moves[i].from);
        return AtGoal(after, counts_) || NextMoveToSolution(after, counts_).has_value();
    };
    // A move played on asks one search; a history of its own, a few more,
    // halving from the last position known to be solvable.
    int first = 0;
    if (known < onBoard && !solvable(onBoard)) {
        int lo = known, hi = onBoard;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (solvable(mid) ? lo : hi) = mid;
        }
        first = hi;
    }
    deadEnd_ = DeadEnd{counts_, onBoard, puzzle_.moves, first};
    return first;
}

MoveValue Game::moveValue(Cell a) const
{
    if (!values_ || values_->board != puzzle_.board || values_->counts != counts_)
        values_ = ValuesOf{puzzle_.board, counts_, ValuesOfMoves(puzzle_, counts_)};
    return values_->values[a];
}

Cell Game::CellAt(int x, int y)
{
    // C++'s % and / truncate toward zero, so a point left of the surface
    // has a remainder of at most 0 and belongs to no cell.
    const int r = x % kCellWidth;
    // The edges of a cell belong to no cell: x = 24 has remainder 4 and gives cell 2, while x = 19
    // gives 0.
    if (r <= 3 || r >= 18 || y <= 3 || y >= 28)
        return 0;
    return static_cast<Cell>(x / kCellWidth + 1);
}

// Stores the message and reports it together, so that message() and the Update agree. An empty
// text is still a value in the Update and clears the line shown.
void Game::Say(Update& update, std::string text)
{
    message_ = std::move(text);
    update.message = message_;
}

Cell Game::CellUnderFinger(int x, int y) const
{
    if (x < 0 || y < 0 || x >= BoardWidth(counts_) || y >= kBoardHeight)
        return 0;
    return static_cast<Cell>(x / kCellWidth + 1);
}

Update Game::PointerMove(int x, int y, bool held)
{
    // An ignored move leaves hoverCell_ as it was, so a later press still acts on that cell.
    if (mode_ != Mode::Try || held)
        return {};
    return Hover(CellAt(x, y));
}

Update Game::Hover(Cell c)
{
    Update update;
    if (c == hoverCell_)
        return update;
    // Drawn plainly, without its frame; a cell that a smaller N left beyond
    // the row is not on the surface any more.
    if (hoverCell_ != 0 && hoverCell_ <= CellsInRow(counts_))
        update.cells.push_back(hoverCell_);
    if (c != 0 && canMove(c))
        update.highlight = c;
    hoverCell_ = c;
    return update;
}

Update Game::PointerDown()
{
    Update update;
    if (mode_ != Mode::Try || hoverCell_ == 0)
        return update;
    const Cell from = hoverCell_;
    const Cell to = puzzle_.TargetCell(counts_, from);
    if (to == 0)
        return update;
    puzzle_.KeepReplayedMoves();
    if (!puzzle_.AddMove(from, to))
        return update; // a full history takes no more moves
    {
        RecordRedraws record(puzzle_, update);
        puzzle_.MoveFrog(to, from);
    }
    hoverCell_ = 0;
    Say(update, message::Jump(puzzle_.moveCount, language_));
    // The goal reached unasked: said in the record's place, which the open
    // record says it in itself.
    if (atGoal() && !recordShown_)
        solvedLine_ = true;
    return update;
}

Update Game::Tap(int x, int y) { return HoverAndPress(CellUnderFinger(x, y)); }

Update Game::CursorActivate() { return cursorCell_ == 0 ? PointerDown() : HoverAndPress(cursorCell_); }

Update Game::HoverAndPress(Cell c)
{
    if (mode_ != Mode::Try)
        return {};
    Update update = Hover(c);
    Update press = PointerDown();
    if (press.empty())
        return update;
    // The frame went on the frog that has just moved away: its cell is
    // redrawn plainly after it.
    press.cells.insert(press.cells.begin(), update.cells.begin(), update.cells.end());
    return press;
}

Update Game::Perform(Command command)
{
    switch (command) {
    case Command::ChooseTry: return ChooseMode(Mode::Try);
    case Command::ChooseAnalyse: return ChooseMode(Mode::Analyse);
    case Command::ChooseReplay: return ChooseMode(Mode::Replay);
    case Command::Clear: return Clear();
    case Command::Action: return Action();
    case Command::MoreFrogs: return MoreFrogs();
    case Command::FewerFrogs: return FewerFrogs();
    case Command::CursorLeft: return CursorLeft();
    case Command::CursorRight: return CursorRight();
    case Command::CursorActivate: return CursorActivate();
    case Command::Undo: return Undo();
    case Command::ToggleValues: return ToggleValues();
    case Command::Tip: return Tip();
    case Command::ToggleRecord: return ToggleRecord();
    case Command::ToggleUnequal: return ToggleUnequal();
    case Command::MoreYFrogs: return MoreYFrogs();
    case Command::FewerYFrogs: return FewerYFrogs();
    case Command::None:
    case Command::Swallow:
    case Command::PressFocused:
    case Command::Help:
    case Command::CloseHelp:
    case Command::Quit: break;
    }
    return {};
}

Update Game::ChooseMode(Mode mode)
{
    Update update;
    Changed();
    mode_ = mode;
    update.modeChosen = true;
    if (mode == Mode::Replay) {
        RecordRedraws record(puzzle_, update);
        puzzle_.StartReplay(counts_);
    }
    return update;
}

Update Game::SetFrogs(int n)
{
    n = std::clamp(n, kMinFrogsPerKind, kMaxFrogsPerKind);
    if (n == counts_.x)
        return {};
    return NewRow(unequal_ ? Counts{n, counts_.y} : Counts{n});
}

Update Game::SetYFrogs(int m)
{
    m = std::clamp(m, kMinFrogsPerKind, kMaxFrogsPerKind);
    if (!unequal_ || m == counts_.y)
        return {};
    return NewRow({counts_.x, m});
}

Update Game::ToggleUnequal()
{
    unequal_ = !unequal_;
    if (!unequal_ && !counts_.equal())
        return NewRow(counts_.x); // N of each kind again: the X-frogs' count
    Changed();
    return {};
}

Update Game::NewRow(Counts counts)
{
    Update update;
    Changed();
    counts_ = counts;
    puzzle_.ResetBoard(counts);
    update.wholeBoard = true; // the new width, with every cell
    puzzle_.ForgetMoves();
    const Cell last = static_cast<Cell>(counts.cells());
    if (cursorCell_ > last) {
        cursorCell_ = last;
        update.cursorMoved = true;
    }
    return update;
}

Update Game::Clear()
{
    Update update;
    Changed();
    {
        RecordRedraws record(puzzle_, update);
        if (mode_ == Mode::Replay) {
            puzzle_.StartReplay(counts_); // the history stays, to be played again
        } else {
            puzzle_.ResetBoard(counts_);
            puzzle_.ClearMoves();
        }
    }
    Say(update, std::string());
    return update;
}

Update Game::Action()
{
    switch (mode_) {
    case Mode::Try: return TakeBack();
    case Mode::Analyse: return Analyse();
    case Mode::Replay: return Step();
    }
    return {};
}

Update Game::TakeBack()
{
    Update update;
    const std::optional<Move> undone =
        puzzle_.replayPending ? puzzle_.UndoReplayedMove() : puzzle_.UndoLastMove();
    if (!undone)
        return update; // nothing on the board to take back; the message stays
    Changed();
    update.cells = {undone->from, undone->to};
    const int left = puzzle_.MovesOnBoard();
    Say(update, left > 0 ? message::Jump(left, language_) : std::string(Tr(language_, message::kStartReached)));
    return update;
}

Update Game::Analyse()
{
    Update update;
    puzzle_.KeepReplayedMoves();
    const bool solved = puzzle_.Solve(counts_);
    // The search moves frogs without drawing them; show where they are now.
    for (int a = 1; a <= CellsInRow(counts_); ++a)
        update.cells.push_back(static_cast<Cell>(a));
    Say(update, solved ? message::Solution(puzzle_.moveCount, language_) : std::string(Tr(language_, message::kNoSolution)));
    return update;
}

Update Game::Step()
{
    Update update;
    if (puzzle_.replayStep > puzzle_.moveCount) {
        Say(update, std::string(Tr(language_, message::kLastJumpReached)));
        return update;
    }
    Say(update, message::Jump(puzzle_.replayStep, language_));
    RecordRedraws record(puzzle_, update);
    puzzle_.ReplayNextMove();
    return update;
}

void Game::RedrawRow(Update& update) const
{
    update.cells.clear();
    for (int a = 1; a <= CellsInRow(counts_); ++a)
        update.cells.push_back(static_cast<Cell>(a));
    if (mode_ == Mode::Try && hoverCell_ != 0 && canMove(hoverCell_))
        update.highlight = hoverCell_;
}

bool Game::switchedOn(Command command) const
{
    switch (command) {
    case Command::ToggleValues: return valuesShown_;
    case Command::ToggleRecord: return recordShown_;
    case Command::ToggleUnequal: return unequal_;
    default: return false;
    }
}

Update Game::ToggleValues()
{
    valuesShown_ = !valuesShown_;
    Update update;
    Changed();
    RedrawRow(update);
    return update;
}

Update Game::ToggleRecord()
{
    recordShown_ = !recordShown_;
    Update update;
    Changed();
    return update;
}

Update Game::Tip()
{
    const std::optional<Move> next = NextMoveToSolution(puzzle_, counts_);
    Update update = next ? MoveCursor(next->from - cursorCell_) : Update{};
    // In the try mode the board takes the keys: Space or Enter plays the tip.
    update.focusBoard = next && mode_ == Mode::Try;
    Changed();
    Say(update, next       ? message::Tip(next->from, language_)
                : atGoal() ? std::string(Tr(language_, message::kSolved))
                           : std::string(Tr(language_, message::kNoSolution)));
    return update;
}

Update Game::MoveCursor(int step)
{
    const int last = CellsInRow(counts_);
    const Cell next = static_cast<Cell>(std::clamp(cursorCell_ + step, 1, last));
    Update update = PointerMove(CellCentreX(next), kCellCentreY, false);
    update.cursorMoved = true;
    cursorCell_ = next;
    return update;
}

} // namespace frogs
