// What each key means, as Input.h lists it.
#include "Input.h"

#include "Layout.h"

namespace frogs {

namespace {

// Keys whose repeats are new steps.
bool Repeats(Command command)
{
    switch (command) {
    case Command::MoreFrogs:
    case Command::FewerFrogs:
    case Command::MoreYFrogs:
    case Command::FewerYFrogs:
    case Command::CursorLeft:
    case Command::CursorRight:
    case Command::Undo: return true;
    default: return false;
    }
}

// An exact match: Ctrl+Alt+P fits neither the Alt nor the Ctrl test, and Shift or Meta rules out
// both.
bool Only(const Modifiers& held, bool ctrl, bool alt)
{
    return !held.shift && !held.meta && held.ctrl == ctrl && held.alt == alt;
}

// Whether the arrow moves what has the focus: the number up and down, the
// board's cursor left and right.
bool ArrowMoves(Key key, Focus focus)
{
    return focus == Focus::Number || focus == Focus::YNumber ? key == Key::Up || key == Key::Down
           : focus == Focus::Board ? key == Key::Left || key == Key::Right
                                   : false;
}

Command Meaning(const KeyPress& press, Focus focus)
{
    const Modifiers& held = press.modifiers;
    if (focus == Focus::Help)
        return press.key == Key::Escape && held.none() ? Command::CloseHelp : Command::None;
    if (press.key == Key::Letter) {
        const char letter = layout::UpperCase(press.letter);
        if (Only(held, false, true))
            return layout::AltKeyCommand(letter);
        if (Only(held, true, false))
            return layout::CtrlKeyCommand(letter);
        return Command::None;
    }
    const bool arrow =
        press.key == Key::Left || press.key == Key::Right || press.key == Key::Up || press.key == Key::Down;
    if (!held.none())
        return arrow && !held.meta ? Command::Swallow : Command::None;
    if (arrow && !ArrowMoves(press.key, focus))
        return Command::Swallow;
    switch (press.key) {
    case Key::F1: return Command::Help;
    case Key::Up: return focus == Focus::YNumber ? Command::MoreYFrogs : Command::MoreFrogs;
    case Key::Down: return focus == Focus::YNumber ? Command::FewerYFrogs : Command::FewerFrogs;
    case Key::Left: return Command::CursorLeft;
    case Key::Right: return Command::CursorRight;
    case Key::Space: return focus == Focus::Board ? Command::CursorActivate : Command::None;
    case Key::Enter:
        return focus == Focus::Board    ? Command::CursorActivate
               : focus == Focus::Button ? Command::PressFocused
                                        : Command::None;
    default: return Command::None;
    }
}

} // namespace

Command Interpret(const KeyPress& press, Focus focus)
{
    const Command command = Meaning(press, focus);
    // A held F1 gives Help once and then Swallow, whereas a held Up gives MoreFrogs each time.
    // None is passed on unchanged, so a repeat of a key without a meaning here is not claimed by
    // the game.
    if (press.repeat && command != Command::None && !Repeats(command))
        return Command::Swallow;
    return command;
}

} // namespace frogs
