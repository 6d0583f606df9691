// What each key means, as Input.h lists it.
#include "Input.h"

#include <algorithm>

namespace frogs {

namespace {

// Keys whose repeats are new steps.
bool Repeats(Command command)
{
    switch (command) {
    case Command::MoreFrogs:
    case Command::FewerFrogs:
    case Command::CursorLeft:
    case Command::CursorRight:
    case Command::Undo: return true;
    default: return false;
    }
}

bool Only(const Modifiers& held, bool ctrl, bool alt)
{
    return !held.shift && !held.meta && held.ctrl == ctrl && held.alt == alt;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

Command Meaning(const KeyPress& press, Focus focus)
{
    const Modifiers& held = press.modifiers;
    if (focus == Focus::Help)
        return press.key == Key::Escape && held.none() ? Command::CloseHelp : Command::None;
    if (press.key == Key::Letter) {
        const char letter = Upper(press.letter);
        if (Only(held, false, true)) {
            if (const Control* control = layout::WithAltKey(letter))
                return control->command;
            for (const layout::TeachingControl& control : layout::kTeaching)
                if (control.altKey == letter)
                    return control.command;
            return Command::None;
        }
        if (Only(held, true, false))
            return letter == 'Z' ? Command::Undo : letter == 'Q' ? Command::Quit : Command::None;
        return Command::None;
    }
    if (!held.none())
        return Command::None;
    switch (press.key) {
    case Key::F1: return Command::Help;
    case Key::Up: return focus == Focus::Number ? Command::MoreFrogs : Command::None;
    case Key::Down: return focus == Focus::Number ? Command::FewerFrogs : Command::None;
    case Key::Left: return focus == Focus::Board ? Command::CursorLeft : Command::None;
    case Key::Right: return focus == Focus::Board ? Command::CursorRight : Command::None;
    case Key::Space: return focus == Focus::Board ? Command::CursorActivate : Command::None;
    case Key::Enter:
        return focus == Focus::Board    ? Command::CursorActivate
               : focus == Focus::Button ? Command::PressFocused
                                        : Command::None;
    default: return Command::None;
    }
}

} // namespace

namespace layout {

const Control* WithAltKey(char letter)
{
    for (const Control& control : kControls)
        if (control.altKey != 0 && control.altKey == Upper(letter))
            return &control;
    return nullptr;
}

std::vector<const Control*> TabChain()
{
    std::vector<const Control*> chain;
    for (const Control& control : kControls)
        if (control.tabOrder > 0)
            chain.push_back(&control);
    std::sort(chain.begin(), chain.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    return chain;
}

std::string ToolTip(std::string_view caption, char altKey)
{
    std::string tip(caption);
    if (altKey != 0)
        tip += std::string(" (Alt+") + altKey + ")";
    return tip;
}

} // namespace layout

Command Interpret(const KeyPress& press, Focus focus)
{
    const Command command = Meaning(press, focus);
    if (press.repeat && command != Command::None && !Repeats(command))
        return Command::Swallow;
    return command;
}

} // namespace frogs
