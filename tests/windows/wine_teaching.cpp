// The menu of the move values, the tip and the record, and the values' marks on the screen.
#include "Player.h"

namespace wine {

// What is wrong with the move values' marks on the screen, against the
// test's game: a whole green bar under a frog whose move leads on to a
// solution, dark red dashes under one whose move leads into a dead end,
// nothing under the others.
std::string MarksWrong(const Program& program, const Game& game)
{
    const COLORREF cell = RGB(255, 255, 240), green = RGB(0, 128, 0), red = RGB(128, 0, 0);
    for (int a = 1; a <= CellsInRow(game.frogsPerKind()); ++a) {
        if (game.puzzle().board[a] == Empty)
            continue;
        const int right = kCellWidth * a;
        const MoveValue value = game.valuesShown() ? game.moveValue(Cell(a)) : MoveValue::None;
        const struct {
            int x;
            COLORREF wanted;
        } points[] = {
            {right - 14, value == MoveValue::ToSolution ? green : value == MoveValue::DeadEnd ? red : cell},
            {right - 10, value == MoveValue::ToSolution ? green : cell}, // the dashes' gap
            {right - 7, value == MoveValue::ToSolution ? green : value == MoveValue::DeadEnd ? red : cell},
        };
        for (const auto& [x, wanted] : points)
            if (const COLORREF seen = program.BoardPixel(x, 23); seen != wanted) {
                char said[96];
                std::snprintf(said, sizeof said, "cell %d at %d,23: #%06lx, not #%06lx", a, x, seen, wanted);
                return said;
            }
    }
    return "";
}

void Teaching(const std::wstring& path)
{
    Program program(path);
    Game game;
    Player player;
    const auto act = [&](const char* verb) {
        std::istringstream words(verb);
        scenario::Action action;
        words >> action.verb >> action.cell;
        Perform(program, game, player, action);
    };
    const auto choose = [&](WORD key) { // an item of the open menu, by the keyboard
        Key(key, false);
        Key(key, true);
        Key(VK_RETURN, false);
        Key(VK_RETURN, true);
        if (!Within(3000, [] { return Program::Menu() == nullptr; }))
            Fail("the menu stays open");
    };
    act("hover 3");
    act("press"); // XX_XYYY: a move on to a solution and one into a dead end
    std::string seen;
    if (!Shows(program, game, seen))
        Fail("the window shows " + seen);
    if (const std::string wrong = MarksWrong(program, game); !wrong.empty())
        Fail("with the values hidden, " + wrong);

    // A right click beside the board opens the menu; its first item shows the values.
    MoveTo(program.OnScreen(layout::Named("msgLabel").bounds.centreX(), layout::Named("msgLabel").bounds.centreY()));
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    if (!Within(3000, [] { return Program::Menu() != nullptr; }))
        Fail("a right click beside the board opens no menu");
    choose(VK_DOWN);
    game.ToggleValues();
    program.Idle();
    if (!Within(3000, [&] { return MarksWrong(program, game).empty(); }))
        Fail("with the values shown, " + MarksWrong(program, game));

    // On the board the right button plays, and opens nothing.
    act("hover 2");
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    game.PointerDown();
    if (!Shows(program, game, seen))
        Fail("a right click on the board: the window shows " + seen);
    if (Program::Menu() != nullptr)
        Fail("a right click on the board opens the menu");
    if (const std::string wrong = MarksWrong(program, game); !wrong.empty())
        Fail("after a move, " + wrong);

    // The menu key opens it too; its item before the last (unequal counts)
    // opens the record, and the window grows.
    RECT before, after;
    GetClientRect(program.form(), &before);
    Key(VK_APPS, false);
    Key(VK_APPS, true);
    if (!Within(3000, [] { return Program::Menu() != nullptr; }))
        Fail("the menu key opens no menu");
    Key(VK_UP, false);
    Key(VK_UP, true);
    choose(VK_UP);
    if (!Within(3000, [&] { return GetClientRect(program.form(), &after) && after.bottom > before.bottom; }))
        Fail("the record does not open under the form");
    std::printf("teaching: the window %ld high, with the record %ld\n", before.bottom, after.bottom);

    // X_XXYYY has no solution left: the record says from which move, in the
    // look's dark red with a broken underline.
    // The window grows before the line shows.
    game.ToggleRecord();
    if (!Within(3000, [&] { return program.RecordLine() == game.record(); }))
        Fail("the record line says \"" + program.RecordLine() + "\", not \"" + game.record() + "\"");
    const HWND line = program.RecordLineShown();
    const RecordText record = game.recordText();
    if (record.deadTo == record.deadFrom)
        Fail("the test's record marks no dead end");
    const COLORREF mark = DeadEndMarkColour(Look{});
    // A row of dashes: runs of pixels in the mark's colour, as long and as far
    // apart as the game layer's dashes, on and on.
    const int dash = kDeadEndUnderline.dash, apart = kDeadEndUnderline.gap;
    const auto dashes = [&] {
        RECT r{};
        GetWindowRect(line, &r);
        const std::vector<COLORREF> pixels = ScreenPixels(r);
        const int width = r.right - r.left;
        int most = 0;
        for (int y = 0; y < r.bottom - r.top; ++y) {
            int inRow = 0, run = 0, gap = 0;
            for (int x = 0; x < width; ++x) {
                const bool marked = pixels[std::size_t(y) * width + x] == mark;
                if (marked) {
                    if (run == 0)
                        inRow = gap == apart || inRow == 0 ? inRow : 0;
                    ++run, gap = 0;
                } else {
                    if (run > 0)
                        inRow = run == dash ? inRow + 1 : 0;
                    run = 0, ++gap;
                }
                most = std::max(most, inRow);
            }
        }
        return most;
    };
    if (!Within(3000, [&] { return dashes() >= 5; }))
        Fail("no broken underline in the mark's colour under the moves into a dead end: " + std::to_string(dashes()) +
             " dashes in a row");
    std::printf("teaching: the record marks \"%s\" with %d dashes in a row\n",
                record.text.substr(record.deadFrom, record.deadTo - record.deadFrom).c_str(), dashes());

    // The goal reached with the record closed: its place says so, until the next change.
    Chord({false, false, true, false, "L"});
    game.ToggleRecord();
    for (const char* verb : {"down", "down", "hover 1", "press", "hover 3", "press", "hover 2", "press"})
        act(verb);
    if (!Within(3000, [&] { return program.RecordLine() == "opgelost in 3 zetten, het minste"; }))
        Fail("at the goal the record's place says \"" + program.RecordLine() + "\"");
    act("action");
    if (!Within(3000, [&] { return program.RecordLineShown() == nullptr; }))
        Fail("the goal's line stays after a move is taken back");
}

} // namespace wine
