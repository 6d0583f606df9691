// The table of played games in tests/game/scenarios.txt, read for any front
// end's tests: each scenario is a list of actions from the start, with the
// row and the message they must leave, and where the table says it, what
// the record's place shows.
#pragma once

#include "Face.h"
#include "Game.h"
#include "Input.h"
#include "ThroughCatalogue.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace frogs::scenario {

struct Action {
    std::string verb; // hover, hover-held, press, probeer, ..., activate, key
    int cell = 0;     // for hover and hover-held; the number to hold on for hold-up and hold-down
    std::string keys; // for key: "Ctrl+Z", "Alt+Shift+P", "F1", "Up", ...
};

// A key with its modifiers, as a key action names it.
struct Chord {
    bool shift = false, ctrl = false, alt = false, meta = false;
    std::string key; // "Z", "F1", "Escape", "Up", "PageUp", ...
};

inline Chord ParseChord(const std::string& text)
{
    Chord chord;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, '+');) {
        if (part == "Shift")
            chord.shift = true;
        else if (part == "Ctrl")
            chord.ctrl = true;
        else if (part == "Alt")
            chord.alt = true;
        else if (part == "Meta")
            chord.meta = true;
        else
            chord.key = part;
    }
    if (chord.key.empty())
        throw std::runtime_error("no key in \"" + text + "\"");
    return chord;
}

// The chord in the game's vocabulary; nothing for a key the game does not
// answer (PageUp), which every front end ignores.
inline std::optional<KeyPress> ToKeyPress(const Chord& chord)
{
    static const std::map<std::string, Key> named = {
        {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},
        {"Space", Key::Space}, {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"F1", Key::F1},
    };
    KeyPress press{Key::Letter, 0, Modifiers{chord.shift, chord.ctrl, chord.alt, chord.meta}};
    if (const auto key = named.find(chord.key); key != named.end())
        press.key = key->second;
    else if (chord.key.size() == 1 && chord.key[0] >= 'A' && chord.key[0] <= 'Z')
        press.letter = chord.key[0];
    else
        return std::nullopt;
    return press;
}

// The verbs that click a control of the form: the layout table's name of
// the control and the command its click carries out. "up" and "down" click
// the number's upper and lower arrow, "y-up" and "y-down" the Y-frogs'
// number's, with unequal counts.
struct ControlVerb {
    std::string_view control;
    Command command;
};
inline const std::map<std::string, ControlVerb, std::less<>> kControlVerbs = {
    {"probeer", {"playBtn", Command::ChooseTry}},      {"analyse", {"analyseBtn", Command::ChooseAnalyse}},
    {"replay", {"replayBtn", Command::ChooseReplay}},  {"clear", {"clearBtn", Command::Clear}},
    {"action", {"goBtn", Command::Action}},            {"up", {"kikkersUpDown", Command::MoreFrogs}},
    {"down", {"kikkersUpDown", Command::FewerFrogs}},    {"y-up", {"yUpDown", Command::MoreYFrogs}},
    {"y-down", {"yUpDown", Command::FewerYFrogs}},
};

// The verbs that press a key on the board, once it has the focus: the key,
// as a key action names it, and its command.
struct BoardVerb {
    std::string_view key;
    Command command;
};
inline const std::map<std::string, BoardVerb, std::less<>> kBoardVerbs = {
    {"left", {"Left", Command::CursorLeft}},
    {"right", {"Right", Command::CursorRight}},
    {"activate", {"Space", Command::CursorActivate}},
};

// Where a player's focus is, as far as the game layer needs, and whether
// the left mouse button is held on the board.
struct Player {
    Focus focus = Focus::Number;
    Focus beforeHelp = Focus::Number;
    bool holding = false;
};

// Where a click on the control leaves the player's focus: on the control
// when a click gives it the focus, where it was otherwise.
inline void Click(Player& player, const ControlVerb& verb)
{
    if (layout::WindowControl(verb.control, true).focusing == Focusing::TabAndClick)
        player.focus = FocusOn(verb.control);
}

// What a key pressed where the player's focus is does to a game: the help
// takes the focus while it is open and gives it back.
inline void PressKey(Game& game, Player& player, const KeyPress& press)
{
    switch (const Command command = Interpret(press, player.focus)) {
    case Command::Help:
        player.beforeHelp = player.focus;
        player.focus = Focus::Help;
        break;
    case Command::CloseHelp: player.focus = player.beforeHelp; break;
    default:
        if (game.Perform(command).focusBoard)
            player.focus = Focus::Board; // a tip in the try mode
        break;
    }
}

struct Scenario {
    std::string name;
    std::vector<Action> actions; // repeats spelled out
    std::string row;
    std::string message;
    std::string record; // the record's place shown with this text; empty: not looked at
};

inline std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::vector<Action> ParseActions(const std::string& text)
{
    std::vector<Action> actions;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        int times = 1;
        if (const auto star = word.find('*'); star != std::string::npos) {
            times = std::stoi(word.substr(star + 1));
            word.resize(star);
        }
        Action action{word, 0, {}};
        if (word == "hover" || word == "hover-held" || word == "hold-up" || word == "hold-down") {
            if (!(words >> action.cell))
                throw std::runtime_error(word + " without a number in \"" + text + "\"");
        } else if (word == "key") {
            if (!(words >> action.keys))
                throw std::runtime_error("key without a key in \"" + text + "\"");
        }
        actions.insert(actions.end(), times, action);
    }
    return actions;
}

inline std::vector<Scenario> Load(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Scenario> scenarios;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '|');)
            fields.push_back(Trim(field));
        if (line.back() == '|')
            fields.emplace_back(); // an empty message
        if (fields.size() != 4 && fields.size() != 5)
            throw std::runtime_error("not four or five fields: " + line);
        fields.resize(5);
        scenarios.push_back({fields[0], ParseActions(fields[1]), fields[2], fields[3], fields[4]});
    }
    return scenarios;
}

// The table as a face shows it in the language: each message, and each
// record's place that one message fills, through the language's catalogue.
// A record of the moves is made of many messages, and the game layer's own
// tests read it in each language; here it is left out. In a language other
// than Dutch, a game that ends with nothing said is the same in every
// language, and is left out too.
inline std::vector<Scenario> InLanguage(const std::vector<Scenario>& table, Language language)
{
    std::vector<Scenario> shown;
    for (Scenario s : table) {
        s.message = ThroughCatalogue(language, s.message);
        const std::string record = ThroughCatalogue(language, s.record);
        s.record = language == Language::Dutch || record != s.record ? record : std::string();
        if (language == Language::Dutch || !s.message.empty() || !s.record.empty())
            shown.push_back(std::move(s));
    }
    return shown;
}

} // namespace frogs::scenario
