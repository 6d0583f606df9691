// Every game of the scenario table, played on the window and checked after every action.
#include "Player.h"

namespace wine {

void Scenarios(const std::wstring& path, const std::string& table, Language language)
{
    for (const scenario::Scenario& s : scenario::InLanguage(scenario::Load(table), language)) {
        Program program(path);
        Game game(language);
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
    if (language == Language::Dutch)
        return;
    // Every control's text in the language, and the teaching menu's items.
    Program program(path);
    const std::set<std::string> dutch = scenario::DutchOnlyWords(language);
    for (const Control& c : layout::kControls)
        if (const std::string word = scenario::FirstOf(dutch, program.Text(c.name)); !word.empty())
            Fail(std::string(c.name) + " says \"" + program.Text(c.name) + "\"");
    std::printf("the controls say: %s, %s, %s, %s, %s, %s\n", program.Text("Label1").c_str(), program.Text("playBtn").c_str(),
                program.Text("analyseBtn").c_str(), program.Text("replayBtn").c_str(), program.Text("clearBtn").c_str(),
                program.Text("goBtn").c_str());
}

} // namespace wine
