// What every face shows of an update: the controls that change, what a
// screen reader is told, the focus marks and the number's held arrow.
#include "Face.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace frogs {

namespace {

using Kind = ControlChange::Kind;

} // namespace

// For readable failures.
void PrintTo(const ControlChange& change, std::ostream* out)
{
    *out << "{" << static_cast<int>(change.kind) << ", " << change.control << ", \"" << change.text << "\", "
         << change.value << "}";
}

namespace {

// Keeps the order and any duplicates, so comparing the result with a list of texts also fails when
// something is said twice or in the wrong order.
std::vector<std::string> Announced(const std::vector<ControlChange>& changes)
{
    std::vector<std::string> said;
    for (const ControlChange& change : changes)
        if (change.kind == Kind::Announce)
            said.push_back(change.text);
    return said;
}

// The changes of one kind, in order.
std::vector<ControlChange> OfKind(const std::vector<ControlChange>& changes, Kind kind)
{
    std::vector<ControlChange> found;
    // The list starts out empty, so the matches have to be appended; their order is that of the
    // changes, which the comparisons below rely on.
    std::copy_if(changes.begin(), changes.end(), std::back_inserter(found),
                 [kind](const ControlChange& c) { return c.kind == kind; });
    return found;
}

// What a face shows of the action: the form before it and after it, with
// the action's update.
template <class Action>
std::vector<ControlChange> Shown(Game& game, Action action, const Viewer& viewer = {})
{
    ShownForm form(game);
    const Update update = action();
    return form.Changes(game, update, viewer);
}

// The game after the steps, and what a face shows of the last one.
std::vector<ControlChange> Play(Game& game, std::initializer_list<Command> steps, const Viewer& viewer = {})
{
    std::vector<ControlChange> last;
    for (const Command command : steps)
        last = Shown(game, [&] { return game.Perform(command); }, viewer);
    return last;
}

TEST(Face, TellsTheScreenReaderEachThingOnceWhereTheFocusIs)
{
    using C = Command;
    const struct {
        const char* name;
        std::initializer_list<Command> steps;
        std::string_view focused;
        bool boardSpeaksCursor;
        std::vector<std::string> said;
    } cases[] = {
        {"a new message, focus anywhere", {C::CursorRight, C::CursorRight, C::CursorRight, C::CursorActivate},
         "clearBtn", false, {"sprong 1"}},
        {"an emptied line says nothing", {C::CursorRight, C::CursorRight, C::CursorRight, C::CursorActivate, C::Clear},
         "clearBtn", false, {}},
        {"a new caption under the focus", {C::ChooseAnalyse}, "goBtn", false, {"go"}},
        {"a new caption elsewhere is not said", {C::ChooseAnalyse}, "playBtn", false, {}},
        {"the same mode again under the focus says its caption again", {C::ChooseAnalyse, C::ChooseAnalyse}, "goBtn",
         false, {"go"}},
        {"the cursor, said by the face", {C::CursorRight}, "PaintBox1", false, {"cel 1: X, kan niet verder"}},
        {"the cursor, said by the board itself", {C::CursorRight}, "PaintBox1", true, {}},
        {"the cursor at the row's end, again", {C::CursorLeft, C::CursorLeft}, "PaintBox1", true,
         {"cel 1: X, kan niet verder"}},
        {"the cursor moved by a smaller row", {C::CursorRight, C::CursorRight, C::CursorRight, C::CursorRight,
                                                C::CursorRight, C::CursorRight, C::CursorRight, C::FewerFrogs},
         "kikkersUpDown", true, {"cel 5: Y, kan springen"}},
        {"a tip from the number: the tip, then the cell it takes the focus to", {C::Tip}, "kikkersUpDown", false,
         {"tip: cel 3", "cel 3: X, kan schuiven"}},
        {"a tip from the number, its cell said by the board as the focus comes to it", {C::Tip}, "kikkersUpDown",
         true, {"tip: cel 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Game game;
        EXPECT_EQ(Announced(Play(game, c.steps, {c.focused, c.boardSpeaksCursor})), c.said);
    }
}

TEST(Face, ANewFrogCountWidensTheBoardFirstAndShowsTheNumber)
{
    Game game;
    const std::vector<ControlChange> changes = Shown(game, [&] { return game.MoreFrogs(); });
    const std::vector<ControlChange> expected = {
        {Kind::Width, "PaintBox1", {}, 180},
        {Kind::Spoken, "PaintBox1", "X X X X leeg Y Y Y Y"},
        {Kind::Text, "StaticText1", "4"},
        {Kind::Value, "kikkersUpDown", "4", 4},
    };
    EXPECT_EQ(changes, expected);
}

// The Y-frogs' number comes with its switch, its value shown as it comes,
// and goes with it; while it is away nothing is said of it.
TEST(Face, TheYFrogsNumberShowsWhileTheCountsAreUnequal)
{
    Game game;
    for (const ControlChange& change : ShownForm(game).Whole())
        EXPECT_TRUE(change.control != "yUpDown" && change.control != "StaticText2") << change.control;
    const std::vector<ControlChange> expected = {
        {Kind::Unequal, "yUpDown", {}, 1},
        {Kind::Text, "StaticText2", "3"},
        {Kind::Value, "yUpDown", "3", 3},
    };
    EXPECT_EQ(Shown(game, [&] { return game.ToggleUnequal(); }), expected);
    const std::vector<ControlChange> more = {
        {Kind::Width, "PaintBox1", {}, 160},
        {Kind::Spoken, "PaintBox1", "X X X leeg Y Y Y Y"},
        {Kind::Text, "StaticText2", "4"},
        {Kind::Value, "yUpDown", "4", 4},
    };
    EXPECT_EQ(Shown(game, [&] { return game.MoreYFrogs(); }), more);
    const std::vector<ControlChange> off = {
        {Kind::Width, "PaintBox1", {}, 140},
        {Kind::Spoken, "PaintBox1", "X X X leeg Y Y Y"},
        {Kind::Unequal, "yUpDown", {}, 0},
    };
    EXPECT_EQ(Shown(game, [&] { return game.ToggleUnequal(); }), off);
}

TEST(Face, AModeShowsOnItsButtonAndTheActionsCaption)
{
    Game game;
    const std::vector<ControlChange> changes = Shown(game, [&] { return game.ChooseMode(Mode::Replay); });
    const auto has = [&](const ControlChange& change) {
        return std::find(changes.begin(), changes.end(), change) != changes.end();
    };
    EXPECT_TRUE(has({Kind::Text, "goBtn", "step"}));
    EXPECT_TRUE(has({Kind::Checked, "replayBtn", {}}));
    EXPECT_TRUE(Shown(game, [] { return Update{}; }, {"goBtn"}).empty()) << "nothing done, nothing shown";
}

TEST(Face, TheRecordLineOpensSaidFollowsTheBoardAndCloses)
{
    const auto record = [](const std::vector<ControlChange>& changes) { return OfKind(changes, Kind::Record); };
    Game game;
    EXPECT_TRUE(record(Play(game, {Command::CursorRight})).empty()) << "hidden at the start";
    const std::vector<ControlChange> opened = Shown(game, [&] { return game.ToggleRecord(); });
    const std::string none = "verloop: nog geen zetten (het minste is 15)";
    EXPECT_EQ(record(opened), (std::vector<ControlChange>{{Kind::Record, "verloopLabel", none, 1}}));
    EXPECT_EQ(Announced(opened), std::vector<std::string>{none});

    const std::vector<ControlChange> moved =
        Play(game, {Command::CursorRight, Command::CursorRight, Command::CursorActivate});
    EXPECT_EQ(record(moved), (std::vector<ControlChange>{
                                 {Kind::Record, "verloopLabel", "verloop: X schuif. 1 schuif en 0 sprongen, 1 zet (het minste is 15)", 1}}));
    EXPECT_EQ(Announced(moved), std::vector<std::string>{"sprong 1"}) << "the line follows without a word";

    const std::vector<ControlChange> closed = Shown(game, [&] { return game.ToggleRecord(); });
    EXPECT_EQ(record(closed), (std::vector<ControlChange>{{Kind::Record, "verloopLabel", "", 0}}));
    EXPECT_TRUE(Announced(closed).empty());
    EXPECT_TRUE(record(Play(game, {Command::Action})).empty());
}

TEST(Face, TheGoalReachedUnaskedIsSaidInTheRecordsPlaceUntilTheNextChange)
{
    const auto record = [](const std::vector<ControlChange>& changes) { return OfKind(changes, Kind::Record); };
    const auto tap = [](Game& game, Cell a) { return game.Tap(CellCentreX(a), kCellCentreY); };
    Game game;
    game.SetFrogs(1);
    tap(game, 1);
    tap(game, 3); // Y X _
    EXPECT_TRUE(record(Shown(game, [&] { return tap(game, 2); })).empty() == false);
    game.Undo();
    const std::vector<ControlChange> solved = Shown(game, [&] { return tap(game, 2); }); // Y _ X
    EXPECT_EQ(record(solved), (std::vector<ControlChange>{{Kind::Record, "verloopLabel", "opgelost in 3 zetten, het minste", 1}}));
    EXPECT_EQ(Announced(solved), (std::vector<std::string>{"sprong 3", "opgelost in 3 zetten, het minste"}));
    EXPECT_TRUE(record(Shown(game, [&] { return game.PointerMove(CellCentreX(1), kCellCentreY, false); })).empty())
        << "a hover changes nothing";
    const std::vector<ControlChange> next = Shown(game, [&] { return game.ToggleValues(); });
    EXPECT_EQ(record(next), (std::vector<ControlChange>{{Kind::Record, "verloopLabel", "", 0}}));
    // With the record open, the record says it.
    game.Undo();
    game.ToggleRecord();
    const std::vector<ControlChange> inRecord = Shown(game, [&] { return tap(game, 2); });
    ASSERT_EQ(record(inRecord).size(), 1u);
    EXPECT_TRUE(record(inRecord)[0].text.ends_with("; opgelost in 3 zetten, het minste")) << record(inRecord)[0].text;
}

TEST(Face, TheMovesIntoADeadEndAreMarkedInTheRecord)
{
    Game game;
    game.ToggleRecord();
    game.Tap(CellCentreX(3), kCellCentreY);
    const std::vector<ControlChange> lost = Shown(game, [&] { return game.Tap(CellCentreX(2), kCellCentreY); });
    const std::vector<ControlChange> line = OfKind(lost, Kind::Record);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0].text.substr(line[0].markFrom, line[0].markTo - line[0].markFrom),
              "vanaf zet 2 geen oplossing meer: X schuif");
}

TEST(Face, TheTeachingSwitchesAreDownWhileShownAndTheValuesAreSaidUnlessTheirSwitchHasTheFocus)
{
    const auto pressed = [](const std::vector<ControlChange>& changes) { return OfKind(changes, Kind::Pressed); };
    Game game;
    const std::vector<ControlChange> on = Shown(game, [&] { return game.ToggleValues(); }, {"PaintBox1"});
    EXPECT_EQ(OfKind(on, Kind::Spoken).size(), 1u) << "the cells, which now say where each move leads, told afresh";
    EXPECT_EQ(pressed(on), (std::vector<ControlChange>{{Kind::Pressed, "zetwaardenBtn", {}, 1}}));
    EXPECT_EQ(Announced(on), std::vector<std::string>{"zetwaarden aan"});
    const std::vector<ControlChange> off = Shown(game, [&] { return game.ToggleValues(); }, {"zetwaardenBtn"});
    EXPECT_EQ(pressed(off), (std::vector<ControlChange>{{Kind::Pressed, "zetwaardenBtn", {}, 0}}));
    EXPECT_TRUE(Announced(off).empty()) << "the focused switch says its own state";

    EXPECT_EQ(pressed(Shown(game, [&] { return game.ToggleRecord(); })),
              (std::vector<ControlChange>{{Kind::Pressed, "verloopBtn", {}, 1}}));
    EXPECT_TRUE(pressed(Shown(game, [&] { return game.Tip(); })).empty()) << "a tip is a button, not a switch";
}

TEST(Face, TheFocusIsWhatTheInputRulesNeed)
{
    const std::pair<std::string_view, Focus> cases[] = {
        {"kikkersUpDown", Focus::Number}, {"yUpDown", Focus::YNumber}, {"PaintBox1", Focus::Board}, {"clearBtn", Focus::Button},
        {"goBtn", Focus::Button},         {"playBtn", Focus::Elsewhere}, {"", Focus::Elsewhere},
        {"no such control", Focus::Elsewhere},
    };
    for (const auto& [control, focus] : cases)
        EXPECT_EQ(FocusOn(control), focus) << control;
}

TEST(Face, TheFocusRingGoesRoundTheControlAndTheCursorBarUnderItsCell)
{
    Game game;
    // The number: its text and its arrows, 3 pixels out, 2 wide.
    EXPECT_EQ(FocusMarks(game, "kikkersUpDown"),
              (std::vector<Primitive>{{Primitive::Kind::Band, 21, 45, 118, 76, clHighlight, 2}}));
    EXPECT_TRUE(FocusMarks(game, "goBtn").empty());
    EXPECT_TRUE(FocusMarks(game, "").empty());
    // The board at N = 3 (140 pixels), before the first cursor key and on cell 2.
    const Primitive ring{Primitive::Kind::Band, 21, 101, 167, 137, clHighlight, 2};
    EXPECT_EQ(FocusMarks(game, "PaintBox1"), std::vector<Primitive>{ring});
    game.CursorRight();
    game.CursorRight();
    EXPECT_EQ(FocusMarks(game, "PaintBox1"),
              (std::vector<Primitive>{ring, {Primitive::Kind::Fill, 48, 138, 60, 141, clHighlight}}));
    // A wider row widens the ring.
    game.SetFrogs(10);
    EXPECT_EQ(FocusMarks(game, "PaintBox1").front().right, 24 + 420 + 3);
    // Unequal counts: each number its own ring, the X-frogs' narrower.
    game.ToggleUnequal();
    EXPECT_EQ(FocusMarks(game, "kikkersUpDown"),
              (std::vector<Primitive>{{Primitive::Kind::Band, 21, 45, 73, 76, clHighlight, 2}}));
    EXPECT_EQ(FocusMarks(game, "yUpDown"),
              (std::vector<Primitive>{{Primitive::Kind::Band, 71, 45, 123, 76, clHighlight, 2}}));
}

TEST(Face, ForAFingerTheFocusMarksGoRoundTheNumberAndTheBoardWhereverThePageHasPutIt)
{
    using Kind = Primitive::Kind;
    Game game;
    // The board scaled 2.5 times, at a place between pixels, as a phone puts it.
    const BoardPlace board{0.5, 250.25, 2.5};
    const struct {
        const char* name;
        Arrangement arrangement;
        std::string_view focused;
        int cursorSteps;
        std::vector<FocusMark> marks;
    } cases[] = {
        {"the number upright: its box and its arrows side by side", Arrangement::Upright, "kikkersUpDown", 0,
         {{Kind::Band, 9, 25, 211, 79, 2}}},
        {"the number on its side: its box and its arrows side by side", Arrangement::Side, "kikkersUpDown", 0,
         {{Kind::Band, 149, 1, 311, 51, 2}}},
        {"the board upright, 3 pixels out of its scaled width", Arrangement::Upright, "PaintBox1", 0,
         {{Kind::Band, -2.5, 247.25, 353.5, 328.25, 2}}},
        {"and the cursor's bar under cell 2, scaled", Arrangement::Upright, "PaintBox1", 2,
         {{Kind::Band, -2.5, 247.25, 353.5, 328.25, 2}, {Kind::Fill, 60.5, 335.25, 90.5, 342.75}}},
        {"the number on the window's form", Arrangement::Window, "kikkersUpDown", 0,
         {{Kind::Band, 21, 45, 118, 76, 2}}},
        {"a button has none", Arrangement::Upright, "goBtn", 0, {}},
    };
    for (const auto& c : cases) {
        Game played = game;
        for (int i = 0; i < c.cursorSteps; ++i)
            played.CursorRight();
        EXPECT_EQ(FocusMarks(played, c.focused, c.arrangement, board), c.marks) << c.name;
    }
    // Unequal counts: the Y-frogs' number in the switch's row, the X-frogs'
    // where the one number was.
    Game unequal;
    unequal.ToggleUnequal();
    EXPECT_EQ(FocusMarks(unequal, "yUpDown", Arrangement::Upright, board), (std::vector<FocusMark>{{Kind::Band, 149, 323, 311, 373, 2}}));
    // On its side it follows the foot of a board 60 pixels high, 8 less than its band, up by 8 * 37 / 30.
    const double up = 8.0 * 37 / 30;
    EXPECT_EQ(FocusMarks(unequal, "yUpDown", Arrangement::Side, {40, 100, 2}),
              (std::vector<FocusMark>{{Kind::Band, 425, 185 - up, 563, 235 - up, 2}}));
    EXPECT_EQ(FocusMarks(unequal, "kikkersUpDown", Arrangement::Upright, board), (std::vector<FocusMark>{{Kind::Band, 9, 25, 211, 79, 2}}));
}

TEST(Layout, TheRecordLineStandsUnderTheFormAndTheFormGrowsByIt)
{
    // From the message line's left edge to the action button's right one.
    EXPECT_EQ(layout::kRecordLine, (Bounds{24, 215, 419, 16}));
    // The line is at least 16 pixels high and grows only with text taller than that.
    const struct {
        int textHeight;
        int lineHeight;
    } lines[] = {{0, 16}, {15, 16}, {16, 16}, {47, 47}};
    for (const auto& l : lines)
        EXPECT_EQ(layout::RecordLine(l.textHeight).height, l.lineHeight) << l.textHeight;
    // A height of 0 adds no margin either, so the form then ends at 215, where the record line
    // would begin.
    EXPECT_EQ(layout::FormHeight(0), 215); // hidden
    EXPECT_EQ(layout::FormHeight(47), 215 + 47 + layout::kRecordMargin);
}

TEST(Face, TheFocusMarksTakeTheLooksHighlight)
{
    const Primitive ring{Primitive::Kind::Band, 0, 0, 10, 10, clHighlight, 2};
    // The mark carries clHighlight as a placeholder; its real colour comes from the look, with
    // either setting of the second field.
    for (const bool more : {false, true}) {
        const Look look{kDarkPalette, more};
        EXPECT_EQ(Ink(ring, look), HighlightColour(look)) << more;
    }
}

// The arrows as a spin box's, by a table of what happens to one: each row
// the events in turn and the steps each gives ("p" press, "t" the timer,
// "o" moved off, "b" back over it, "r" let go, "c" taken away).
TEST(ArrowRepeat, StepsAsASpinBoxDoesByMouseAndByFinger)
{
    using By = ArrowRepeat::By;
    const struct {
        const char* name;
        By by;
        const char* events;
        const char* steps; // a step ('1') or none ('0') for each event
    } cases[] = {
        {"a click steps at the press, and the release steps no more", By::Mouse, "pr", "10"},
        {"held, after the delay at every interval", By::Mouse, "ptttr", "11110"},
        {"slid off, the repeat pauses; back, it goes on", By::Mouse, "ptottbtr", "11000010"},
        {"let go off the arrow: nothing more", By::Mouse, "ptor", "1100"},
        {"taken away: nothing when let go, nor a late tick", By::Mouse, "pctr", "1000"},
        {"a finger's tap steps at the lift", By::Finger, "pr", "01"},
        {"a finger held repeats after the delay, and its lift steps no more", By::Finger, "pttr", "0110"},
        {"a swipe that starts on an arrow steps nothing", By::Finger, "potr", "0000"},
        {"a finger taken away steps nothing", By::Finger, "pcr", "000"},
    };
    for (const auto& c : cases) {
        ArrowRepeat arrow;
        std::string steps;
        bool ended = false; // the timer stops at its next tick
        for (const char* e = c.events; *e; ++e) {
            bool step = false;
            switch (*e) {
            case 'p': {
                const ArrowRepeat::Tick tick = arrow.Press(c.by);
                step = tick.step;
                EXPECT_EQ(tick.nextMs, kRepeatDelayMs) << c.name;
                break;
            }
            case 't': {
                const ArrowRepeat::Tick tick = arrow.Ticked();
                step = tick.step;
                EXPECT_EQ(tick.nextMs, ended ? 0 : kRepeatIntervalMs) << c.name;
                break;
            }
            case 'o':
                arrow.Moved(false);
                ended = ended || c.by == By::Finger;
                break;
            case 'b': arrow.Moved(true); break;
            case 'r':
                step = arrow.Release();
                ended = true;
                break;
            case 'c':
                arrow.Cancel();
                ended = true;
                break;
            }
            steps += step ? '1' : '0';
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_FALSE(arrow.held()) << c.name;
    }
}

// The wheel: a notch a step, either way; finer turns once a notch has come.
TEST(WheelSteps, StepsOnceANotch)
{
    WheelSteps wheel;
    EXPECT_EQ(wheel.Turned(kWheelNotch), 1);
    EXPECT_EQ(wheel.Turned(-2 * kWheelNotch), -2);
    EXPECT_EQ(wheel.Turned(kWheelNotch / 3), 0);
    EXPECT_EQ(wheel.Turned(kWheelNotch / 3), 0);
    EXPECT_EQ(wheel.Turned(kWheelNotch / 3), 1);
}

} // namespace

} // namespace frogs
