// The form's face as data: where each control stands, what it says, in
// which font and colour, how the keyboard reaches it and what it does. Every
// face makes its controls from this table: the Qt window places its widgets
// by it, the Windows program its Win32 controls, and the page's style sheet
// and markup are generated from it, so that no face can stand apart. No
// toolkit here.
#pragma once

#include "Catalogue.h"
#include "Command.h"
#include "Puzzle.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace frogs {

// A colour written $00BBGGRR: blue in the high byte, red in the low byte.
// Values with the top byte 0xFF name a system colour, which each front end
// takes from its desktop's palette.
using TColor = std::uint32_t;

inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clHighlight = 0xFF00000D; // the focus ring and the keyboard cursor
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;

// How a text is drawn: its size, weight and colour. Every text is drawn in
// Liberation Sans, which has Arial's metrics. The height is the em size in
// pixels (the character height without internal leading), written negative
// as a Windows font's height is.
struct TextStyle {
    int height = -11;
    bool bold = false;
    TColor color = clWindowText;
};

// Left, top, width, height in client-area pixels.
struct Bounds {
    int left, top, width, height;
    constexpr int centreX() const { return left + width / 2; }
    constexpr int centreY() const { return top + height / 2; }

    bool operator==(const Bounds&) const = default;
};

enum class ControlKind { Label, StaticText, UpDown, SpeedButton, BitBtn, PaintBox };

// Each kind's name, as the page's script writes it ("UpDown"); see Names.h.
constexpr std::string_view NameOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "Label";
    case ControlKind::StaticText: return "StaticText";
    case ControlKind::UpDown: return "UpDown";
    case ControlKind::SpeedButton: return "SpeedButton";
    case ControlKind::BitBtn: return "BitBtn";
    case ControlKind::PaintBox: return "PaintBox";
    }
    return {};
}

// How a control gets the keyboard focus.
enum class Focusing {
    Never,
    TabOnly, // by Tab, not by a click (the board: a click plays, it does not select)
    TabAndClick,
};

struct Control {
    std::string_view name; // the widget's and the page element's name
    ControlKind kind;
    Bounds bounds;
    std::string_view caption;
    TextStyle font;
    Focusing focusing = Focusing::Never;
    // The control's place in the Tab chain, from 1; 0: not in it.
    int tabOrder = 0;
    // Alt and this letter click it; 0: no shortcut.
    char altKey = 0;
    Command command = Command::None;
    // What a screen reader calls it; empty: its caption, which it follows as
    // the caption changes.
    std::string_view accessibleName = {};
};

// The board surface in pixels: every cell is kCellWidth wide, counted from
// the surface's left edge, so cell a spans 20(a-1) .. 20a-1.
inline constexpr int kCellWidth = 20;
inline constexpr int kBoardHeight = 30;
inline constexpr int BoardWidth(Counts counts) { return kCellWidth * CellsInRow(counts); }
// Where the pointer stands on a cell when the cursor points at it.
inline constexpr int CellCentreX(Cell a) { return kCellWidth * a - kCellWidth / 2; }
inline constexpr int kCellCentreY = kBoardHeight / 2;

namespace layout {

// The form's title: the window's caption, the page's title and what a
// screen reader calls the form.
inline constexpr std::string_view kTitle = N_("plompwissel analyse");
inline constexpr int kClientWidth = 461;
inline constexpr int kClientHeight = 215;
// The form's own font, for whatever does not set one.
inline constexpr TextStyle kFormFont{-11};

// clang-format off
inline constexpr Control kControls[] = {
    // name            kind                       left top width height  caption           font
    // TRANSLATORS: the label above the number of frogs, 13 px in a room 117 px wide and one line high.
    {"Label1",        ControlKind::Label,       {24,  16, 117, 16}, N_("aantal kikkers/soort"), {-13}},
    {"StaticText1",   ControlKind::StaticText,  {24,  48,  73, 25}, "3",                    {-19, true},
        Focusing::Never, 0, 0, Command::None, N_("aantal kikkers/soort")},
    {"kikkersUpDown", ControlKind::UpDown,      {97,  48,  18, 25}, "",                     {-11},
        Focusing::TabAndClick, 1, 0, Command::None, N_("aantal kikkers/soort")},
    // TRANSLATORS: the play mode's button, 13 px bold in a button 71 px wide: some 60 px of room.
    {"playBtn",       ControlKind::SpeedButton, {136, 48,  71, 25}, N_("probeer"),          {-13, true, clPurple},
        Focusing::Never, 0, 'P', Command::ChooseTry},
    // TRANSLATORS: the analyse mode's button, 13 px bold in a button 81 px wide: some 70 px of room.
    {"analyseBtn",    ControlKind::SpeedButton, {208, 48,  81, 25}, N_("analyse"),          {-13, true, clNavy},
        Focusing::Never, 0, 'A', Command::ChooseAnalyse},
    // TRANSLATORS: the replay mode's button, 13 px bold in a button 81 px wide: some 70 px of room.
    {"replayBtn",     ControlKind::SpeedButton, {288, 48,  81, 25}, N_("replay"),           {-13, true, clGreen},
        Focusing::Never, 0, 'R', Command::ChooseReplay},
    // TRANSLATORS: puts the start position back; 13 px bold in a button 75 px wide: some 64 px of room.
    {"clearBtn",      ControlKind::BitBtn,      {368, 48,  75, 25}, N_("clear"),            {-13, true, clRed},
        Focusing::TabAndClick, 2, 'C', Command::Clear},
    // 420: the width for N = 10; the window sets it for N.
    {"PaintBox1",     ControlKind::PaintBox,    {24, 104, 420, 30}, "",                     {-11},
        Focusing::TabOnly, 4, 0, Command::None, N_("bord")},
    {"msgLabel",      ControlKind::Label,       {24, 160, 329, 25}, "",                     {-13, true},
        Focusing::Never, 0, 0, Command::None, N_("melding")},
    // TRANSLATORS: takes the last move back; 16 px bold in a button 75 px wide: some 63 px of room.
    {"goBtn",         ControlKind::BitBtn,      {368, 160, 75, 30}, N_("terug"),            {-16, true, clPurple},
        Focusing::TabAndClick, 3, 0, Command::Action},
};
// clang-format on

// The control of that name. A name not in the table is a compile error where
// the call is evaluated as a constant; at run time (the window makes its
// controls by name) it throws, and the window's tests make every control.
constexpr const Control& Named(std::string_view name)
{
    for (const Control& control : kControls)
        if (control.name == name)
            return control;
    throw "no control of that name";
}

// The number's arrows, stacked in the up-down's rectangle, in client-area
// pixels: the upper one takes the upper half, rounded down; and what a
// screen reader calls them, and the mode buttons together.
inline constexpr std::string_view kUpArrowName = N_("meer kikkers");
inline constexpr std::string_view kDownArrowName = N_("minder kikkers");
inline constexpr std::string_view kModeGroupName = N_("modus");
constexpr Bounds UpArrow(Bounds b = Named("kikkersUpDown").bounds) { return {b.left, b.top, b.width, b.height / 2}; }
constexpr Bounds DownArrow(Bounds b = Named("kikkersUpDown").bounds)
{
    return {b.left, b.top + b.height / 2, b.width, b.height - b.height / 2};
}

// The controls that Tab reaches, in its order.
std::vector<const Control*> TabChain();

// The shortcut of an Alt letter as every face writes it: "Alt+P".
std::string AltKeyName(char letter);

// A control's tool tip: its caption in the language and its shortcut,
// "probeer (Alt+P)", "play (Alt+P)".
std::string ToolTip(Language language, std::string_view caption, char altKey);
inline std::string ToolTip(Language language, const Control& control)
{
    return ToolTip(language, control.caption, control.altKey);
}

// The focus ring is drawn this far outside a control (or the number's pair
// of controls), 2 pixels wide.
inline constexpr int kFocusRingMargin = 3;
inline constexpr int kFocusRingWidth = 2;

// The record of the moves, while it is shown: a line under the form, from
// the message line's left edge to the action button's right one, in the
// message line's font but not bold; the text wraps, and the form grows by
// the lines it takes and a margin under them.
inline constexpr std::string_view kRecordName = "verloopLabel";
inline constexpr std::string_view kRecordAccessibleName = N_("verloop");
constexpr Bounds RecordLineUnder(int formHeight, Bounds message, Bounds action)
{
    return {message.left, formHeight, action.left + action.width - message.left, 16};
}
inline constexpr Bounds kRecordLine = RecordLineUnder(kClientHeight, Named("msgLabel").bounds, Named("goBtn").bounds);
inline constexpr TextStyle kRecordFont{-13};
inline constexpr int kRecordMargin = 8;

// The record line with its text wrapped at the line's width to textHeight
// pixels, as the toolkit measures it: at least one line high.
constexpr Bounds RecordLine(int textHeight)
{
    Bounds line = kRecordLine;
    line.height = textHeight > line.height ? textHeight : line.height;
    return line;
}

// The form's height with the record line shown that high (0: hidden).
constexpr int FormHeight(int recordHeight)
{
    return kClientHeight + (recordHeight > 0 ? recordHeight + kRecordMargin : 0);
}

// What the puzzle teaches, beside the help: the move values shown or not, a
// tip, and the record of the moves (the line above) shown or not. The page
// has a button for each under the form beside "hulp"; a desktop window has
// them as the items of the form's context menu, with their keys. The caption
// is also what a screen reader calls it.
struct TeachingControl {
    std::string_view name; // the page's button
    std::string_view caption;
    char altKey;
    Command command;
    bool toggles; // a switch, down (checked) while what it shows is shown
    std::string_view opens = {}; // the control it shows and hides, where that is one of its own
};
inline constexpr TeachingControl kTeaching[] = {
    // TRANSLATORS: a switch under the form and an item of its menu: shows the move values; keep it as short as the Dutch.
    {"zetwaardenBtn", N_("zetwaarden"), 'W', Command::ToggleValues, true},
    // TRANSLATORS: a button under the form and an item of its menu: names the next move to a solution.
    {"tipBtn", N_("tip"), 'I', Command::Tip, false},
    // TRANSLATORS: a switch under the form and an item of its menu: shows the log of the moves; a phone held upright
    // leaves it the room of "verloop".
    {"verloopBtn", N_("verloop"), 'L', Command::ToggleRecord, true, kRecordName},
};

// Unequal counts, a number of Y-frogs of their own: a teaching switch of
// the forms that have the second number (an item of a desktop window's
// menu, a button under the page a mouse plays), with its Alt key; down
// while the counts are unequal.
inline constexpr TeachingControl kUnequalSwitch =
    // TRANSLATORS: an item of the form's menu and a button under the form: the X-frogs and the Y-frogs in numbers of
    // their own ("ongelijk aantal").
    {"ongelijkBtn", N_("ongelijk aantal"), 'N', Command::ToggleUnequal, true};

// While the counts are unequal the form shows the Y-frogs' number beside
// the X-frogs', each its text and its arrows, both narrower than the one
// number of N of each kind, and the label over them names both. The Y-frogs'
// arrows come after the X-frogs' in the Tab chain.
// clang-format off
inline constexpr Control kYNumber[] = {
    {"StaticText2",   ControlKind::StaticText,  {74,  48,  28, 25}, "3",                    {-19, true},
        Focusing::Never, 0, 0, Command::None, N_("aantal Y-kikkers")},
    {"yUpDown",       ControlKind::UpDown,      {102, 48,  18, 25}, "",                     {-11},
        Focusing::TabAndClick, 0, 0, Command::None, N_("aantal Y-kikkers")},
};
// clang-format on
struct UnequalPlace {
    std::string_view name;
    Bounds bounds;
    std::string_view caption;        // empty: the table's
    std::string_view accessibleName; // empty: the table's
};
inline constexpr UnequalPlace kUnequalPlaces[] = {
    // TRANSLATORS: the label over the two numbers of unequal counts, the X-frogs' and the Y-frogs', 13 px in 200 px.
    {"Label1",        {24, 16, 200, 16}, N_("aantal X- en Y-kikkers"), {}},
    {"StaticText1",   {24, 48,  28, 25}, {}, N_("aantal X-kikkers")},
    {"kikkersUpDown", {52, 48,  18, 25}, {}, N_("aantal X-kikkers")},
};
inline constexpr std::string_view kYUpArrowName = N_("meer Y-kikkers");
inline constexpr std::string_view kYDownArrowName = N_("minder Y-kikkers");

// The window's control of that name, in the table or the Y-frogs' number,
// as it stands with the counts equal or unequal.
constexpr Control WindowControl(std::string_view name, bool unequal)
{
    for (const Control& control : kYNumber)
        if (control.name == name)
            return control;
    Control control = Named(name);
    if (unequal)
        for (const UnequalPlace& place : kUnequalPlaces)
            if (place.name == name) {
                control.bounds = place.bounds;
                control.caption = place.caption.empty() ? control.caption : place.caption;
                control.accessibleName = place.accessibleName.empty() ? control.accessibleName : place.accessibleName;
            }
    return control;
}
// Side by side, 4 pixels apart, and clear of the mode buttons.
constexpr int RightOf(const Control& c) { return c.bounds.left + c.bounds.width; }
static_assert(WindowControl("kikkersUpDown", false).bounds == Named("kikkersUpDown").bounds);
static_assert(RightOf(WindowControl("kikkersUpDown", true)) + 4 == WindowControl("StaticText2", true).bounds.left);
static_assert(RightOf(WindowControl("yUpDown", true)) < Named("playBtn").bounds.left);

// The page's help button, first under the form; and what a screen reader
// calls a desktop window's menu of the teaching controls.
inline constexpr std::string_view kHelpName = "helpBtn";
inline constexpr std::string_view kHelpCaption = N_("hulp (F1)");
// On a touch screen, which has no F1 to press.
inline constexpr std::string_view kHelpTouchCaption = N_("hulp");
// A page left open when a new release of it came: the line that loads it.
inline constexpr std::string_view kNewReleaseName = "newRelease";
inline constexpr std::string_view kNewReleaseCaption = N_("nieuwe versie: opnieuw laden");
inline constexpr std::string_view kTeachingMenuName = N_("zetwaarden, tip en verloop");
// A phone held upright whose cells are narrow for a finger (many frogs):
// the line that says so once, in the message line's place.
inline constexpr std::string_view kTurnHintName = "turnHint";
inline constexpr std::string_view kTurnHintCaption = N_("Houd de telefoon dwars voor grotere vakjes.");
// The narrowest cell, in CSS pixels, that a finger plays without that line.
inline constexpr int kNarrowestFingerCell = 24;

// A letter of a shortcut in upper case, as the table writes them.
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Where the caption holds its Alt letter, in either case, which a face that
// shows access keys underlines: its first such letter; npos for none.
constexpr std::size_t AccessKeyAt(std::string_view caption, char altKey)
{
    for (std::size_t i = 0; altKey != 0 && i < caption.size(); ++i)
        if (UpperCase(caption[i]) == UpperCase(altKey))
            return i;
    return std::string_view::npos;
}
static_assert(AccessKeyAt("probeer", 'P') == 0 && AccessKeyAt("zetwaarden", 'W') == 3 && AccessKeyAt("terug", 0) == std::string_view::npos);

// What Alt and the letter (in either case) ask for: the command of the
// form's control or teaching control that has it as its key; None for a
// letter no control has.
Command AltKeyCommand(char letter);

// The keys held with Ctrl, which press no control.
struct CtrlKey {
    char letter;
    Command command;
};
inline constexpr CtrlKey kCtrlKeys[] = {{'Z', Command::Undo}, {'Q', Command::Quit}};

// What Ctrl and the letter (in either case) ask for; None for a letter
// that is not one of them.
Command CtrlKeyCommand(char letter);

// The key of a Ctrl command as the language's keyboards name it: "Ctrl+Z",
// German "Strg+Z".
std::string CtrlKeyName(Language language, Command command);

// The keyboard cursor: a bar under its cell, 4 pixels in from each side and
// 5 below the board, in board pixels.
inline constexpr Bounds CursorBar(Cell a)
{
    return {kCellWidth * (a - 1) + 4, Named("PaintBox1").bounds.height + 4, kCellWidth - 8, 3};
}

} // namespace layout

// The same form arranged for a finger, on a touch screen: every control of
// the layout table placed afresh, and with them the page's buttons under the
// form (the help's, the teaching controls' and the line that loads a new
// release), in form pixels; every one a finger can press at least kThumb
// wide and high and kGap from the next. Names, captions, colours, tab
// order, shortcuts and commands stay the table's. The board has no fixed
// place: it goes across its band, its cells as wide as the band allows and
// its whole surface scaled alike, centred in the band; under the band is
// room for the keyboard cursor's bar under the largest board. The record of
// the moves has a room of its own, which nothing else shares, kept whether
// it is shown or not, which holds the longest record: so nothing moves as it
// opens, grows or closes. The page zooms the whole arrangement to the screen, as large as it fits, and
// never below 1 on the screens it is made for.
inline constexpr int kThumb = 44;
inline constexpr int kGap = 4;

struct Placement {
    std::string_view name;
    Bounds bounds;
    int fontHeight; // as TextStyle::height; the letters of the board are the painter's
};

struct FingerForm {
    int clientWidth, clientHeight;
    std::span<const Placement> placements;
    Bounds boardBand;
    Bounds upArrow, downArrow;   // in the up-down's rectangle, kGap apart
    Bounds yUpArrow, yDownArrow; // the same in the Y-frogs' up-down's
    Bounds recordRoom;           // the record's text, wrapped at the room's width
    // 0: the board is centred in its band, and nothing moves with it.
    // Otherwise the board stands at the band's top, and what stands from
    // here down (placements and the record's room, which keeps its foot)
    // follows the foot of the cursor's bar under the board: as N grows the
    // board grows shorter and the record's room, which then holds longer
    // records, taller. The places written are those under the highest
    // board, as high as the band.
    int followsBoardFrom = 0;

    // How far up what follows the board moves under a board that high, in
    // form pixels: as far as the foot of the cursor's bar under it.
    constexpr double FollowingShift(double boardHeight) const
    {
        if (followsBoardFrom == 0)
            return 0;
        const Bounds bar = layout::CursorBar(1);
        return (boardBand.height - boardHeight) * (bar.top + bar.height) / kBoardHeight;
    }

    // The control's place. A name not in it is a compile error where the
    // call is evaluated as a constant.
    constexpr Bounds Placed(std::string_view name) const
    {
        for (const Placement& p : placements)
            if (p.name == name)
                return p.bounds;
        throw "no placement of that name";
    }
};

// Held upright, on a screen 320 pixels wide or more: one column, the
// number's arrows side by side (the fewer left), a row for unequal counts
// (their switch, and beside it the Y-frogs' number while it is down) and
// the record's room at the foot. The line of a new release, which comes
// seldom and loads with a tap, stands over the message line.
namespace upright {

// clang-format off
inline constexpr Placement kPlacements[] = {
    {"Label1",        {12,   0, 296, 28}, -17},
    {"StaticText1",   {12,  28,  96, 48}, -32},
    {"kikkersUpDown", {112, 28,  96, 48}, -20}, // the arrows' triangles
    {"clearBtn",      {212, 28,  96, 48}, -17},
    {"playBtn",       {12,  82,  94, 48}, -17},
    {"analyseBtn",    {113, 82,  94, 48}, -17},
    {"replayBtn",     {214, 82,  94, 48}, -17},
    {"msgLabel",      {12, 222, 188, 48}, -17},
    {"goBtn",         {208, 222, 100, 48}, -20},
    {"helpBtn",       {8,  276,  84, 44}, -15},
    {"zetwaardenBtn", {96, 276, 100, 44}, -15},
    {"tipBtn",        {200, 276, 44, 44}, -15},
    {"verloopBtn",    {248, 276, 64, 44}, -15},
    {"ongelijkBtn",   {12,  326, 136, 44}, -15},
    {"StaticText2",   {152, 326,  56, 44}, -32},
    {"yUpDown",       {212, 326,  96, 44}, -20},
    {"newRelease",    {12,  222, 188, 48}, -15},
};
// clang-format on
inline constexpr FingerForm kForm{
    .clientWidth = 320,
    .clientHeight = 568,
    .placements = kPlacements,
    .boardBand = {0, 134, 320, 68},
    .upArrow = {162, 28, 46, 48},
    .downArrow = {112, 28, 46, 48},
    .yUpArrow = {262, 326, 46, 44},
    .yDownArrow = {212, 326, 46, 44},
    .recordRoom = {12, 376, 296, 188},
};

} // namespace upright

// On its side, on a screen 320 pixels high or more: two rows of controls
// over the board, which takes the whole width (so that ten frogs a side
// get cells of 24 pixels and more on a screen 568 wide, and a tablet's
// cells grow as large as the band lets them), then the message, the action
// and unequal counts' switch with the Y-frogs' number, and the record's room
// at the foot, as wide as the form; these follow the board's foot as N
// changes. The line of a new release stands over the message line.
namespace side {

// clang-format off
inline constexpr Placement kPlacements[] = {
    {"Label1",        {8,    4, 140, 44}, -15},
    {"StaticText1",   {152,  4,  60, 44}, -28},
    {"kikkersUpDown", {216,  4,  92, 44}, -20},
    {"clearBtn",      {316,  4,  92, 44}, -17},
    {"helpBtn",       {416,  4,  80, 44}, -15},
    {"tipBtn",        {500,  4,  60, 44}, -15},
    {"playBtn",       {8,   52, 100, 44}, -17},
    {"analyseBtn",    {112, 52, 100, 44}, -17},
    {"replayBtn",     {216, 52, 100, 44}, -17},
    {"zetwaardenBtn", {324, 52, 120, 44}, -15},
    {"verloopBtn",    {448, 52, 112, 44}, -15},
    {"msgLabel",      {8,  188, 196, 44}, -17},
    {"goBtn",         {208, 188, 96, 44}, -20},
    {"ongelijkBtn",   {312, 188, 112, 44}, -15},
    {"StaticText2",   {428, 188,  40, 44}, -28},
    {"yUpDown",       {468, 188,  92, 44}, -20},
    {"newRelease",    {8,   188, 196, 44}, -15},
};
// clang-format on
inline constexpr FingerForm kForm{
    .clientWidth = 568,
    .clientHeight = 316,
    .placements = kPlacements,
    .boardBand = {0, 100, 568, 68},
    .upArrow = {264, 4, 44, 44},
    .downArrow = {216, 4, 44, 44},
    .yUpArrow = {516, 188, 44, 44},
    .yDownArrow = {468, 188, 44, 44},
    .recordRoom = {8, 236, 552, 80},
    .followsBoardFrom = 168,
};

} // namespace side

// The form's arrangements: the window's, as the layout table has it, and a
// touch screen's, held upright or on its side.
enum class Arrangement { Window, Upright, Side };

constexpr std::string_view NameOf(Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Window: return "Window";
    case Arrangement::Upright: return "Upright";
    case Arrangement::Side: return "Side";
    }
    return {};
}

// A finger's arrangement of the form. The window has none (its form is the
// layout table): asking for it is a compile error where the call is
// evaluated as a constant, and throws where it is not.
constexpr const FingerForm& FingerFormOf(Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Upright: return upright::kForm;
    case Arrangement::Side: return side::kForm;
    case Arrangement::Window: break;
    }
    throw "the window's form is the layout table";
}

// Where the control stands in the arrangement, in form pixels. (For a
// finger the board has no place of its own: it goes across the band.)
constexpr Bounds PlaceOf(Arrangement arrangement, std::string_view name)
{
    return arrangement == Arrangement::Window ? layout::Named(name).bounds : FingerFormOf(arrangement).Placed(name);
}

} // namespace frogs
