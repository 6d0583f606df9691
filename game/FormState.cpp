#include "FormState.h"

#include "BoardPainter.h"

namespace frogs {

FormState FormStateOf(const Game& game)
{
    std::vector<std::string> reports;
    for (Cell a = 1; a <= CellsInRow(game.frogsPerKind()); ++a)
        reports.push_back(game.cellReport(a));
    return {
        .boardWidth = BoardWidth(game.frogsPerKind()),
        .spokenRow = game.spokenRow(),
        .cellReports = std::move(reports),
        .message = game.message(),
        .caption = game.caption(),
        .chosenMode = ModeControl(game.mode()).name,
        .frogsPerKind = game.frogsPerKind(),
        .cursor = game.cursorCell(),
        .recordLine = game.recordLine(),
        .recordLineShown = game.recordLineShown(),
        .valuesShown = game.valuesShown(),
        .recordShown = game.recordShown(),
    };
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
    return control == ModeControl(game.mode()).name ||
           (control == TeachingSwitch(Command::ToggleValues) && game.valuesShown()) ||
           (control == TeachingSwitch(Command::ToggleRecord) && game.recordShown());
}

std::string_view StartFocus() { return layout::TabChain().front()->name; }

} // namespace frogs
