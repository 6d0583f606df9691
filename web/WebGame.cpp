// The game layer as the page's script sees it, through embind: the game's
// routines, the input vocabulary and the layout table, with every answer a
// plain JavaScript object. The rules, the layout and the board's pixels stay
// in the game layer; this file only translates. The tests' engine has
// hooks of its own beside it (TestHooks.cpp).
#include "BoardPainter.h"
#include "Face.h"
#include "Game.h"
#include "Help.h"
#include "Input.h"
#include "Layout.h"
#include "Names.h"
#include "Palette.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;
using namespace frogs;

namespace {

// What the browser asks for: its light or dark scheme, with or without
// more contrast. The page's light scheme is the desktop's light palette,
// its dark one a dark desktop's.
Look LookFor(bool dark, bool more) { return {dark ? kDarkPalette : kLightPalette, more}; }

// "#rrggbb", written out by hand: printf would bring 6 KB more WebAssembly.
std::string CssColour(TColor colour)
{
    constexpr char kDigits[] = "0123456789abcdef";
    std::string css = "#";
    for (const int shift : {0, 8, 16}) {
        const unsigned channel = (colour >> shift) & 0xFF;
        css += kDigits[channel >> 4];
        css += kDigits[channel & 0xF];
    }
    return css;
}

val Text(std::string_view text) { return val(std::string(text)); }

val Rect(const Bounds& b)
{
    val rect = val::object();
    rect.set("left", b.left);
    rect.set("top", b.top);
    rect.set("width", b.width);
    rect.set("height", b.height);
    return rect;
}

val Primitives(const std::vector<Primitive>& primitives, const Look& look)
{
    val list = val::array();
    for (const Primitive& p : primitives) {
        val primitive = val::object();
        primitive.set("kind", p.kind == Primitive::Kind::Fill ? "fill" : p.kind == Primitive::Kind::Band ? "band" : "letter");
        primitive.set("left", p.left);
        primitive.set("top", p.top);
        primitive.set("right", p.right);
        primitive.set("bottom", p.bottom);
        primitive.set("colour", CssColour(Ink(p, look)));
        primitive.set("width", p.width);
        primitive.set("letter", std::string(1, p.letter));
        list.call<void>("push", primitive);
    }
    return list;
}

// {shift, ctrl, alt, meta}: the keys held, as the page's script reads them from an event.
Modifiers ToModifiers(const val& held)
{
    return {held["shift"].as<bool>(), held["ctrl"].as<bool>(), held["alt"].as<bool>(), held["meta"].as<bool>()};
}

val ModeButton(Mode mode) { return Text(ModeControl(mode).name); }

// A game and what the page shows of it.
class WebGame {
public:
    WebGame() = default;
    explicit WebGame(const std::string& language) : game_(LanguageOfCode(language)) {}

    // What an update changes on the page: { paint, changes }, each change
    // { kind, control, text, value } in the order to carry them out.
    val Answer(const Update& update)
    {
        val changes = val::array();
        // The page's board is a list of its cells, whose active cell speaks for itself.
        for (const ControlChange& c : shown_.Changes(game_, update, {focused_, true})) {
            val change = val::object();
            change.set("kind", Text(NameOf(c.kind)));
            change.set("control", Text(c.control));
            change.set("text", c.text);
            change.set("value", c.value);
            if (c.markTo > c.markFrom) {
                change.set("markFrom", c.markFrom);
                change.set("markTo", c.markTo);
            }
            changes.call<void>("push", change);
        }
        val answer = val::object();
        answer.set("paint", Primitives(PaintChanges(game_, update), look_));
        answer.set("changes", changes);
        return answer;
    }

    // The element that has the focus now, by its id.
    void SetFocused(std::string id) { focused_ = std::move(id); }

    val Perform(Command command) { return Answer(game_.Perform(command)); }
    val PointerMove(int x, int y, val modifiers, bool anyButton)
    {
        return Answer(game_.PointerMove(x, y, Held(ToModifiers(modifiers), anyButton)));
    }
    val PointerDown() { return Answer(game_.PointerDown()); }
    val Tap(int x, int y) { return Answer(game_.Tap(x, y)); }
    int CellUnderFinger(int x, int y) const { return game_.CellUnderFinger(x, y); }

    // A key: the command it means where the focus is, and what the game's
    // part of it changed.
    val Key(val press, bool helpOpen)
    {
        const KeyPress keyPress{press["key"].as<frogs::Key>(), press["letter"].as<std::string>().c_str()[0],
                                ToModifiers(press), press["repeat"].as<bool>()};
        const Command command = Interpret(keyPress, helpOpen ? Focus::Help : FocusOn(focused_));
        val result = Perform(command);
        result.set("command", command);
        return result;
    }

    // The whole board, for a surface drawn afresh (a new pixel density).
    val PaintBoard() const { return Primitives(frogs::PaintBoard(game_), look_); }
    // The colours of everything drawn from now on; the page repaints.
    void SetLook(bool dark, bool more) { look_ = LookFor(dark, more); }
    // The browser forcing its colours (Windows' high contrast, or a
    // browser's own): the board in them, as the Windows program draws it
    // under high contrast. Each a colour as TColor writes it.
    void SetSystemLook(const val& colours)
    {
        const auto colour = [&](const char* name) { return colours[name].as<TColor>(); };
        look_ = Look::HighContrast({colour("buttonFace"), colour("buttonText"), colour("canvas"), colour("canvasText"),
                                    colour("highlight"), colour("highlightText")});
    }
    // The focus ring and the cursor's bar for the focused element, in form
    // pixels, with the board where the page has put it: [{ kind, left, top,
    // right, bottom, width }], kind "band" (the ring) or "fill" (the bar).
    val FocusMarks(Arrangement arrangement, double boardLeft, double boardTop, double boardScale) const
    {
        val marks = val::array();
        for (const FocusMark& m : frogs::FocusMarks(game_, focused_, arrangement, {boardLeft, boardTop, boardScale})) {
            val mark = val::object();
            mark.set("kind", m.kind == Primitive::Kind::Band ? "band" : "fill");
            mark.set("left", m.left);
            mark.set("top", m.top);
            mark.set("right", m.right);
            mark.set("bottom", m.bottom);
            mark.set("width", m.width);
            marks.call<void>("push", mark);
        }
        return marks;
    }
    std::string SpokenRow() const { return game_.spokenRow(); }
    std::string BoardLabel() const { return frogs::BoardLabel(game_); }
    // What stands on each cell, from the first: "cel 1: X, kan niet verder", ...
    val CellReports() const
    {
        val reports = val::array();
        for (Cell a = 1; a <= CellsInRow(game_.counts()); ++a)
            reports.call<void>("push", Text(game_.cellReport(a)));
        return reports;
    }
    int BoardWidth() const { return frogs::BoardWidth(game_.counts()); }

#ifdef PLOMP_TEST_HOOKS
    // For the tests: everything the game knows, to compare with a game of their own.
    val Inspect() const
    {
        val state = val::object();
        state.set("n", game_.frogsPerKind());
        state.set("y", game_.counts().y);
        state.set("unequal", game_.unequal());
        state.set("row", game_.rowText());
        state.set("modeButton", ModeButton(game_.mode()));
        state.set("caption", game_.caption());
        state.set("message", game_.message());
        state.set("hover", game_.hoverCell());
        state.set("cursor", game_.cursorCell());
        state.set("moveCount", game_.puzzle().moveCount);
        state.set("replayStep", game_.puzzle().replayStep);
        state.set("replayPending", game_.puzzle().replayPending);
        return state;
    }
#endif

private:
    Game game_;
    ShownForm shown_{game_};
    Look look_;
    std::string focused_;
};

// A control of the layout table in the language, as the page's script has it.
val ControlOf(const Control& c, Language language)
{
    val control = Rect(c.bounds);
    control.set("name", Text(c.name));
    control.set("kind", Text(NameOf(c.kind)));
    control.set("caption", Text(Tr(language, c.caption)));
    control.set("fontSize", c.font.height < 0 ? -c.font.height : c.font.height);
    control.set("bold", c.font.bold);
    control.set("clickFocus", c.focusing == Focusing::TabAndClick);
    control.set("tabOrder", c.tabOrder);
    control.set("altKey", c.altKey == 0 ? std::string() : std::string(1, c.altKey));
    control.set("command", c.command);
    control.set("accessibleName", Text(Tr(language, c.accessibleName)));
    control.set("toolTip", layout::ToolTip(language, c));
    return control;
}

// A teaching control in the language: a button under the page's form.
val TeachingOf(const layout::TeachingControl& c, Language language)
{
    val control = val::object();
    control.set("name", Text(c.name));
    control.set("caption", Text(Tr(language, c.caption)));
    control.set("command", c.command);
    control.set("toggles", c.toggles);
    control.set("toolTip", layout::ToolTip(language, c.caption, c.altKey));
    control.set("opens", c.opens.empty() ? val::undefined() : Text(c.opens));
    return control;
}

// The layout table, for the page's style sheet (made from it when the page
// is built) and for its script's wiring.
val Controls(const std::string& code)
{
    const Language language = LanguageOfCode(code);
    val list = val::array();
    for (const Control& c : layout::kControls)
        list.call<void>("push", ControlOf(c, language));
    return list;
}

// A finger's arrangement of the form: its size, each control's rectangle
// and font size by name (the buttons under the form too), the numbers'
// arrows, the board's band, the record's room and the least size of a
// target and of the gap between two.
val Finger(const FingerForm& finger)
{
    val form = Rect({0, 0, finger.clientWidth, finger.clientHeight});
    val placements = val::object();
    for (const Placement& p : finger.placements) {
        val control = Rect(p.bounds);
        control.set("fontSize", -p.fontHeight);
        placements.set(std::string(p.name), control);
    }
    form.set("controls", placements);
    form.set("upArrow", Rect(finger.upArrow));
    form.set("downArrow", Rect(finger.downArrow));
    form.set("yUpArrow", Rect(finger.yUpArrow));
    form.set("yDownArrow", Rect(finger.yDownArrow));
    form.set("boardBand", Rect(finger.boardBand));
    form.set("recordRoom", Rect(finger.recordRoom));
    form.set("followsBoardFrom", finger.followsBoardFrom);
    form.set("thumb", kThumb);
    form.set("gap", kGap);
    return form;
}

val Form(const std::string& code)
{
    const Language language = LanguageOfCode(code);
    const auto tr = [language](std::string_view dutch) { return Text(Tr(language, dutch)); };
    val form = Rect({0, 0, layout::kClientWidth, layout::kClientHeight});
    form.set("fontSize", -layout::kFormFont.height);
    form.set("upArrow", Rect(layout::UpArrow()));
    form.set("downArrow", Rect(layout::DownArrow()));
    form.set("recordLine", Rect(layout::kRecordLine));
    form.set("language", Text(CodeOf(language)));
    form.set("upArrowName", tr(layout::kUpArrowName));
    form.set("downArrowName", tr(layout::kDownArrowName));
    form.set("modeGroupName", tr(layout::kModeGroupName));
    form.set("focusRingMargin", layout::kFocusRingMargin);
    form.set("focusRingWidth", layout::kFocusRingWidth);
    form.set("cellHeight", kLetterCellHeight);
    form.set("letterEm", -kLetterFont.height);
    form.set("letterAscent", kLetterAscent);
    form.set("boardHeight", kBoardHeight);
    form.set("cellWidth", kCellWidth);
    // The foot of the cursor's bar under the board, in board pixels.
    form.set("cursorBarFoot", layout::CursorBar(1).top + layout::CursorBar(1).height);
    form.set("tapSlop", kTapSlop);
    form.set("title", tr(layout::kTitle));
    form.set("description", tr(kAboutSummary));
    form.set("minFrogs", kMinFrogsPerKind);
    form.set("maxFrogs", kMaxFrogsPerKind);
    form.set("helpName", Text(layout::kHelpName));
    form.set("helpCaption", tr(layout::kHelpCaption));
    form.set("helpTouchCaption", tr(layout::kHelpTouchCaption));
    form.set("newReleaseName", Text(layout::kNewReleaseName));
    form.set("newReleaseCaption", tr(layout::kNewReleaseCaption));
    form.set("turnHintName", Text(layout::kTurnHintName));
    form.set("turnHintCaption", tr(layout::kTurnHintCaption));
    form.set("narrowestFingerCell", layout::kNarrowestFingerCell);
    form.set("recordFontSize", -layout::kRecordFont.height);
    form.set("closeCaption", tr(kCloseCaption));
    form.set("recordName", Text(layout::kRecordName));
    form.set("recordAccessibleName", tr(layout::kRecordAccessibleName));
    form.set("aboutHtml", AboutHtml(language));
    form.set("helpTitle", tr(kHelpTitle));
    form.set("helpHtml", PageHelpHtml(language, "touch-only"));
    form.set("upright", Finger(upright::kForm));
    form.set("side", Finger(side::kForm));
    // The controls that choose the modes, in the modes' order.
    val modes = val::array();
    for (const Mode mode : kModes)
        modes.call<void>("push", ModeButton(mode));
    form.set("modeButtons", modes);
    // What the form shows first: the chosen mode, and the control with the focus.
    form.set("chosenMode", Text(FormStateOf(Game(language)).chosenMode));
    form.set("startFocus", Text(StartFocus()));
    // The buttons beside the help's, and the record line one opens.
    val teaching = val::array();
    for (const layout::TeachingControl& c : layout::kTeaching)
        teaching.call<void>("push", TeachingOf(c, language));
    form.set("teaching", teaching);
    // Unequal counts: the switch under the form, the Y-frogs' number's
    // controls, and the table's controls that stand and read otherwise then,
    // each as the controls list has it.
    val unequal = val::object();
    unequal.set("switch", TeachingOf(layout::kUnequalSwitch, language));
    val changed = val::array();
    for (const layout::UnequalPlace& place : layout::kUnequalPlaces)
        changed.call<void>("push", ControlOf(layout::WindowControl(place.name, true), language));
    for (const Control& c : layout::kYNumber)
        changed.call<void>("push", ControlOf(c, language));
    unequal.set("controls", changed);
    unequal.set("upArrowName", tr(layout::kYUpArrowName));
    unequal.set("downArrowName", tr(layout::kYDownArrowName));
    form.set("unequal", unequal);
    return form;
}

// The page's colours for a look, for its style sheet: the face, the text,
// the highlight (the focus ring and the keyboard cursor) and each control's
// caption, by name; where the look marks a chosen mode and a switch that is
// on (not the plain one), their face, each mode's caption on it and the
// caption of a switch under the form.
val LookColours(bool dark, bool more, bool finger)
{
    Look look = LookFor(dark, more);
    look.finger = finger;
    val colours = val::object();
    colours.set("background", CssColour(look.palette.face));
    colours.set("text", CssColour(look.palette.text));
    colours.set("highlight", CssColour(HighlightColour(look)));
    val captions = val::object();
    for (const Control& c : layout::kControls)
        captions.set(std::string(c.name), CssColour(CaptionColour(c.font.color, look, kButtonShading)));
    colours.set("captions", captions);
    colours.set("deadEnd", CssColour(DeadEndMarkColour(look)));
    if (!look.plain()) {
        const TColor chosen = ChosenFace(look, kButtonShading);
        colours.set("chosen", CssColour(chosen));
        val onChosen = val::object();
        for (const Control& c : layout::kControls)
            if (c.kind == ControlKind::SpeedButton)
                onChosen.set(std::string(c.name), CssColour(CaptionOf(c, look, kButtonShading, true).caption));
        colours.set("captionsOnChosen", onChosen);
        colours.set("textOnChosen", CssColour(CaptionOnChosen(clWindowText, look, kButtonShading)));
    }
    return colours;
}

// The first language of the browser's list (navigator.languages) that the
// program speaks, by its code ("nl", "en", "fr").
std::string ChooseLanguageOf(const val& preferences)
{
    std::vector<std::string> list;
    for (int i = 0, n = preferences["length"].as<int>(); i < n; ++i)
        list.push_back(preferences[i].as<std::string>());
    return std::string(CodeOf(ChooseLanguage(list)));
}

// The codes of every language the program speaks, Dutch first.
val LanguageCodes()
{
    val codes = val::array();
    for (const Language language : Languages())
        codes.call<void>("push", std::string(CodeOf(language)));
    return codes;
}

// Every value of the enum, under its name, for the page's script: the
// game layer's list, so that a new value needs nothing here.
template <class Enum> void Register(const char* name)
{
    emscripten::enum_<Enum> registered(name);
    for (const NamedValue<Enum>& v : Enumerate<Enum>())
        registered.value(std::string(v.name).c_str(), v.value);
}

} // namespace

EMSCRIPTEN_BINDINGS(plompwissel)
{
    using namespace emscripten;
    Register<Command>("Command");
    Register<frogs::Key>("Key");
    Register<Focus>("Focus");
    Register<Arrangement>("Arrangement");
    [[maybe_unused]] const class_<WebGame> game = class_<WebGame>("Game")
        .constructor<>()
        .constructor<const std::string&>()
        .function("perform", &WebGame::Perform)
        .function("pointerMove", &WebGame::PointerMove)
        .function("pointerDown", &WebGame::PointerDown)
        .function("tap", &WebGame::Tap)
        .function("cellUnderFinger", &WebGame::CellUnderFinger)
        .function("key", &WebGame::Key)
        .function("setFocused", &WebGame::SetFocused)
        .function("paintBoard", &WebGame::PaintBoard)
        .function("setLook", &WebGame::SetLook)
        .function("setSystemLook", &WebGame::SetSystemLook)
        .function("focusMarks", &WebGame::FocusMarks)
        .function("spokenRow", &WebGame::SpokenRow)
        .function("boardLabel", &WebGame::BoardLabel)
        .function("cellReports", &WebGame::CellReports)
        .function("boardWidth", &WebGame::BoardWidth);
    value_object<ArrowRepeat::Tick>("ArrowTick").field("step", &ArrowRepeat::Tick::step).field("nextMs", &ArrowRepeat::Tick::nextMs);
    enum_<ArrowRepeat::By>("ArrowBy").value("Mouse", ArrowRepeat::By::Mouse).value("Finger", ArrowRepeat::By::Finger);
    class_<ArrowRepeat>("ArrowRepeat")
        .constructor<>()
        .function("press", &ArrowRepeat::Press)
        .function("ticked", &ArrowRepeat::Ticked)
        .function("moved", &ArrowRepeat::Moved)
        .function("release", &ArrowRepeat::Release)
        .function("cancel", &ArrowRepeat::Cancel);
    class_<WheelSteps>("WheelSteps").constructor<>().function("turned", &WheelSteps::Turned);
    constant("wheelNotch", kWheelNotch);
    // form() and controls() are the Dutch ones: the program's own language.
    function("controls", &Controls);
    function("controls", +[] { return Controls(std::string(CodeOf(Language::Dutch))); });
    function("form", &Form);
    function("form", +[] { return Form(std::string(CodeOf(Language::Dutch))); });
    function("look", &LookColours);
    function("chooseLanguage", &ChooseLanguageOf);
    function("languages", &LanguageCodes);
#ifdef PLOMP_TEST_HOOKS
    // Only in the tests' and the benchmark's build (TestHooks.cpp has the rest).
    game.function("inspect", &WebGame::Inspect);
#endif
}
