// A random session, checked against the test's game after every action.
#include "Player.h"

namespace wine {

// The window and a game of the test's own take the same actions, and the first difference ends the
// run. The seed alone drives the choices: mt19937 gives the same numbers everywhere, so a reported
// seed repeats the session as long as window and game answer alike.
void Random(const std::wstring& path, unsigned seed, int count)
{
    Program program(path);
    Game game;
    Player player;
    std::mt19937 random(seed);
    // Gives 0 to n - 1. The modulo is taken on unsigned values, so the result is not negative; n
    // must be above 0.
    const auto roll = [&](int n) { return int(random() % unsigned(n)); };
    const char* verbs[] = {"probeer", "analyse", "replay", "clear", "action", "up", "down", "left", "right", "activate"};
    const char* keys[] = {"Ctrl+Z", "Alt+P", "Alt+A", "Alt+R", "Alt+C", "Up", "Down", "Ctrl+Shift+Z", "PageUp"};
    std::vector<std::string> done;
    bool onBoard = false;
    for (int i = 0; i < count; ++i) {
        scenario::Action action;
        const int r = roll(100);
        // Of 100 rolls 35 hover, 15 press, 35 take a verb and 15 a key. With the pointer off the
        // board the presses become verbs: r = 40 then falls through to the third branch.
        if (r < 35) {
            // Cells count from 1, since 0 stands for an action without a cell.
            action = {"hover", 1 + roll(CellsInRow(game.frogsPerKind())), {}};
        } else if (r < 50 && onBoard) {
            action = {"press", 0, {}};
        } else if (r < 85) {
            // The 10 here and the 9 below are the lengths of the two arrays and must change with
            // them.
            action = {verbs[roll(10)], 0, {}};
        } else {
            action = {"key", 0, keys[roll(9)]};
        }
        std::string what = action.verb;
        if (action.cell != 0)
            what += " " + std::to_string(action.cell);
        if (!action.keys.empty())
            what += " " + action.keys;
        done.push_back(what);
        Perform(program, game, player, action);
        // A smaller N narrows the board: the pointer may be off it now.
        const Bounds board = layout::Named("PaintBox1").bounds;
        const POINT from = program.OnScreen(board.left, board.top);
        const POINT to = program.OnScreen(board.left + BoardWidth(game.frogsPerKind()), board.top + kBoardHeight);
        // The right and bottom edges are the first pixels outside, so they do not count as on the
        // board.
        onBoard = pointer.x >= from.x && pointer.x < to.x && pointer.y >= from.y && pointer.y < to.y;
        std::string seen;
        if (!Shows(program, game, seen)) {
            std::string trail;
            // Only the last ten actions are told: after 13 the trail starts at index 3. The size
            // is compared first because an unsigned 7 - 10 would wrap round.
            for (std::size_t k = done.size() > 10 ? done.size() - 10 : 0; k < done.size(); ++k)
                trail += done[k] + "; ";
            Fail("seed " + std::to_string(seed) + ", action " + std::to_string(i + 1) + ": the window shows " + seen +
                 ", the game " + game.rowText() + " \"" + game.message() + "\" " + game.caption() + " after " + trail);
            return;
        }
    }
    std::printf("ok: %d random actions, seed %u\n", count, seed);
    if (program.movesSentAgain > 0)
        std::printf("note: %d pointer moves sent again\n", program.movesSentAgain);
    std::printf("note: %d of the moves over the window came without the X server's report\n", movesUnreported);
}

} // namespace wine
