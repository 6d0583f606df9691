// The game layer for the page: one routine per player action, each answering
// with the update and the game's state as JSON text for the page's script.
// The rules stay in Game; this file only translates.
#include "Game.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <string>

using namespace frogs;

namespace {

// Player actions, as the page's script numbers them.
enum Act {
    kState = 0, kPointerMove, kPointerDown, kChooseMode, kClear, kAction, kMoreFrogs, kFewerFrogs, kSetFrogs,
    kCursorLeft, kCursorRight, kCursorActivate, kUndo,
};

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

std::string Field(const char* name, const std::string& json) { return std::string("\"") + name + "\":" + json; }

std::string Json(const Game& game, const Update& update)
{
    std::string cells;
    for (const Cell a : update.cells)
        cells += (cells.empty() ? "" : ",") + std::to_string(a);
    std::string board;
    for (int a = 1; a <= CellsInRow(game.frogsPerKind()); ++a)
        board += (a > 1 ? "," : "") + std::to_string(game.puzzle().board[a]);
    const std::string changes = "{" + Field("wholeBoard", update.wholeBoard ? "true" : "false") + "," +
                                Field("cells", "[" + cells + "]") + "," +
                                Field("highlight", std::to_string(update.highlight)) + "," +
                                Field("message", update.message ? Quoted(*update.message) : "null") + "," +
                                Field("caption", update.caption ? Quoted(*update.caption) : "null") + "," +
                                Field("mode", update.mode ? std::to_string(int(*update.mode)) : "null") + "," +
                                Field("frogsChanged", update.frogsChanged ? "true" : "false") + "," +
                                Field("cursorMoved", update.cursorMoved ? "true" : "false") + "}";
    const std::string state =
        "{" + Field("n", std::to_string(game.frogsPerKind())) + "," + Field("mode", std::to_string(int(game.mode()))) +
        "," + Field("caption", Quoted(game.caption())) + "," + Field("message", Quoted(game.message())) + "," +
        Field("hover", std::to_string(game.hoverCell())) + "," + Field("cursor", std::to_string(game.cursorCell())) +
        "," + Field("row", Quoted(game.RowText())) + "," + Field("spoken", Quoted(game.SpokenRow())) + "," +
        Field("cursorReport", Quoted(game.CursorReport())) + "," + Field("board", "[" + board + "]") + "," +
        Field("moveCount", std::to_string(game.puzzle().moveCount)) + "," +
        Field("replayStep", std::to_string(game.puzzle().replayStep)) + "," +
        Field("replayPending", game.puzzle().replayPending ? "true" : "false") + "}";
    return "{" + Field("update", changes) + "," + Field("state", state) + "}";
}

Update Perform(Game& game, int act, int x, int y, int held)
{
    switch (act) {
    case kPointerMove: return game.PointerMove(x, y, held != 0);
    case kPointerDown: return game.PointerDown();
    case kChooseMode: return game.ChooseMode(static_cast<Mode>(x));
    case kClear: return game.Clear();
    case kAction: return game.Action();
    case kMoreFrogs: return game.MoreFrogs();
    case kFewerFrogs: return game.FewerFrogs();
    case kSetFrogs: return game.SetFrogs(x);
    case kCursorLeft: return game.CursorLeft();
    case kCursorRight: return game.CursorRight();
    case kCursorActivate: return game.CursorActivate();
    case kUndo: return game.Undo();
    default: return {};
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE Game* plomp_new() { return new Game; }

EMSCRIPTEN_KEEPALIVE void plomp_delete(Game* game) { delete game; }

// The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* plomp_act(Game* game, int act, int x, int y, int held)
{
    static std::string answer;
    const Update update = Perform(*game, act, x, y, held);
    answer = Json(*game, update);
    return answer.c_str();
}

// The whole search from the start position for n frogs of each kind, repeated:
// nanoseconds per search, for the benchmark beside the native one.
EMSCRIPTEN_KEEPALIVE double plomp_bench_solve_all(int n, int repetitions)
{
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t evaluations = 0;
    for (int i = 0; i < repetitions; ++i) {
        Puzzle puzzle;
        puzzle.ResetBoard(n);
        while (puzzle.Solve(n))
            evaluations += puzzle.evaluations;
        evaluations += puzzle.evaluations;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The evaluations keep the searches from being optimised away.
    return evaluations == 0 ? -1.0 : std::chrono::duration<double, std::nano>(elapsed).count() / repetitions;
}
}
