#include "Face.h"

namespace frogs {

namespace {

constexpr std::string_view kBoard = "PaintBox1";
constexpr std::string_view kNumber = "kikkersUpDown";
constexpr std::string_view kNumberShown = "StaticText1"; // beside the number's arrows
constexpr std::string_view kRecord = layout::kRecordName;

// The teaching switch that carries out the command.
std::string_view Switch(Command command)
{
    for (const layout::TeachingControl& control : layout::kTeaching)
        if (control.command == command)
            return control.name;
    return {};
}

// The ring round a rectangle, right and bottom excluded.
FocusMark Ring(double left, double top, double right, double bottom)
{
    constexpr int margin = layout::kFocusRingMargin;
    return {Primitive::Kind::Band, left - margin, top - margin, right + margin, bottom + margin,
            layout::kFocusRingWidth};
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
    if (update.frogsChanged) {
        const std::string shown = std::to_string(game.frogsPerKind());
        out.push_back({Kind::Text, kNumberShown, shown});
        out.push_back({Kind::Value, kNumber, shown, game.frogsPerKind()});
    }
    if (update.cursorMoved)
        out.push_back({Kind::Cursor, kBoard, {}, game.cursorCell()});
    if (update.recordToggled || update.solvedLine || (game.recordShown() && (update.wholeBoard || !update.cells.empty()))) {
        const RecordText line = game.recordLine();
        out.push_back({Kind::Record, kRecord, line.text, game.recordLineShown(), int(line.deadFrom), int(line.deadTo)});
    }
    if (update.valuesToggled)
        out.push_back({Kind::Pressed, Switch(Command::ToggleValues), {}, game.valuesShown()});
    if (update.recordToggled)
        out.push_back({Kind::Pressed, Switch(Command::ToggleRecord), {}, game.recordShown()});

    if (update.message && !update.message->empty())
        out.push_back({Kind::Announce, "msgLabel", *update.message});
    if (update.caption && viewer.focused == "goBtn")
        out.push_back({Kind::Announce, "goBtn", *update.caption});
    // A board that reports its active cell does so when the cursor comes to
    // a new cell under its focus, and when the focus comes to it.
    const bool boardSays =
        viewer.boardSpeaksCursor && ((viewer.focused == kBoard && update.cursorToNewCell) || update.focusBoard);
    if (update.cursorMoved && !boardSays)
        out.push_back({Kind::Announce, kBoard, game.cursorReport()});
    if (update.valuesToggled && viewer.focused != Switch(Command::ToggleValues))
        out.push_back({Kind::Announce, Switch(Command::ToggleValues),
                       std::string(Tr(game.language(), game.valuesShown() ? message::kValuesOn : message::kValuesOff))});
    if ((update.recordToggled && game.recordShown()) || (update.solvedLine && game.recordLineShown()))
        out.push_back({Kind::Announce, kRecord, game.recordLine().text});
    // Last, once the tip is said: the board has the focus, its cursor on the frog.
    if (update.focusBoard)
        out.push_back({Kind::Focus, kBoard, {}});
    return out;
}

TColor DeadEndMarkColour(const Look& look)
{
    if (look.system)
        return look.system->windowText;
    return Readable(kDeadEndColor, {look.palette.face}, kMoreCaptionContrast);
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

std::vector<FocusMark> FocusMarks(const Game& game, std::string_view focused, Arrangement arrangement, BoardPlace board)
{
    if (focused == kNumber) {
        const Bounds text = PlaceOf(arrangement, kNumberShown), arrows = PlaceOf(arrangement, kNumber);
        return {Ring(text.left, text.top, arrows.left + arrows.width, text.top + text.height)};
    }
    if (focused != kBoard)
        return {};
    const double scale = board.scale;
    std::vector<FocusMark> out = {Ring(board.left, board.top, board.left + BoardWidth(game.frogsPerKind()) * scale,
                                       board.top + kBoardHeight * scale)};
    if (const Cell a = game.cursorCell(); a != 0) {
        const Bounds bar = layout::CursorBar(a);
        const double left = board.left + bar.left * scale, top = board.top + bar.top * scale;
        out.push_back({Primitive::Kind::Fill, left, top, left + bar.width * scale, top + bar.height * scale});
    }
    return out;
}

std::vector<Primitive> FocusMarks(const Game& game, std::string_view focused)
{
    const Bounds board = layout::Named(kBoard).bounds;
    std::vector<Primitive> out;
    for (const FocusMark& m : FocusMarks(game, focused, Arrangement::Window, {double(board.left), double(board.top)}))
        out.push_back({m.kind, int(m.left), int(m.top), int(m.right), int(m.bottom), clHighlight, m.width});
    return out;
}

} // namespace frogs
