#include "FormState.h"

#include "BoardPainter.h"

namespace frogs {

FormState FormStateOf(const Game& game)
{
    std::vector<std::string> reports;
    for (Cell a = 1; a <= CellsInRow(game.counts()); ++a)
        reports.push_back(game.cellReport(a));
    std::array<bool, std::size(layout::kTeaching)> down{};
    for (std::size_t i = 0; i < down.size(); ++i)
        down[i] = layout::kTeaching[i].toggles && game.switchedOn(layout::kTeaching[i].command);
    return {
        .boardWidth = BoardWidth(game.counts()),
        .spokenRow = game.spokenRow(),
        .cellReports = std::move(reports),
        .message = game.message(),
        .caption = game.caption(),
        .chosenMode = ModeControl(game.mode()).name,
        .frogsPerKind = game.frogsPerKind(),
        .unequal = game.unequal(),
        .yFrogs = game.counts().y,
        .cursor = game.cursorCell(),
        .recordLine = game.recordLine(),
        .recordLineShown = game.recordLineShown(),
        .down = down,
    };
}

bool FormState::switchedOn(Command command) const
{
    for (std::size_t i = 0; i < down.size(); ++i)
        if (layout::kTeaching[i].command == command)
            return down[i];
    return false;
}

std::string_view TeachingSwitch(Command command)
{
    for (const layout::TeachingControl& control : layout::kTeaching)
        if (control.command == command)
            return control.name;
    return {};
}

bool IsDown(const Game& game, std::string_view control)
{
    if (control == ModeControl(game.mode()).name)
        return true;
    if (control == layout::kUnequalSwitch.name)
        return game.unequal();
    for (const layout::TeachingControl& c : layout::kTeaching)
        if (c.name == control)
            return c.toggles && game.switchedOn(c.command);
    return false;
}

std::string_view StartFocus() { return layout::TabChain().front()->name; }

} // namespace frogs
