// Every game of the scenario table, played on the window and checked after every action.
#include "Player.h"

namespace wine {

void Scenarios(const std::wstring& path, const std::string& table)
{
    for (const scenario::Scenario& s : scenario::Load(table)) {
        Program program(path);
        Game game;
        Player player;
        std::string seen;
        for (std::size_t i = 0; i < s.actions.size(); ++i) {
            Perform(program, game, player, s.actions[i]);
            if (!Shows(program, game, seen)) {
                Fail(s.name + ", action " + std::to_string(i + 1) + " (" + s.actions[i].verb + "): the window shows " +
                     seen + ", the game " + game.rowText() + " \"" + game.message() + "\"");
                break;
            }
        }
        if (game.rowText() != s.row || game.message() != s.message)
            Fail(s.name + ": the table says " + s.row + " \"" + s.message + "\"");
        // A key's effect comes when the window has taken it, which the row
        // and the message do not wait for when they stay the same.
        if (!s.record.empty() && !Within(3000, [&] { return program.RecordLine() == s.record; }))
            Fail(s.name + ": the record's place shows \"" + program.RecordLine() + "\"");
        std::printf("%s: %s\n", failures == 0 ? "ok" : "after failures", s.name.c_str());
    }
}

} // namespace wine
