#include "Face.h"

namespace frogs {

namespace {

constexpr std::string_view kBoard = "PaintBox1";
constexpr std::string_view kRecord = layout::kRecordName;

// The teaching switch that carries out the command.
std::string_view Switch(Command command)
{
    for (const layout::TeachingControl& control : layout::kTeaching)
        if (control.command == command)
            return control.name;
    return {};
}

// The board's rectangle on the form, at the game's width.
Bounds BoardBounds(const Game& game)
{
    Bounds b = layout::Named(kBoard).bounds;
    b.width = BoardWidth(game.frogsPerKind());
    return b;
}

Primitive Ring(Bounds b)
{
    constexpr int margin = layout::kFocusRingMargin;
    return {Primitive::Kind::Band,           b.left - margin, b.top - margin, b.left + b.width + margin,
            b.top + b.height + margin,       clHighlight,     layout::kFocusRingWidth};
}

} // namespace

std::vector<ControlChange> ControlChanges(const Game& game, const Update& update, const Viewer& viewer)
{
    using Kind = ControlChange::Kind;
    std::vector<ControlChange> out;
    if (update.wholeBoard)
        out.push_back({Kind::Width, kBoard, {}, BoardWidth(game.frogsPerKind())});
    if (update.wholeBoard || !update.cells.empty())
        out.push_back({Kind::Spoken, kBoard, game.spokenRow()});
    if (update.message)
        out.push_back({Kind::Text, "msgLabel", *update.message});
    if (update.caption)
        out.push_back({Kind::Text, "goBtn", *update.caption});
    if (update.mode)
        out.push_back({Kind::Checked, ModeControl(*update.mode).name, {}});
    if (update.frogsChanged)
        out.push_back({Kind::Value, "kikkersUpDown", {}, game.frogsPerKind()});
    if (update.cursorMoved)
        out.push_back({Kind::Cursor, kBoard, {}, game.cursorCell()});
    if (update.recordToggled || (game.recordShown() && (update.wholeBoard || !update.cells.empty())))
        out.push_back({Kind::Record, kRecord, game.recordShown() ? game.record() : std::string(), game.recordShown()});
    if (update.valuesToggled)
        out.push_back({Kind::Pressed, Switch(Command::ToggleValues), {}, game.valuesShown()});
    if (update.recordToggled)
        out.push_back({Kind::Pressed, Switch(Command::ToggleRecord), {}, game.recordShown()});

    if (update.message && !update.message->empty())
        out.push_back({Kind::Announce, "msgLabel", *update.message});
    if (update.caption && viewer.focused == "goBtn")
        out.push_back({Kind::Announce, "goBtn", *update.caption});
    const bool boardSays = viewer.boardSpeaksCursor && viewer.focused == kBoard && update.cursorToNewCell;
    if (update.cursorMoved && !boardSays)
        out.push_back({Kind::Announce, kBoard, game.cursorReport()});
    if (update.valuesToggled && viewer.focused != Switch(Command::ToggleValues))
        out.push_back({Kind::Announce, Switch(Command::ToggleValues),
                       game.valuesShown() ? message::kValuesOn : message::kValuesOff});
    if (update.recordToggled && game.recordShown())
        out.push_back({Kind::Announce, kRecord, game.record()});
    return out;
}

Focus FocusOn(std::string_view control)
{
    for (const Control& c : layout::kControls) {
        if (c.name != control)
            continue;
        switch (c.kind) {
        case ControlKind::UpDown: return Focus::Number;
        case ControlKind::PaintBox: return Focus::Board;
        case ControlKind::BitBtn: return Focus::Button;
        default: return Focus::Elsewhere;
        }
    }
    return Focus::Elsewhere;
}

std::vector<Primitive> FocusMarks(const Game& game, std::string_view focused)
{
    if (focused == "kikkersUpDown") {
        const Bounds text = layout::Named("StaticText1").bounds, arrows = layout::Named("kikkersUpDown").bounds;
        const int right = arrows.left + arrows.width;
        return {Ring({text.left, text.top, right - text.left, text.height})};
    }
    if (focused != kBoard)
        return {};
    const Bounds board = BoardBounds(game);
    std::vector<Primitive> out = {Ring(board)};
    if (const Cell a = game.cursorCell(); a != 0) {
        const Bounds bar = layout::CursorBar(a);
        const int left = board.left + bar.left, top = board.top + bar.top;
        out.push_back({Primitive::Kind::Fill, left, top, left + bar.width, top + bar.height, clHighlight});
    }
    return out;
}

} // namespace frogs
