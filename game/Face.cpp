#include "Face.h"

namespace frogs {

namespace {

constexpr std::string_view kBoard = "PaintBox1";
constexpr std::string_view kNumber = "kikkersUpDown";
constexpr std::string_view kNumberShown = "StaticText1"; // beside the number's arrows
constexpr std::string_view kYNumber = "yUpDown";          // the Y-frogs', while the counts are unequal
constexpr std::string_view kYNumberShown = "StaticText2";
constexpr std::string_view kRecord = layout::kRecordName;

// The ring round a rectangle, right and bottom excluded.
FocusMark Ring(double left, double top, double right, double bottom)
{
    // The margin is in form pixels and is added after any scaling of the board, so the ring keeps
    // its distance at every scale.
    constexpr int margin = layout::kFocusRingMargin;
    return {Primitive::Kind::Band, left - margin, top - margin, right + margin, bottom + margin,
            layout::kFocusRingWidth};
}

// The controls from one state to the other; the cursor's place also when it
// stayed, where the player moved it (at the row's end).
std::vector<ControlChange> StateChanges(const FormState& before, const FormState& after, bool cursorMoved)
{
    using Kind = ControlChange::Kind;
    std::vector<ControlChange> out;
    if (after.boardWidth != before.boardWidth)
        out.push_back({Kind::Width, kBoard, {}, after.boardWidth});
    if (after.spokenRow != before.spokenRow || after.cellReports != before.cellReports)
        out.push_back({Kind::Spoken, kBoard, after.spokenRow});
    if (after.message != before.message)
        out.push_back({Kind::Text, "msgLabel", after.message});
    if (after.caption != before.caption)
        out.push_back({Kind::Text, "goBtn", after.caption});
    if (after.chosenMode != before.chosenMode)
        out.push_back({Kind::Checked, after.chosenMode, {}});
    if (after.unequal != before.unequal)
        out.push_back({Kind::Unequal, kYNumber, {}, after.unequal});
    if (after.frogsPerKind != before.frogsPerKind) {
        const std::string shown = std::to_string(after.frogsPerKind);
        out.push_back({Kind::Text, kNumberShown, shown});
        out.push_back({Kind::Value, kNumber, shown, after.frogsPerKind});
    }
    // The Y-frogs' number, while it shows.
    if (after.unequal && (after.yFrogs != before.yFrogs || !before.unequal)) {
        const std::string shown = std::to_string(after.yFrogs);
        out.push_back({Kind::Text, kYNumberShown, shown});
        out.push_back({Kind::Value, kYNumber, shown, after.yFrogs});
    }
    if (cursorMoved || after.cursor != before.cursor)
        out.push_back({Kind::Cursor, kBoard, {}, after.cursor});
    if (after.recordLine != before.recordLine || after.recordLineShown != before.recordLineShown)
        out.push_back({Kind::Record, kRecord, after.recordLine.text, after.recordLineShown,
                       int(after.recordLine.deadFrom), int(after.recordLine.deadTo)});
    for (std::size_t i = 0; i < after.down.size(); ++i)
        if (after.down[i] != before.down[i])
            out.push_back({Kind::Pressed, layout::kTeaching[i].name, {}, after.down[i]});
    return out;
}

} // namespace

std::vector<ControlChange> FormChanges(const FormState& before, const FormState& after)
{
    return StateChanges(before, after, false);
}

std::vector<ControlChange> ControlChanges(const FormState& before, const FormState& after, const Game& game,
                                          const Update& update, const Viewer& viewer)
{
    using Kind = ControlChange::Kind;
    std::vector<ControlChange> out = StateChanges(before, after, update.cursorMoved);
    const bool cursorToNewCell = after.cursor != before.cursor;

    // What is said: what the action wrote, also when it is the same text again.
    if (update.message && !update.message->empty())
        out.push_back({Kind::Announce, "msgLabel", *update.message});
    if ((after.caption != before.caption || update.modeChosen) && viewer.focused == "goBtn")
        out.push_back({Kind::Announce, "goBtn", after.caption});
    // A board that reports its active cell does so when the cursor comes to
    // a new cell under its focus, and when the focus comes to it.
    const bool boardSays =
        viewer.boardSpeaksCursor && ((viewer.focused == kBoard && cursorToNewCell) || update.focusBoard);
    if (update.cursorMoved && !boardSays)
        out.push_back({Kind::Announce, kBoard, game.cursorReport()});
    const std::string_view values = TeachingSwitch(Command::ToggleValues);
    const bool valuesShown = after.switchedOn(Command::ToggleValues);
    if (valuesShown != before.switchedOn(Command::ToggleValues) && viewer.focused != values)
        out.push_back({Kind::Announce, values,
                       std::string(Tr(game.language(), valuesShown ? message::kValuesOn : message::kValuesOff))});
    const bool recordOpened = after.switchedOn(Command::ToggleRecord) && !before.switchedOn(Command::ToggleRecord);
    if (recordOpened || (after.recordLineShown && !before.recordLineShown))
        out.push_back({Kind::Announce, kRecord, after.recordLine.text});
    // Last, once the tip is said: the board has the focus, its cursor on the frog.
    if (update.focusBoard)
        out.push_back({Kind::Focus, kBoard, {}});
    return out;
}

std::vector<ControlChange> ShownForm::Changes(const Game& game, const Update& update, const Viewer& viewer)
{
    FormState now = FormStateOf(game);
    std::vector<ControlChange> changes = ControlChanges(shown_, now, game, update, viewer);
    shown_ = std::move(now);
    return changes;
}

std::string BoardLabel(const Game& game)
{
    return std::string(Tr(game.language(), layout::Named(kBoard).accessibleName)) + ": " + game.spokenRow();
}

TColor DeadEndMarkColour(const Look& look)
{
    if (look.system)
        return look.system->windowText;
    return Readable(kDeadEndColor, {look.palette.face}, kMoreCaptionContrast);
}

Focus FocusOn(std::string_view control)
{
    if (control == kYNumber)
        return Focus::YNumber;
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
    if (focused == kNumber || focused == kYNumber) {
        const bool y = focused == kYNumber;
        const auto place = [&](std::string_view name) {
            return arrangement == Arrangement::Window ? layout::WindowControl(name, game.unequal()).bounds
                                                      : PlaceOf(arrangement, name);
        };
        const Bounds text = place(y ? kYNumberShown : kNumberShown), arrows = place(y ? kYNumber : kNumber);
        // Where what stands under the board follows its foot, the number moves up with it.
        double up = 0;
        if (arrangement != Arrangement::Window) {
            const FingerForm& finger = FingerFormOf(arrangement);
            if (finger.followsBoardFrom > 0 && text.top >= finger.followsBoardFrom)
                up = finger.FollowingShift(kBoardHeight * board.scale);
        }
        return {Ring(text.left, text.top - up, arrows.left + arrows.width, text.top + text.height - up)};
    }
    if (focused != kBoard)
        return {};
    const double scale = board.scale;
    std::vector<FocusMark> out = {Ring(board.left, board.top, board.left + BoardWidth(game.counts()) * scale,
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
    // The scale is left at its default of 1, so board pixels and form pixels are the same here.
    for (const FocusMark& m : FocusMarks(game, focused, Arrangement::Window, {double(board.left), double(board.top)}))
        out.push_back({m.kind, int(m.left), int(m.top), int(m.right), int(m.bottom), clHighlight, m.width});
    return out;
}

} // namespace frogs
