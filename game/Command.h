// What a click, a key or a shortcut asks for, in the game's words. The
// layout table names the command of each control, Interpret (Input.h) the
// command of each key, and Game::Perform carries out the game's part. No
// toolkit here.
#pragma once

#include <string_view>

namespace frogs {

// Most are the game's routines; the last four are the front end's own.
enum class Command {
    None,    // not the game's: the toolkit may do with it what it does
    Swallow, // the game's key where it moves nothing, or held down where it
             // acts once per press: nothing, and the toolkit must not act on
             // it either
    ChooseTry,
    ChooseAnalyse,
    ChooseReplay,
    Clear,
    Action,
    MoreFrogs,
    FewerFrogs,
    CursorLeft,
    CursorRight,
    CursorActivate,
    Undo,
    ToggleValues, // the move values shown or hidden
    Tip,          // the next move to a solution named and shown
    ToggleRecord, // the record of the moves shown or hidden
    ToggleUnequal, // a number of Y-frogs of their own, or N of each kind
    MoreYFrogs,
    FewerYFrogs,
    PressFocused, // the focused button is pressed, as a click would
    Help,         // the help opens
    CloseHelp,
    Quit, // the window closes; a page has nothing to close and stays
};

// Each command's name, as the page's script writes it ("ChooseTry"); empty
// for a number that is no command. The switch has no default, so that the
// compiler names a command left out (-Wswitch, an error in every build
// the tests make); Enumerate (Names.h) lists them all from it.
constexpr std::string_view NameOf(Command command)
{
    switch (command) {
    case Command::None: return "None";
    case Command::Swallow: return "Swallow";
    case Command::ChooseTry: return "ChooseTry";
    case Command::ChooseAnalyse: return "ChooseAnalyse";
    case Command::ChooseReplay: return "ChooseReplay";
    case Command::Clear: return "Clear";
    case Command::Action: return "Action";
    case Command::MoreFrogs: return "MoreFrogs";
    case Command::FewerFrogs: return "FewerFrogs";
    case Command::CursorLeft: return "CursorLeft";
    case Command::CursorRight: return "CursorRight";
    case Command::CursorActivate: return "CursorActivate";
    case Command::Undo: return "Undo";
    case Command::ToggleValues: return "ToggleValues";
    case Command::Tip: return "Tip";
    case Command::ToggleRecord: return "ToggleRecord";
    case Command::ToggleUnequal: return "ToggleUnequal";
    case Command::MoreYFrogs: return "MoreYFrogs";
    case Command::FewerYFrogs: return "FewerYFrogs";
    case Command::PressFocused: return "PressFocused";
    case Command::Help: return "Help";
    case Command::CloseHelp: return "CloseHelp";
    case Command::Quit: return "Quit";
    }
    return {};
}

} // namespace frogs
