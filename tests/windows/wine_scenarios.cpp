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
    // Every caption in its control's font fits its control, the action
    // button's in each mode; a button's keeps clear of its edge.
    const HDC screen = GetDC(nullptr);
    const auto fits = [&](const Control& c, const std::string& text) {
        const HFONT font = CreateFontW(-program.Scaled(c.font.height < 0 ? -c.font.height : c.font.height), 0, 0, 0,
                                       c.font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Liberation Sans");
        const HGDIOBJ before = SelectObject(screen, font);
        const std::wstring wide = Wide(text);
        SIZE size{};
        GetTextExtentPoint32W(screen, wide.c_str(), int(wide.size()), &size);
        SelectObject(screen, before);
        DeleteObject(font);
        const int room = program.Scaled(c.bounds.width) - (c.kind == ControlKind::Label ? 0 : 2 * program.Scaled(3));
        if (size.cx > room)
            Fail(std::string(c.name) + ": \"" + text + "\" is " + std::to_string(size.cx) + " pixels in " + std::to_string(room));
    };
    for (const Control& c : layout::kControls)
        if (!c.caption.empty())
            fits(c, program.Text(c.name));
    for (const auto& [key, mode] : {std::pair{WORD('A'), Mode::Analyse}, std::pair{WORD('R'), Mode::Replay}}) {
        Key(VK_MENU, false);
        Key(key, false);
        Key(key, true);
        Key(VK_MENU, true);
        const std::string caption(Tr(language, Game::CaptionFor(mode)));
        if (!Within(3000, [&] { return program.Text("goBtn") == caption; }))
            Fail("the action button does not say \"" + caption + "\" after Alt+" + char(key));
        fits(layout::Named("goBtn"), caption);
    }
    // With unequal counts the wider label over the two numbers names both.
    const Control label = layout::WindowControl("Label1", true);
    const std::string both(Tr(language, label.caption));
    const scenario::Chord altN{.alt = true, .key = "N"};
    Chord(altN);
    if (!Within(3000, [&] { return program.Text("Label1") == both; }))
        Fail("the label does not say \"" + both + "\" after Alt+N");
    fits(label, both);
    Chord(altN);
    ReleaseDC(nullptr, screen);
}

} // namespace wine
