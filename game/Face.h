// What a front end shows of the game, decided once for every face: from an
// Update, which control of the layout table changes how and what a screen
// reader is told; where the focus is, in the input rules' words; the focus
// ring and the keyboard cursor's bar in every arrangement of the form; and
// the number's arrow held down, as a small state machine the front end's
// timer drives.
// A front end makes its toolkit's controls from the table, names its events
// in the input vocabulary and carries these out. No toolkit here.
//
// The rules:
// - The board takes its new width before anything is drawn on it.
// - The board's spoken value is the row, cell by cell ("X X X leeg Y Y Y"),
//   told afresh when the row or what is said of one of its cells changes
//   (the move values shown or hidden).
// - A new message is announced whatever has the focus; an emptied line says
//   nothing.
// - The action button's new caption is announced when a mode is chosen
//   under the focus (Alt+A with the focus on it), the one chosen already
//   too: a screen reader names a button when the focus comes to it, not
//   when its caption changes.
// - The record line, while shown, follows every change of the board, and
//   is announced when it is opened. In its place the goal's line comes and
//   goes, announced when it comes.
// - The teaching switches (layout::kTeaching) are down while what they show
//   is shown. The values shown or hidden are announced ("zetwaarden aan",
//   "zetwaarden uit") unless the focus is on their switch, which a screen
//   reader names with its new state by itself.
// - Where the cursor stands is announced when the player moved it or a
//   smaller row moved it. A face whose board reports its active cell by
//   itself (the page's list of cells) leaves that to the board while the
//   board has the focus and the cursor came to a new cell, and when the
//   focus goes to the board (a tip in the try mode).
// - While the counts are unequal the Y-frogs' number shows beside the first,
//   which then counts the X-frogs; the label over them names both.
// - The focus ring goes round the focused number (its text and its arrows
//   together) or the board, never on the board itself, so that it cannot
//   hide the frame on a frog; the cursor's bar shows only while the board
//   has the focus.
#pragma once

#include "BoardPainter.h"
#include "FormState.h"
#include "Game.h"
#include "Input.h"

#include <string>
#include <string_view>
#include <vector>

namespace frogs {

struct ControlChange {
    enum class Kind {
        Width,    // the board's new width in pixels: value
        Text,     // the control's text or caption
        Checked,  // this mode control is down now, the others up
        Value,    // the up-down's value: value, and text as a screen reader says it
        Spoken,   // what a screen reader reads as the control's value
        Cursor,   // the keyboard cursor stands on cell value (0: none)
        Announce, // said to the screen reader now; control: what it is about
        Record,   // the record line under the form: text, shown (value 1) or hidden (0); from
                  // markFrom up to markTo the moves after which no solution was left
        Pressed,  // this teaching switch is down (value 1) or up (0)
        Focus,    // the keyboard focus goes to the control
        Unequal,  // the Y-frogs' number shows (value 1) or not (0), and the first number and the label
                  // stand and read as layout::WindowControl has them then
    };
    Kind kind;
    std::string_view control; // the layout table's name
    std::string text;
    int value = 0;
    int markFrom = 0, markTo = 0;

    bool operator==(const ControlChange&) const = default;
};

// The colour the record line marks its moves into a dead end in, beside
// their underline: the move values' dark red, made readable as text on the
// form's face; with high contrast on, the window's text, and the underline
// alone marks them.
TColor DeadEndMarkColour(const Look& look);

// Their underline, on every face: broken, as a dead end's bar on the board
// is, in the mark's colour, one pixel thick (times the screen's scale):
// dashes of `dash` pixels, `gap` apart, as Qt's dashed line draws them. The
// page underlines them dashed as the browser draws it.
struct Dashes {
    int dash, gap;
};
inline constexpr Dashes kDeadEndUnderline{4, 2};

// The board's name with its row, for a face whose board says both as its
// name (the page's list of cells): "bord: X X X leeg Y Y Y".
std::string BoardLabel(const Game& game);

// Each kind's name, as the page's script writes it ("Checked"); see Names.h.
constexpr std::string_view NameOf(ControlChange::Kind kind)
{
    using Kind = ControlChange::Kind;
    switch (kind) {
    case Kind::Width: return "Width";
    case Kind::Text: return "Text";
    case Kind::Checked: return "Checked";
    case Kind::Value: return "Value";
    case Kind::Spoken: return "Spoken";
    case Kind::Cursor: return "Cursor";
    case Kind::Announce: return "Announce";
    case Kind::Record: return "Record";
    case Kind::Pressed: return "Pressed";
    case Kind::Focus: return "Focus";
    case Kind::Unequal: return "Unequal";
    }
    return {};
}

// What the face knows of itself.
struct Viewer {
    std::string_view focused; // the focused control's name; empty: none of the table's
    bool boardSpeaksCursor = false;
};

// How the controls go from one state of the form to another, in the order
// to carry them out; from a default FormState: the whole form.
std::vector<ControlChange> FormChanges(const FormState& before, const FormState& after);

// What one of the player's actions changed on the face's controls, and what
// a screen reader is told of it, in the order to carry them out: the
// difference between the form before the action and after it, with what
// the action's update says (its message, the cursor it moved, the focus it
// gave the board). The board's pixels are PaintChanges'.
std::vector<ControlChange> ControlChanges(const FormState& before, const FormState& after, const Game& game,
                                          const Update& update, const Viewer& viewer);

// The form as a face has shown it, so that each action is shown as what it
// changed: the face makes it with its game, draws the whole form from it,
// and hands it each update.
class ShownForm {
public:
    explicit ShownForm(const Game& game) : shown_(FormStateOf(game)) {}
    // Everything the form shows now.
    std::vector<ControlChange> Whole() const { return FormChanges({}, shown_); }
    // What the action whose update this is changed, and what is said of it.
    std::vector<ControlChange> Changes(const Game& game, const Update& update, const Viewer& viewer);

private:
    FormState shown_;
};

// The focus, as Interpret needs it, on the control of that name (empty or
// not the table's: elsewhere).
Focus FocusOn(std::string_view control);

// Where a face has put the board: its top-left corner in form pixels, and
// form pixels per board pixel. On the window's form it is where the table
// puts it, unscaled; upright, where the screen's size has put it.
struct BoardPlace {
    double left, top;
    double scale = 1;
};

// A focus mark in form pixels: the ring, a band `width` pixels wide along
// the inside of the rectangle (right and bottom excluded), or the cursor's
// bar, filled; in clHighlight.
struct FocusMark {
    Primitive::Kind kind; // Band or Fill
    double left, top, right, bottom;
    int width = 0;

    bool operator==(const FocusMark&) const = default;
};

// The focus ring and the cursor's bar for the focused control, in the
// arrangement, with the board where the face has put it; nothing when
// neither shows.
std::vector<FocusMark> FocusMarks(const Game& game, std::string_view focused, Arrangement arrangement,
                                  BoardPlace board);
// The same on the window's form, as primitives in client-area pixels.
std::vector<Primitive> FocusMarks(const Game& game, std::string_view focused);

// One of the number's arrows held down, as every toolkit's spin box holds
// it. The mouse steps at the press, again after kRepeatDelayMs and then
// every kRepeatIntervalMs while it is held over the arrow (off it the
// repeat pauses, and goes on as it comes back), and no more when it is let
// go. A finger steps once, at the lift, where it has not moved off: so a
// swipe that starts on an arrow steps nothing; held, it repeats as the mouse
// does after the delay, and steps no more when lifted. The front end starts
// its timer for the delay each call answers (0: none) and calls Ticked when
// it runs out.
class ArrowRepeat {
public:
    enum class By { Mouse, Finger };
    struct Tick {
        bool step;
        int nextMs;
    };
    // The arrow is pressed: whether to step now, and the delay until the
    // first Tick.
    Tick Press(By by = By::Mouse)
    {
        held_ = over_ = true;
        repeated_ = false;
        by_ = by;
        return {by == By::Mouse, kRepeatDelayMs};
    }
    // The timer ran out: whether to step, and the delay until the next Tick.
    Tick Ticked()
    {
        if (!held_)
            return {false, 0};
        repeated_ = repeated_ || over_;
        return {over_, kRepeatIntervalMs};
    }
    // The pointer moved while held, over the arrow or off it. A finger off
    // it (or moved further than a tap's slop) is a swipe: it steps nothing
    // more.
    void Moved(bool over)
    {
        if (by_ == By::Finger && !over)
            held_ = false;
        over_ = over;
    }
    // Let go: whether to step, as a finger's tap that did not repeat does.
    bool Release()
    {
        const bool step = held_ && by_ == By::Finger && over_ && !repeated_;
        held_ = false;
        return step;
    }
    // The press is taken away (the pointer left the window, a dialog came).
    void Cancel() { held_ = false; }
    // Whether the arrow shows pressed: held over it.
    bool held() const { return held_ && over_; }

private:
    bool held_ = false, over_ = false, repeated_ = false;
    By by_ = By::Mouse;
};

// The mouse's wheel over the number: each notch one step, up for more
// frogs; a wheel that turns in finer steps (a touchpad) steps once a notch's
// worth has come.
inline constexpr int kWheelNotch = 120; // as Windows and Qt count a notch
class WheelSteps {
public:
    // The wheel turned by delta (kWheelNotch a notch, up positive): the
    // steps to take now, up positive.
    int Turned(int delta)
    {
        rest_ += delta;
        const int steps = rest_ / kWheelNotch;
        rest_ -= steps * kWheelNotch;
        return steps;
    }

private:
    int rest_ = 0;
};

} // namespace frogs
