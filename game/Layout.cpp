// The lookups over the layout table that Layout.h declares.
#include "Layout.h"

#include <algorithm>

namespace frogs::layout {

Command AltKeyCommand(char letter)
{
    letter = UpperCase(letter);
    for (const Control& control : kControls)
        if (control.altKey != 0 && control.altKey == letter)
            return control.command;
    for (const TeachingControl& control : kTeaching)
        if (control.altKey == letter)
            return control.command;
    if (kUnequalSwitch.altKey == letter)
        return kUnequalSwitch.command;
    return Command::None;
}

Command CtrlKeyCommand(char letter)
{
    letter = UpperCase(letter);
    for (const CtrlKey& key : kCtrlKeys)
        if (key.letter == letter)
            return key.command;
    return Command::None;
}

std::string CtrlKeyName(Language language, Command command)
{
    for (const CtrlKey& key : kCtrlKeys)
        if (key.command == command)
            // TRANSLATORS: the Ctrl key's name as keyboards in the language print it, before "+Z" (German "Strg").
            return std::string(Tr(language, N_("Ctrl"))) + "+" + key.letter;
    return {};
}

std::vector<const Control*> TabChain()
{
    std::vector<const Control*> chain;
    for (const Control& control : kControls)
        if (control.tabOrder > 0)
            chain.push_back(&control);
    // The table is not in Tab order: goBtn (3) stands after PaintBox1 (4). The pointers refer to
    // the constant table itself, so they stay valid.
    std::sort(chain.begin(), chain.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    return chain;
}

std::string AltKeyName(char letter) { return std::string("Alt+") + letter; }

std::string ToolTip(Language language, std::string_view caption, char altKey)
{
    std::string tip(Tr(language, caption));
    if (altKey != 0)
        tip += " (" + AltKeyName(altKey) + ")";
    return tip;
}

} // namespace frogs::layout
