// What each key means where the focus is, and the board painter's
// primitives: the rules every front end shares.
#include "BoardPainter.h"
#include "Input.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace frogs {

namespace {

// The letter goes in just as given, so a row passing 'a' checks that Interpret treats lower case
// like upper case.
KeyPress Letter(char letter, Modifiers held, bool repeat = false) { return {Key::Letter, letter, held, repeat}; }
// A key with a name of its own carries 0 for its letter. The defaults make a first press with no
// modifier down.
KeyPress Named(Key key, Modifiers held = {}, bool repeat = false) { return {key, 0, held, repeat}; }

// The four flags are positional: shift, ctrl, alt, meta. Reordering the fields of Modifiers would
// still compile and quietly turn kAlt into another key.
constexpr Modifiers kNone{};
constexpr Modifiers kAlt{false, false, true, false};
constexpr Modifiers kCtrl{false, true, false, false};
constexpr Modifiers kShift{true, false, false, false};
constexpr Modifiers kAltShift{true, false, true, false};
constexpr Modifiers kCtrlShift{true, true, false, false};
constexpr Modifiers kCtrlAlt{false, true, true, false};
constexpr Modifiers kMeta{false, false, false, true};

TEST(Input, EveryKeyMeansOneThingWhereTheFocusIs)
{
    const struct {
        const char* name;
        KeyPress press;
        Focus focus;
        Command means;
    } cases[] = {
        {"Alt+P anywhere", Letter('P', kAlt), Focus::Board, Command::ChooseTry},
        {"Alt+a in lower case", Letter('a', kAlt), Focus::Number, Command::ChooseAnalyse},
        {"Alt+R", Letter('R', kAlt), Focus::Elsewhere, Command::ChooseReplay},
        {"Alt+C on a button", Letter('C', kAlt), Focus::Button, Command::Clear},
        {"Alt+Shift+P is not Alt+P", Letter('P', kAltShift), Focus::Number, Command::None},
        {"Ctrl+Alt+P is not Alt+P", Letter('P', kCtrlAlt), Focus::Number, Command::None},
        {"Alt+X is nothing", Letter('X', kAlt), Focus::Number, Command::None},
        {"Alt+W shows the values", Letter('W', kAlt), Focus::Board, Command::ToggleValues},
        {"Alt+i gives a tip", Letter('i', kAlt), Focus::Number, Command::Tip},
        {"Alt+Shift+I is not Alt+I", Letter('I', kAltShift), Focus::Number, Command::None},
        {"Alt+L opens the record", Letter('L', kAlt), Focus::Elsewhere, Command::ToggleRecord},
        {"P alone is nothing", Letter('P', kNone), Focus::Board, Command::None},
        {"Ctrl+Z", Letter('Z', kCtrl), Focus::Board, Command::Undo},
        {"Ctrl+Shift+Z is not Ctrl+Z", Letter('Z', kCtrlShift), Focus::Board, Command::None},
        {"Ctrl+Q", Letter('Q', kCtrl), Focus::Number, Command::Quit},
        {"Meta+Z belongs to the desktop", Letter('Z', kMeta), Focus::Board, Command::None},
        {"F1", Named(Key::F1), Focus::Board, Command::Help},
        {"Shift+F1 is not F1", Named(Key::F1, kShift), Focus::Board, Command::None},
        {"Up on the number", Named(Key::Up), Focus::Number, Command::MoreFrogs},
        {"Down on the number", Named(Key::Down), Focus::Number, Command::FewerFrogs},
        {"Up on the Y-frogs' number", Named(Key::Up), Focus::YNumber, Command::MoreYFrogs},
        {"Down on the Y-frogs' number", Named(Key::Down), Focus::YNumber, Command::FewerYFrogs},
        {"Left on the Y-frogs' number moves nothing", Named(Key::Left), Focus::YNumber, Command::Swallow},
        {"Alt+N for unequal counts", Letter('n', kAlt), Focus::Board, Command::ToggleUnequal},
        {"Up on the board moves nothing", Named(Key::Up), Focus::Board, Command::Swallow},
        {"Shift+Up on the number is not Up", Named(Key::Up, kShift), Focus::Number, Command::Swallow},
        {"Left on the board", Named(Key::Left), Focus::Board, Command::CursorLeft},
        {"Right on the number moves nothing", Named(Key::Right), Focus::Number, Command::Swallow},
        {"Left on a button moves no focus", Named(Key::Left), Focus::Button, Command::Swallow},
        {"Alt+Down elsewhere scrolls nothing", Named(Key::Down, kAlt), Focus::Elsewhere, Command::Swallow},
        {"Meta+Left belongs to the desktop", Named(Key::Left, kMeta), Focus::Board, Command::None},
        {"Down in the help is the help's", Named(Key::Down), Focus::Help, Command::None},
        {"Space on the board", Named(Key::Space), Focus::Board, Command::CursorActivate},
        {"Enter on the board", Named(Key::Enter), Focus::Board, Command::CursorActivate},
        {"Enter on a button", Named(Key::Enter), Focus::Button, Command::PressFocused},
        {"Space on a button is the button's", Named(Key::Space), Focus::Button, Command::None},
        {"Escape outside the help", Named(Key::Escape), Focus::Board, Command::None},
        {"Escape in the help", Named(Key::Escape), Focus::Help, Command::CloseHelp},
        {"Alt+C in the help", Letter('C', kAlt), Focus::Help, Command::None},
        {"Ctrl+Z in the help", Letter('Z', kCtrl), Focus::Help, Command::None},
        {"F1 in the help", Named(Key::F1), Focus::Help, Command::None},
        // Held keys: the arrows and Ctrl+Z step on; everything else acts
        // once per press, and its repeats are nobody's.
        {"Up held", Named(Key::Up, kNone, true), Focus::Number, Command::MoreFrogs},
        {"Down held on the Y-frogs' number", Named(Key::Down, kNone, true), Focus::YNumber, Command::FewerYFrogs},
        {"Right held", Named(Key::Right, kNone, true), Focus::Board, Command::CursorRight},
        {"Ctrl+Z held", Letter('Z', kCtrl, true), Focus::Board, Command::Undo},
        {"Space held", Named(Key::Space, kNone, true), Focus::Board, Command::Swallow},
        {"Enter held on a button", Named(Key::Enter, kNone, true), Focus::Button, Command::Swallow},
        {"Alt+C held", Letter('C', kAlt, true), Focus::Board, Command::Swallow},
        {"F1 held", Named(Key::F1, kNone, true), Focus::Board, Command::Swallow},
        {"a held key that means nothing", Named(Key::Escape, kNone, true), Focus::Board, Command::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Interpret(c.press, c.focus), c.means);
    }
}

TEST(Input, EveryModifierAndButtonCountsAsHeld)
{
    EXPECT_FALSE(Held(kNone, false));
    EXPECT_TRUE(Held(kNone, true));
    // One modifier at a time with no button down, so a modifier left out of Held fails here
    // instead of being covered by another.
    for (const Modifiers& held : {kShift, kCtrl, kAlt, kMeta})
        EXPECT_TRUE(Held(held, false));
}

// The letters come from the layout and the meanings from Interpret. Changing a control's altKey or
// command in one place without the other fails here.
TEST(Input, EveryShortcutClicksTheControlThatNamesIt)
{
    for (const Control& control : layout::kControls) {
        // 0 marks a control without a shortcut, which has no letter to press.
        if (control.altKey == 0)
            continue;
        SCOPED_TRACE(std::string(control.name));
        EXPECT_EQ(Interpret(Letter(control.altKey, kAlt), Focus::Elsewhere), control.command);
    }
}

// Writes each primitive as its kind, left,top-right,bottom and, for a letter, the character.
// Colour and line width are left out, so tests that care about them must check the fields
// themselves.
std::string Describe(const std::vector<Primitive>& primitives)
{
    std::string out;
    for (const Primitive& p : primitives) {
        const char* kind = p.kind == Primitive::Kind::Fill ? "fill" : p.kind == Primitive::Kind::Band ? "band" : "letter";
        out += std::string(kind) + " " + std::to_string(p.left) + "," + std::to_string(p.top) + "-" +
               std::to_string(p.right) + "," + std::to_string(p.bottom);
        if (p.kind == Primitive::Kind::Letter)
            out += std::string(" ") + p.letter;
        out += "; ";
    }
    return out;
}

TEST(BoardPainter, TheWholeBoardIsFramedThenEveryCell)
{
    Game game;
    game.SetFrogs(1);
    // One frog a side gives 2 * 1 + 1 = 3 cells of 20 pixels, 60 in all. Each cell's fill stays
    // one pixel inside its 20 x 30 area, as 21,1-39,29 for cell 2, so that painting it later
    // leaves the lines of the frame standing.
    EXPECT_EQ(Describe(PaintBoard(game)),
              "fill 0,0-60,30; band 0,0-60,30; "
              "fill 1,1-19,29; letter 0,0-20,30 X; fill 21,1-39,29; letter 20,0-40,30 _; "
              "fill 41,1-59,29; letter 40,0-60,30 Y; ");
    const std::vector<Primitive> board = PaintBoard(game);
    EXPECT_EQ(board[0].colour, kCellColor);
    EXPECT_EQ(board[1].colour, kFrameColor);
    EXPECT_EQ(board[1].width, 1);
}

TEST(BoardPainter, AnUpdateDrawsItsCellsInOrderThenTheFrame)
{
    Game game;
    // Cell 3 spans 40 to 60 and its frame lies two pixels inside, 42 to 58. Nothing was hovered
    // before, so no cell has to be repainted first.
    EXPECT_EQ(Describe(PaintChanges(game, game.PointerMove(CellCentreX(3), kCellCentreY, false))),
              "band 42,3-58,28; ");
    // The frame leaves 3 for 5: 3 plainly, then the frame on 5.
    const std::vector<Primitive> moved = PaintChanges(game, game.PointerMove(CellCentreX(5), kCellCentreY, false));
    EXPECT_EQ(Describe(moved), "fill 41,1-59,29; letter 40,0-60,30 X; band 82,3-98,28; ");
    EXPECT_EQ(moved.back().colour, kHighlightColor);
    EXPECT_EQ(moved.back().width, 2);
    // The move redraws its two cells, as the puzzle draws them.
    EXPECT_EQ(Describe(PaintChanges(game, game.PointerDown())),
              "fill 61,1-79,29; letter 60,0-80,30 Y; fill 81,1-99,29; letter 80,0-100,30 _; ");
    // A new N: the whole board at its new width comes first.
    const Update wider = game.SetFrogs(4);
    // Equality also shows that nothing follows the board: the new count brings no separate cells
    // and no frame to draw over it.
    EXPECT_EQ(PaintChanges(game, wider), PaintBoard(game));
}

TEST(BoardPainter, TheValuesMarkEveryFrogThatCanMoveUnderItsLetter)
{
    Game game;
    game.SetFrogs(2); // XX_YY: 2 and 4 lead on, 1 and 5 into dead ends
    const std::vector<Primitive> plain = PaintBoard(game);
    // Marks are fills like the cells, so only their colours tell that none was drawn.
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(), [](const Primitive& p) {
        return p.colour == kToSolutionColor || p.colour == kDeadEndColor;
    })) << "marks with the values hidden";

    const Update shown = game.ToggleValues();
    // A mark runs from 5 to 15 pixels into its cell: cell 2 starts at 20 and gets 25 to 35. The
    // broken bar leaves out the middle two pixels, 5 to 9 and 11 to 15 in cell 1.
    const std::string painted = Describe(PaintChanges(game, shown));
    // A whole bar on to a solution, a broken one into a dead end.
    for (const char* mark : {"fill 5,22-9,25; fill 11,22-15,25; ", "fill 25,22-35,25; ", "fill 65,22-75,25; ",
                             "fill 85,22-89,25; fill 91,22-95,25; "})
        EXPECT_NE(painted.find(mark), std::string::npos) << mark << " in " << painted;
    EXPECT_EQ(painted.find("fill 45,22"), std::string::npos) << "a mark on the empty cell";
    for (const Primitive& p : PaintBoard(game)) {
        // Of all the primitives only the marks have their top at 22. A whole bar is 10 wide and
        // each half of a broken one 4, so the width tells which colour to expect.
        if (p.top == 22) {
            EXPECT_EQ(p.colour, p.right - p.left == 10 ? kToSolutionColor : kDeadEndColor);
        }
    }

    // The frame on a hovered frog comes after its mark, around it.
    const std::vector<Primitive> hovered = PaintChanges(game, game.PointerMove(CellCentreX(2), kCellCentreY, false));
    // Must stop the test on failure, since back() on an empty vector is undefined.
    ASSERT_FALSE(hovered.empty());
    EXPECT_EQ(Describe({hovered.back()}), "band 22,3-38,28; ");

    // A move changes the marks beside it too: the whole row is drawn again.
    const std::string moved = Describe(PaintChanges(game, game.PointerDown()));
    // The slide from 2 to 3 gives X_XYY. Cell 5 is not part of the move, yet its Y could jump
    // before and is now stuck, so its mark has to go. Searching with "letter " in front keeps 0,0-
    // from matching inside 20,0-.
    for (int a = 1; a <= 5; ++a)
        EXPECT_NE(moved.find("letter " + std::to_string(20 * (a - 1)) + ",0-"), std::string::npos) << "cell " << a;

    // Hidden again: every cell plainly.
    const std::string hidden = Describe(PaintChanges(game, game.ToggleValues()));
    // Describe puts a dash only after a top, so ",22-" can match nothing but a mark.
    EXPECT_EQ(hidden.find(",22-"), std::string::npos) << hidden;
}

TEST(Game, ATapHoversAndPressesAtOnce)
{
    Game game;
    const Update tapped = game.Tap(CellCentreX(3), kCellCentreY);
    EXPECT_EQ(game.rowText(), "XX_XYYY");
    EXPECT_EQ(tapped.message, "sprong 1");
    EXPECT_EQ(tapped.highlight, 0); // the framed frog has moved on
    // A tap on a frog that cannot move only hovers it, unframed.
    const Update stuck = game.Tap(CellCentreX(7), kCellCentreY);
    // The Y on 7 has Ys on both 6 and 5, so it can neither slide nor jump.
    EXPECT_EQ(game.rowText(), "XX_XYYY");
    // An update without a message leaves the old one in place, which differs from one that sets an
    // empty text.
    EXPECT_FALSE(stuck.message);
    EXPECT_EQ(game.hoverCell(), 7);
    // The next tap elsewhere moves that frog, from wherever the pointer was.
    game.Tap(CellCentreX(5), kCellCentreY);
    // The Y on 5 jumps over the X on 4 into the empty cell 3, although the hover was still on 7.
    EXPECT_EQ(game.rowText(), "XXYX_YY");
}

} // namespace

} // namespace frogs
