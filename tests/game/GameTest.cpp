// The game layer: the table of played games, and what each routine tells a
// front end to draw and say.
#include "Game.h"
#include "Scenarios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace frogs {

// Sets up what play cannot reach.
struct GameTestAccess {
    static Puzzle& puzzle(Game& game) { return game.puzzle_; }
};

namespace {

using scenario::Player;

// The same walk through the table as a window's, without one.
void Perform(Game& game, Player& player, const scenario::Action& action)
{
    const std::string& verb = action.verb;
    const Cell cell = static_cast<Cell>(action.cell);
    if (verb == "hover" || verb == "hover-held") {
        game.PointerMove(CellCentreX(cell), kCellCentreY, verb == "hover-held");
    } else if (verb == "press" || verb == "hold") {
        game.PointerDown();
    } else if (verb == "release" || verb == "click-form") {
        // nothing for the game
    } else if (const auto button = scenario::kControlVerbs.find(verb); button != scenario::kControlVerbs.end()) {
        game.Perform(button->second.command);
        scenario::Click(player, button->second);
    } else if (const auto key = scenario::kBoardVerbs.find(verb); key != scenario::kBoardVerbs.end()) {
        player.focus = Focus::Board;
        game.Perform(key->second.command);
    } else if (verb == "hold-up" || verb == "hold-down") {
        for (int limit = 0; game.frogsPerKind() != action.cell; ++limit) {
            ASSERT_LT(limit, kMaxFrogsPerKind) << verb << " never reaches " << action.cell;
            game.Perform(verb == "hold-up" ? Command::MoreFrogs : Command::FewerFrogs);
        }
    } else if (verb == "key") {
        if (const std::optional<KeyPress> press = scenario::ToKeyPress(scenario::ParseChord(action.keys)))
            scenario::PressKey(game, player, *press); // nothing for a key not the game's
    } else {
        FAIL() << "unknown action " << verb;
    }
}

TEST(Game, PlaysEveryScenarioInEveryLanguage)
{
    for (const Language language : Languages()) {
        const std::vector<scenario::Scenario> scenarios = scenario::InLanguage(scenario::Load(PLOMP_SCENARIOS), language);
        ASSERT_FALSE(scenarios.empty());
        for (const scenario::Scenario& s : scenarios) {
            SCOPED_TRACE(std::string(CodeOf(language)) + ": " + s.name);
            Game game(language);
            Player player;
            for (const scenario::Action& action : s.actions)
                Perform(game, player, action);
            EXPECT_EQ(game.rowText(), s.row);
            EXPECT_EQ(game.message(), s.message);
            if (!s.record.empty()) {
                EXPECT_TRUE(game.recordLineShown());
                EXPECT_EQ(game.recordLine().text, s.record);
            }
        }
    }
}

TEST(Game, TheTableReadsInEnglishThroughTheCatalogue)
{
    const struct {
        const char *dutch, *english;
    } cases[] = {
        {"sprong 15", "move 15"},
        {"oplossing in 15 zetten", "solution in 15 moves"},
        {"oplossing in 1 zetten", "solution in 1 move"},
        {"opgelost in 3 zetten, het minste", "solved in 3 moves, the fewest"},
        {"tip: cel 3", "hint: cell 3"},
        {"geen oplossing", "no solution"},
        {"", ""},
        {"verloop: X schuif. 1 schuif en 0 sprongen, 1 zet (het minste is 15)", "verloop: X schuif. 1 schuif en 0 sprongen, 1 zet (het minste is 15)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scenario::ThroughCatalogue(LanguageOfCode("en"), c.dutch), c.english) << c.dutch;
}

TEST(Game, StartsInTheTryModeWithThreeFrogs)
{
    const Game game;
    EXPECT_EQ(game.rowText(), "XXX_YYY");
    EXPECT_EQ(game.mode(), Mode::Try);
    EXPECT_EQ(game.caption(), "terug");
    EXPECT_EQ(game.message(), "");
    EXPECT_EQ(game.hoverCell(), 0);
    EXPECT_EQ(game.cursorCell(), 0);
    EXPECT_EQ(game.puzzle().replayStep, 0);
}

TEST(Game, PointerMovesFrameOnlyAFrogThatCanMove)
{
    Game game;
    Update onThree = game.PointerMove(CellCentreX(3), kCellCentreY, false);
    EXPECT_EQ(onThree.highlight, 3);
    EXPECT_TRUE(onThree.cells.empty());

    // To cell 1, whose frog cannot move: cell 3 loses its frame, 1 gets none.
    Update onOne = game.PointerMove(CellCentreX(1), kCellCentreY, false);
    EXPECT_EQ(onOne.cells, (std::vector<Cell>{3}));
    EXPECT_EQ(onOne.highlight, 0);
    EXPECT_EQ(game.hoverCell(), 1);

    // Within the same cell, held, or between cells' areas.
    EXPECT_TRUE(game.PointerMove(CellCentreX(1) + 2, 20, false).empty());
    EXPECT_TRUE(game.PointerMove(CellCentreX(5), kCellCentreY, true).empty());
    EXPECT_EQ(game.hoverCell(), 1);
    const Update between = game.PointerMove(20, kCellCentreY, false);
    EXPECT_EQ(between.cells, (std::vector<Cell>{1}));
    EXPECT_EQ(game.hoverCell(), 0);
}

TEST(Game, EachActionNamesTheCellsToDrawInOrder)
{
    Game game;
    game.PointerMove(CellCentreX(5), kCellCentreY, false);
    const Update move = game.PointerDown();
    EXPECT_EQ(move.cells, (std::vector<Cell>{4, 5})) << "destination first";
    EXPECT_EQ(move.message, "sprong 1");
    EXPECT_EQ(game.hoverCell(), 0);

    const Update back = game.Action();
    EXPECT_EQ(back.cells, (std::vector<Cell>{5, 4})) << "the cell left first";
    EXPECT_EQ(back.message, "beginstand bereikt");

    EXPECT_TRUE(game.Action().empty()) << "nothing to take back: nothing to show, the message stays";

    const Update replay = game.ChooseMode(Mode::Replay);
    EXPECT_EQ(replay.cells, (std::vector<Cell>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(game.caption(), "step");
    EXPECT_EQ(game.mode(), Mode::Replay);
    EXPECT_FALSE(replay.message) << "a mode button leaves the message";

    const Update analyse = game.ChooseMode(Mode::Analyse);
    EXPECT_TRUE(analyse.cells.empty());
    EXPECT_EQ(game.caption(), "go");
    const Update solved = game.Action();
    EXPECT_EQ(solved.cells.size(), 7u) << "the search's result is shown at once";
}

TEST(Game, TheSameMessageAgainIsAMessageAgain)
{
    Game game;
    game.ChooseMode(Mode::Replay);
    EXPECT_EQ(game.Action().message, "laatste sprong bereikt");
    EXPECT_EQ(game.Action().message, "laatste sprong bereikt");
}

TEST(Game, ANewFrogCountRedrawsTheWholeBoard)
{
    struct Row {
        const char* name;
        int to;
        bool changes;
    };
    const Row rows[] = {{"up", 4, true}, {"down", 2, true}, {"to 10", 10, true}, {"same", 3, false},
                        {"above 10 is 10", 11, true}, {"below 1 is 1", 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Game game;
        game.PointerMove(CellCentreX(3), kCellCentreY, false);
        game.PointerDown();
        const Update update = game.SetFrogs(row.to);
        EXPECT_EQ(update.wholeBoard, row.changes);
        EXPECT_EQ(game.frogsPerKind(), std::clamp(row.to, 1, 10));
        EXPECT_FALSE(update.message);
        EXPECT_EQ(game.puzzle().moveCount, row.changes ? 0 : 1);
        EXPECT_EQ(game.message(), "sprong 1");
    }
}

TEST(Game, TheCursorStaysInsideASmallerRow)
{
    Game game;
    for (int i = 0; i < 7; ++i)
        game.CursorRight();
    EXPECT_EQ(game.cursorCell(), 7);
    const Update update = game.SetFrogs(1);
    EXPECT_TRUE(update.cursorMoved);
    EXPECT_EQ(game.cursorCell(), 3);
    EXPECT_EQ(game.hoverCell(), 7) << "the hover is the pointer's, and stays";

    // The hovered cell beyond the row is not drawn when the hover moves on.
    const Update moved = game.CursorLeft();
    EXPECT_TRUE(moved.cells.empty());
    EXPECT_EQ(game.hoverCell(), 2);
}

// A game of those counts, unequal ones set as a player sets them: the
// switch on, then the Y-frogs' number.
Game GameOf(Counts counts)
{
    Game game;
    game.SetFrogs(counts.x);
    if (!counts.equal()) {
        game.ToggleUnequal();
        game.SetYFrogs(counts.y);
    }
    return game;
}

// Every history the game can play from the start with those counts, as
// the cells tapped in turn, a move a tap, each played on a game of its own:
// visit(game, taps) says whether to go on to the moves after it.
template <class Visit> void ForEveryHistory(Counts counts, Visit visit)
{
    std::vector<std::vector<Cell>> todo = {{}};
    while (!todo.empty()) {
        const std::vector<Cell> taps = todo.back();
        todo.pop_back();
        Game game = GameOf(counts);
        for (const Cell a : taps)
            game.Tap(CellCentreX(a), kCellCentreY);
        if (!visit(std::as_const(game), taps))
            continue;
        for (Cell a = 1; a <= CellsInRow(counts); ++a)
            if (game.canMove(a)) {
                std::vector<Cell> next = taps;
                next.push_back(a);
                todo.push_back(next);
            }
    }
}

// The words of every cell's report in every position the game can reach
// for N up to 4, against the rule of moves written here: an X moves right,
// a Y left, to the empty cell beside it (a slide) or over one frog to the
// empty cell after that (a jump).
TEST(Game, EveryCellReportSaysTheMoveItsFrogHas)
{
    for (int n = 1; n <= 4; ++n) {
        const int cells = 2 * n + 1;
        const auto word = [&](const std::string& row, int i) -> std::string { // i from 0
            if (row[i] == '_')
                return "leeg";
            const int step = row[i] == 'X' ? 1 : -1;
            const auto empty = [&](int j) { return j >= 0 && j < cells && row[j] == '_'; };
            std::string said(1, row[i]);
            if (empty(i + step))
                return said.append(", kan schuiven");
            if (empty(i + 2 * step) && row[i + step] != '_')
                return said.append(", kan springen");
            return said.append(", kan niet verder");
        };
        // Every reachable row, each once.
        std::set<std::string> seen;
        ForEveryHistory(n, [&](const Game& game, const std::vector<Cell>&) {
            const std::string row = game.rowText();
            if (!seen.insert(row).second)
                return false;
            for (Cell a = 1; a <= cells; ++a)
                EXPECT_EQ(game.cellReport(a), "cel " + std::to_string(a) + ": " + word(row, a - 1)) << row;
            return true;
        });
        EXPECT_GT(seen.size(), std::size_t(n)) << "N = " << n;
    }
}

TEST(Game, TheValuesAreSaidInTheCellReportsWhileShown)
{
    Game game;
    game.SetFrogs(2);
    EXPECT_EQ(game.cellReport(2), "cel 2: X, kan schuiven");
    game.ToggleValues();
    EXPECT_EQ(game.cellReport(1), "cel 1: X, kan springen, doodlopend");
    EXPECT_EQ(game.cellReport(2), "cel 2: X, kan schuiven, naar een oplossing");
    EXPECT_EQ(game.cellReport(3), "cel 3: leeg");
    game.PointerMove(CellCentreX(2), kCellCentreY, false);
    game.PointerDown(); // X_XYY: only Y on 4 leads on now
    EXPECT_EQ(game.cellReport(1), "cel 1: X, kan schuiven, doodlopend");
    EXPECT_EQ(game.cellReport(4), "cel 4: Y, kan springen, naar een oplossing");
    EXPECT_EQ(game.cellReport(3), "cel 3: X, kan niet verder");
    game.ToggleValues();
    EXPECT_EQ(game.cellReport(4), "cel 4: Y, kan springen");
}

TEST(Game, ATipNamesTheNextMoveAndPutsTheCursorOnIt)
{
    Game game;
    game.PointerMove(CellCentreX(3), kCellCentreY, false);
    game.PointerDown(); // XX_XYYY
    const Update tip = game.Tip();
    EXPECT_EQ(tip.message, "tip: cel 5");
    EXPECT_EQ(game.cursorCell(), 5);
    EXPECT_TRUE(tip.cursorMoved);
    EXPECT_EQ(tip.highlight, 5) << "its frame shows, as the cursor would give it";
    EXPECT_EQ(game.puzzle().moveCount, 1) << "the tip plays nothing";
    EXPECT_EQ(game.rowText(), "XX_XYYY");
    game.PointerDown();
    EXPECT_EQ(game.rowText(), "XXYX_YY") << "a press plays the tip";
    EXPECT_EQ(game.message(), "sprong 2");

    // In the analyse mode the cursor goes there without a frame, and "go"
    // still searches from the board.
    game.ChooseMode(Mode::Analyse);
    const Update elsewhere = game.Tip();
    EXPECT_EQ(elsewhere.message, "tip: cel 6");
    EXPECT_EQ(elsewhere.highlight, 0);
    EXPECT_EQ(game.mode(), Mode::Analyse);
    EXPECT_EQ(game.caption(), "go");
}

// What the cursor's report says can move, Space moves: a tap elsewhere since
// (which leaves nothing hovered) does not take the cursor's frog away.
TEST(Game, TheCursorPlaysItsFrogAfterATapElsewhere)
{
    Game game;
    game.Tip(); // the cursor on cell 3
    game.Tap(CellCentreX(5), kCellCentreY);
    ASSERT_EQ(game.rowText(), "XXXY_YY");
    EXPECT_EQ(game.cursorReport(), "cel 3: X, kan springen");
    game.CursorActivate();
    EXPECT_EQ(game.rowText(), "XX_YXYY");
    EXPECT_EQ(game.message(), "sprong 2");
}

TEST(Game, ATipFromADeadEndSaysThereIsNoSolution)
{
    Game game;
    for (const Cell a : {3, 2}) { // XX_XYYY, then X_XXYYY: one move left, into a dead end
        game.PointerMove(CellCentreX(a), kCellCentreY, false);
        game.PointerDown();
    }
    const Update tip = game.Tip();
    EXPECT_EQ(tip.message, "geen oplossing");
    EXPECT_FALSE(tip.cursorMoved);
    EXPECT_EQ(game.cursorCell(), 0);
    EXPECT_EQ(game.puzzle().moveCount, 2);
}

TEST(Game, TheRecordCountsTheSlidesAndJumpsOnTheBoard)
{
    Game game;
    EXPECT_EQ(game.record(), "verloop: nog geen zetten (het minste is 15)");
    game.ChooseMode(Mode::Analyse);
    game.Action();
    // The frogs' runs: one, two, three, three, three, two, one.
    EXPECT_EQ(game.record(), "verloop: Y schuif; X sprong, schuif; Y 2 sprongen, schuif; X 3 sprongen; "
                             "Y schuif, 2 sprongen; X schuif, sprong; Y schuif. 6 schuiven en 9 sprongen; "
                             "opgelost in 15 zetten, het minste");
    // A pending replay: only the moves it has played are on the board.
    game.ChooseMode(Mode::Replay);
    game.Action();
    EXPECT_EQ(game.record(), "verloop: Y schuif. 1 schuif en 0 sprongen, 1 zet (het minste is 15)");
    game.Action();
    EXPECT_EQ(game.record(), "verloop: Y schuif; X sprong. 1 schuif en 1 sprong, 2 zetten (het minste is 15)");
    game.SetFrogs(1);
    EXPECT_EQ(game.record(), "verloop: nog geen zetten (het minste is 3)");
}

TEST(Game, TheRecordSaysFromWhichMoveNoSolutionWasLeft)
{
    Game game;
    for (const Cell a : {3, 2, 4}) { // XX_XYYY, X_XXYYY (no solution from here), X_XXYYY stays
        game.PointerMove(CellCentreX(a), kCellCentreY, false);
        game.PointerDown();
    }
    const RecordText record = game.recordText();
    EXPECT_EQ(record.text, "verloop: X schuif; vanaf zet 2 geen oplossing meer: X schuif. 2 schuiven en 0 sprongen, "
                           "2 zetten (het minste is 15)");
    EXPECT_EQ(record.text.substr(record.deadFrom, record.deadTo - record.deadFrom),
              "vanaf zet 2 geen oplossing meer: X schuif");
    game.Undo();
    EXPECT_EQ(game.firstDeadMove(), 0);
    EXPECT_EQ(game.recordText().deadFrom, game.recordText().deadTo);
}

// Every history the game can play for N = 1 to 4, against a search written
// here: the record names each move's frog and kind of move, in order, and
// the first move after which no solution was left.
TEST(Game, EveryRecordNamesItsMovesAndTheMoveWhereTheGameWasLost)
{
    const auto solvable = [](std::string row, Counts n, auto& self) -> bool {
        if (row == std::string(n.y, 'Y') + "_" + std::string(n.x, 'X'))
            return true;
        const int empty = int(row.find('_'));
        for (const int from : {empty - 2, empty - 1, empty + 1, empty + 2}) {
            if (from < 0 || from >= int(row.size()))
                continue;
            const bool forward = (row[from] == 'X' && from < empty) || (row[from] == 'Y' && from > empty);
            const bool over = std::abs(from - empty) == 2 ? row[(from + empty) / 2] != '_' : true;
            if (!forward || !over)
                continue;
            std::string next = row;
            std::swap(next[from], next[empty]);
            if (self(next, n, self))
                return true;
        }
        return false;
    };
    // The record's runs written out a move at a time: "X schuif; Y 2 sprongen" is "Xs Yj Yj".
    const auto movesOf = [](const std::string& record) {
        std::string runs = record.substr(std::string("verloop: ").size());
        runs = runs.substr(0, runs.find(". "));
        if (const std::size_t lost = runs.find("vanaf zet "); lost != std::string::npos)
            runs.erase(lost, runs.find(": ", lost) + 2 - lost);
        std::string moves;
        std::istringstream words(runs);
        std::string word;
        char frog = '?';
        int count = 1;
        while (words >> word) {
            if (word == "X" || word == "Y")
                frog = word[0];
            else if (std::isdigit(static_cast<unsigned char>(word[0])))
                count = std::stoi(word);
            else if (word.starts_with("schui") || word.starts_with("sprong")) {
                for (; count > 0; --count)
                    moves += std::string(1, frog) + (word.starts_with("schui") ? "s " : "j ");
                count = 1;
            }
        }
        return moves;
    };
    int histories = 0;
    // N of each kind, and unequal counts.
    std::vector<Counts> counts;
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y)
            counts.push_back({x, y});
    for (const Counts n : counts) {
        SCOPED_TRACE(std::to_string(n.x) + " X-frogs, " + std::to_string(n.y) + " Y-frogs");
        ForEveryHistory(n, [&](const Game&, const std::vector<Cell>& taps) {
            // Played again a move at a time, asked after each.
            Game game = GameOf(n);
            std::string played;
            int dead = 0;
            for (std::size_t k = 0; k < taps.size(); ++k) {
                const Cell to = game.puzzle().TargetCell(n, taps[k]);
                played += std::string(1, game.rowText()[taps[k] - 1]) + (std::abs(to - taps[k]) == 2 ? "j " : "s ");
                game.Tap(CellCentreX(taps[k]), kCellCentreY);
                if (dead == 0 && !solvable(game.rowText(), n, solvable))
                    dead = int(k) + 1;
                EXPECT_EQ(game.firstDeadMove(), dead) << "after move " << k + 1 << " of " << game.record();
            }
            ++histories;
            const RecordText record = game.recordText();
            if (!taps.empty()) {
                EXPECT_EQ(movesOf(record.text), played) << record.text;
            }
            EXPECT_EQ(game.firstDeadMove(), dead) << record.text;
            if (dead != 0) {
                std::ostringstream lost;
                lost << "vanaf zet " << dead << " geen oplossing meer: ";
                EXPECT_TRUE(record.text.substr(record.deadFrom).starts_with(lost.str())) << record.text;
            }
            // A move taken back, and another played in its place, each asked
            // after what was known of the history before.
            if (!taps.empty()) {
                const int before = dead == int(taps.size()) ? 0 : dead;
                Game back = game;
                back.Undo();
                EXPECT_EQ(back.firstDeadMove(), before) << back.record();
                for (Cell a = 1; a <= n.cells(); ++a) {
                    Game other = game;
                    other.Undo();
                    if (a == taps.back() || !other.canMove(a))
                        continue;
                    other.Tap(CellCentreX(a), kCellCentreY);
                    const int lost = before != 0 ? before : solvable(other.rowText(), n, solvable) ? 0 : int(taps.size());
                    EXPECT_EQ(other.firstDeadMove(), lost) << other.record();
                }
            }
            return true;
        });
    }
    EXPECT_GT(histories, 100);
}

// The switch for unequal counts: on, a second number starting at N; each
// number changes the row as N does; off, N of each kind again, the first
// number's.
TEST(Game, UnequalCountsComeAndGoWithTheirSwitch)
{
    Game game;
    EXPECT_FALSE(game.unequal());
    EXPECT_TRUE(game.SetYFrogs(5).empty()) << "no second number while the counts are equal";
    EXPECT_EQ(game.counts(), Counts(3));
    game.Tap(CellCentreX(3), kCellCentreY);

    const Update on = game.ToggleUnequal();
    EXPECT_TRUE(game.unequal());
    EXPECT_TRUE(game.switchedOn(Command::ToggleUnequal));
    EXPECT_EQ(game.counts(), Counts(3, 3));
    EXPECT_FALSE(on.wholeBoard) << "the row stays as it is";
    EXPECT_EQ(game.rowText(), "XX_XYYY");

    const Update more = game.Perform(Command::MoreYFrogs);
    EXPECT_TRUE(more.wholeBoard);
    EXPECT_EQ(game.counts(), Counts(3, 4));
    EXPECT_EQ(game.rowText(), "XXX_YYYY");
    EXPECT_EQ(game.puzzle().moveCount, 0);
    game.Perform(Command::FewerFrogs);
    EXPECT_EQ(game.counts(), Counts(2, 4));
    EXPECT_EQ(game.rowText(), "XX_YYYY");
    EXPECT_EQ(game.spokenRow(), "X X leeg Y Y Y Y");
    EXPECT_FALSE(game.SetYFrogs(11).empty());
    EXPECT_EQ(game.counts(), Counts(2, 10)) << "held to 1..10";

    // The cursor at the end of a long row, then the row made shorter.
    for (int i = 0; i < 20; ++i)
        game.CursorRight();
    EXPECT_EQ(game.cursorCell(), 13);
    const Update fewer = game.SetYFrogs(1);
    EXPECT_TRUE(fewer.cursorMoved);
    EXPECT_EQ(game.cursorCell(), 4);

    const Update off = game.ToggleUnequal();
    EXPECT_FALSE(game.unequal());
    EXPECT_EQ(game.counts(), Counts(2));
    EXPECT_TRUE(off.wholeBoard);
    EXPECT_EQ(game.rowText(), "XX_YY");
    // Off with the counts equal, the row stays.
    game.Tap(CellCentreX(2), kCellCentreY);
    game.ToggleUnequal();
    EXPECT_TRUE(game.ToggleUnequal().empty());
    EXPECT_EQ(game.rowText(), "X_XYY");
}

// What a learner does with 2 X-frogs and 3 Y-frogs: solve it by the tips,
// with the values on, "go" finds it too and the replay plays it, and the
// record counts 5 slides and 6 jumps, the least.
TEST(Game, TwoXFrogsAndThreeYFrogsSolvedByHandByGoAndReplayed)
{
    Game game = GameOf({2, 3});
    ASSERT_EQ(game.rowText(), "XX_YYY");
    game.ToggleValues();
    game.ToggleRecord();
    EXPECT_EQ(game.record(), "verloop: nog geen zetten (het minste is 11)");
    for (int k = 1; !game.atGoal(); ++k) {
        ASSERT_LE(k, 11) << game.record();
        game.Tip();
        const Cell tip = game.cursorCell();
        EXPECT_EQ(game.moveValue(tip), MoveValue::ToSolution) << game.rowText();
        EXPECT_EQ(game.message(), message::Tip(tip));
        game.CursorActivate();
        EXPECT_EQ(game.message(), message::Jump(k));
    }
    EXPECT_EQ(game.rowText(), "YYY_XX");
    const std::string record = game.record();
    EXPECT_TRUE(record.ends_with(". 5 schuiven en 6 sprongen; opgelost in 11 zetten, het minste")) << record;
    EXPECT_EQ(game.firstDeadMove(), 0);
    game.Tip();
    EXPECT_EQ(game.message(), "opgelost");

    game.Clear();
    game.ChooseMode(Mode::Analyse);
    game.Action();
    EXPECT_EQ(game.message(), "oplossing in 11 zetten");
    EXPECT_EQ(game.rowText(), "YYY_XX");
    game.ChooseMode(Mode::Replay);
    EXPECT_EQ(game.rowText(), "XX_YYY");
    for (int k = 1; k <= 11; ++k) {
        game.Action();
        EXPECT_EQ(game.message(), message::Jump(k));
    }
    EXPECT_EQ(game.rowText(), "YYY_XX");
    game.Action();
    EXPECT_EQ(game.message(), "laatste sprong bereikt");
    EXPECT_TRUE(game.record().ends_with("; opgelost in 11 zetten, het minste")) << game.record();
}

// The least count the record names, x*y + x + y, and the goal's line for
// a solution in that many moves, over every pair of counts.
TEST(Game, TheRecordNamesTheLeastCountOfEveryPair)
{
    for (int x = 1; x <= kMaxFrogsPerKind; ++x)
        for (int y = 1; y <= kMaxFrogsPerKind; ++y) {
            Game game = GameOf({x, y});
            game.ToggleRecord();
            EXPECT_EQ(game.record(), "verloop: nog geen zetten (het minste is " + std::to_string(x * y + x + y) + ")");
            game.ChooseMode(Mode::Analyse);
            game.Action();
            ASSERT_TRUE(game.atGoal()) << x << " and " << y;
            const std::string jumps = std::to_string(x * y) + (x * y == 1 ? " sprong" : " sprongen");
            EXPECT_TRUE(game.record().ends_with(". " + std::to_string(x + y) + " schuiven en " + jumps + "; opgelost in " +
                                                std::to_string(x * y + x + y) + " zetten, het minste"))
                << game.record();
        }
}

TEST(Game, AFullHistoryRefusesAMove)
{
    // Only reachable by setting the puzzle up directly: a history that leads
    // from the start position never fills up while a frog can move.
    Game game;
    Puzzle& puzzle = GameTestAccess::puzzle(game);
    for (int i = 0; i < kMaxMoves; ++i)
        puzzle.AddMove(3, 4);
    game.PointerMove(CellCentreX(3), kCellCentreY, false);
    EXPECT_TRUE(game.PointerDown().empty());
    EXPECT_EQ(game.rowText(), "XXX_YYY");
    EXPECT_EQ(game.message(), "");
}

TEST(Game, CellAtAnswersOnlyInsideSensitiveAreas)
{
    struct Row {
        int x, y, cell;
    };
    const Row rows[] = {{44, 10, 3}, {43, 10, 0}, {57, 10, 3}, {58, 10, 0}, {50, 3, 0},  {50, 4, 3},
                        {50, 27, 3}, {50, 28, 0}, {-5, 10, 0}, {-16, 10, 0}, {4, 4, 1}, {417, 27, 21}};
    for (const Row& row : rows)
        EXPECT_EQ(Game::CellAt(row.x, row.y), row.cell) << row.x << "," << row.y;
}

TEST(Game, ATapPlaysTheWholeCellItLandsIn)
{
    // x, y on the surface of the start position (7 cells, 140 x 30), and the
    // cell a tap there plays; the mouse hovers nothing at any of them.
    struct Row {
        const char* name;
        int x, y;
        Cell cell;
    };
    const Row rows[] = {
        {"the left column of the cell", 40, 15, 3},
        {"just before the next cell", 59, 15, 3},
        {"the top row of the cell", 50, 0, 3},
        {"the bottom row of the cell", 50, 29, 3},
        {"the first column of the row", 0, 15, 1},
        {"the last pixel of the row", 139, 29, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(Game::CellAt(row.x, row.y), 0) << "the mouse's area would play it too";
        Game game;
        game.Tap(row.x, row.y);
        // The frog on 3 moves; the ones on 1 and 7 cannot, and stay hovered.
        EXPECT_EQ(game.rowText(), row.cell == 3 ? "XX_XYYY" : "XXX_YYY");
        EXPECT_EQ(game.hoverCell(), row.cell == 3 ? 0 : row.cell);
    }
    // Off the surface a tap plays nothing, and leaves nothing hovered.
    for (const auto& [x, y] : {std::pair{-1, 15}, {140, 15}, {50, -1}, {50, 30}}) {
        Game game;
        game.Tap(CellCentreX(3), kCellCentreY);
        const Update off = game.Tap(x, y);
        EXPECT_FALSE(off.message) << x << "," << y;
        EXPECT_EQ(game.rowText(), "XX_XYYY");
        EXPECT_EQ(game.hoverCell(), 0);
    }
    // Outside the try mode a tap does nothing at all.
    Game replaying;
    replaying.ChooseMode(Mode::Replay);
    EXPECT_TRUE(replaying.Tap(CellCentreX(3), kCellCentreY).empty());
}

// Both ways up, a finger's form places every control of the table and the
// buttons under the form once each, inside the form; whatever a finger
// presses (the number's arrows, every button and the board's band) at
// least a thumb wide and high, and no two of them nearer than the gap.
TEST(FingerForm, EveryControlIsPlacedInsideTheFormThumbSizedAndApart)
{
    EXPECT_ANY_THROW(FingerFormOf(Arrangement::Window)) << "the window is no finger's form";
    for (const Arrangement arrangement : {Arrangement::Upright, Arrangement::Side}) {
        SCOPED_TRACE(std::string(NameOf(arrangement)));
        const FingerForm& form = FingerFormOf(arrangement);
        std::vector<std::string_view> names = {layout::kHelpName, layout::kNewReleaseName, layout::kUnequalSwitch.name};
        for (const layout::TeachingControl& t : layout::kTeaching)
            names.push_back(t.name);
        for (const Control& control : layout::kControls)
            if (control.kind != ControlKind::PaintBox)
                names.push_back(control.name);
        for (const Control& control : layout::kYNumber)
            names.push_back(control.name);
        std::vector<std::string_view> placed;
        for (const Placement& p : form.placements)
            placed.push_back(p.name);
        std::sort(names.begin(), names.end());
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, names) << "every control placed once, and nothing else";

        // What a finger presses, the line of a new release too: it has a
        // place of its own.
        std::vector<std::pair<std::string_view, Bounds>> targets = {{"upArrow", form.upArrow},
                                                                    {"downArrow", form.downArrow},
                                                                    {"yUpArrow", form.yUpArrow},
                                                                    {"yDownArrow", form.yDownArrow},
                                                                    {"board", form.boardBand}};
        const std::vector<std::string_view> untouched = {"Label1", "StaticText1", "msgLabel", "kikkersUpDown", "StaticText2", "yUpDown"};
        for (const Placement& p : form.placements)
            if (std::find(untouched.begin(), untouched.end(), p.name) == untouched.end())
                targets.emplace_back(p.name, p.bounds);
        const auto inside = [](Bounds inner, Bounds outer) {
            return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
                   inner.top + inner.height <= outer.top + outer.height;
        };
        const Bounds whole{0, 0, form.clientWidth, form.clientHeight};
        const Bounds number = form.Placed("kikkersUpDown");
        EXPECT_TRUE(inside(form.upArrow, number) && inside(form.downArrow, number)) << "the arrows in the number's rectangle";
        const Bounds yNumber = form.Placed("yUpDown");
        EXPECT_TRUE(inside(form.yUpArrow, yNumber) && inside(form.yDownArrow, yNumber)) << "the Y-frogs' arrows in theirs";
        // The line of a new release stands over the message line, which is
        // no target, and over nothing else.
        EXPECT_EQ(form.Placed(layout::kNewReleaseName), form.Placed("msgLabel"));
        EXPECT_TRUE(inside(form.recordRoom, whole)) << "the record's room";
        for (const Placement& p : form.placements)
            EXPECT_TRUE(inside(p.bounds, whole)) << p.name << " outside the form";
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto& [name, b] = targets[i];
            EXPECT_TRUE(b.width >= kThumb && b.height >= kThumb) << name << ": " << b.width << " x " << b.height;
            EXPECT_TRUE(inside(b, whole)) << name << " outside the form";
            for (std::size_t j = 0; j < i; ++j) {
                const Bounds& o = targets[j].second;
                const bool apart = b.left >= o.left + o.width + kGap || o.left >= b.left + b.width + kGap ||
                                   b.top >= o.top + o.height + kGap || o.top >= b.top + b.height + kGap;
                EXPECT_TRUE(apart) << name << " within " << kGap << " pixels of " << targets[j].first;
            }
            // The record's room is nobody's target: the buttons keep out of it.
            const Bounds& r = form.recordRoom;
            EXPECT_TRUE(b.left >= r.left + r.width || r.left >= b.left + b.width || b.top >= r.top + r.height ||
                        r.top >= b.top + b.height)
                << name << " in the record's room";
        }
        // Nor is any other control in it, the labels too.
        for (const Placement& p : form.placements) {
            const Bounds& r = form.recordRoom;
            EXPECT_TRUE(p.bounds.left >= r.left + r.width || r.left >= p.bounds.left + p.bounds.width ||
                        p.bounds.top >= r.top + r.height || r.top >= p.bounds.top + p.bounds.height)
                << p.name << " in the record's room";
        }
    }
}

// The keyboard cursor's bar under the largest board its band holds for
// each length of row (as high as the band allows, centred in it or at its top where
// what is under it follows it), on any cell, stays kGap from every control
// of the form; and what follows the board keeps out of the band and inside
// the form, the record's room growing down to the form's foot.
TEST(FingerForm, TheCursorsBarTouchesNoControl)
{
    for (const Arrangement arrangement : {Arrangement::Upright, Arrangement::Side}) {
        SCOPED_TRACE(std::string(NameOf(arrangement)));
        const FingerForm& form = FingerFormOf(arrangement);
        const Bounds band = form.boardBand;
        const bool follows = form.followsBoardFrom != 0;
        // Every length of row, of equal counts and unequal.
        for (int cells = CellsInRow(kMinFrogsPerKind); cells <= CellsInRow(kMaxFrogsPerKind); ++cells) {
            const Counts counts{(cells - 1) / 2, cells - 1 - (cells - 1) / 2};
            const std::string frogs = std::to_string(cells) + " cells";
            const double scale = std::min(double(band.width) / BoardWidth(counts), double(band.height) / kBoardHeight);
            const double left = band.left + (band.width - BoardWidth(counts) * scale) / 2;
            const double top = follows ? band.top : band.top + (band.height - kBoardHeight * scale) / 2;
            const double shift = form.FollowingShift(kBoardHeight * scale);
            const auto placed = [&](Bounds b) {
                if (follows && b.top >= form.followsBoardFrom)
                    b.top -= int(shift); // whole pixels up, no more than the shift
                return b;
            };
            const Bounds room = placed(form.recordRoom);
            EXPECT_GE(room.top, band.top + kBoardHeight * scale) << frogs << ": the record's room under the board";
            for (Cell a = 1; a <= cells; ++a) {
                const Bounds bar = layout::CursorBar(a);
                const double barLeft = left + bar.left * scale, barTop = top + bar.top * scale;
                const double barRight = barLeft + bar.width * scale, barBottom = barTop + bar.height * scale;
                for (const Placement& p : form.placements) {
                    const Bounds b = placed(p.bounds);
                    const bool apart = barRight + kGap <= b.left || b.left + b.width + kGap <= barLeft ||
                                       barBottom + kGap <= b.top || b.top + b.height + kGap <= barTop;
                    EXPECT_TRUE(apart) << frogs << ", cell " << int(a) << ": the bar at " << barLeft << "," << barTop
                                       << " to " << barRight << "," << barBottom << " touches " << p.name;
                }
            }
        }
    }
}

} // namespace
} // namespace frogs
