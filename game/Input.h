// What a player presses, in the game's own words. Each front end only names
// its toolkit's events in this vocabulary and carries out the Command that
// Interpret answers; what a key means, with which modifiers, where the focus
// is and whether a held key repeats is decided here once. No Qt here.
//
// The rules:
// - A key with the Meta (Super, Windows, Command) key held belongs to the
//   desktop, never to the game. For the pointer, Meta counts as held like
//   Shift, Ctrl, Alt and any mouse button: a pointer moved with one of them
//   held does not hover.
// - Alt with P, A, R or C (and nothing else held) clicks probeer, analyse,
//   replay or clear, wherever the focus is; Alt+W shows or hides the move
//   values ("zetwaarden"), Alt+I gives a tip and Alt+L shows or hides the
//   record of the moves ("verloop"); Ctrl+Z takes back, Ctrl+Q
//   quits, F1 opens the help. With Shift held as well they are not these
//   keys. (The browsers take Alt with F, E, V, S, B, T and H for their menus.)
// - Without modifiers: Up and Down on the number, Left and Right on the
//   board move; Space and Enter on the board act as a click on the cursor's
//   frog, and Enter on a button presses it. (Space on a button is the
//   button's own: it presses it when the key comes up.)
// - The arrows are the game's keys wherever the focus is, with Shift, Ctrl
//   or Alt held too: where they move nothing they do nothing (Swallow), so
//   that they neither move the focus nor scroll the page. The help's
//   arrows are the help's.
// - A held key's repeats repeat the arrows and Ctrl+Z; a repeat of any other
//   key is not a new press and does nothing.
// - While the help is open the game's keys wait; Escape closes it.
// - A finger or a pen does not hover: it plays by taps (Game::Tap), each on
//   the whole cell it lands in; the mouse's pointer hovers and presses on a
//   cell's smaller sensitive area (Game::CellAt). A touch is a tap when it
//   lifts in the cell it came down on, having moved at most kTapSlop screen
//   pixels: a swipe, or a finger resting and sliding, plays nothing.
// - The number's arrows step as a spin box's do (ArrowRepeat): the mouse at
//   the press, then after kRepeatDelayMs every kRepeatIntervalMs while held
//   over the arrow; a finger at the lift, or held, as the mouse after the
//   delay. The mouse's wheel over the number steps once a notch.
#pragma once

#include "Command.h"

#include <string_view>

namespace frogs {

// The keys the game answers; a front end ignores every other key.
enum class Key { Left, Right, Up, Down, Space, Enter, Escape, F1, Letter };

// Each key's name, as the page's script writes it ("Left"); see Names.h.
constexpr std::string_view NameOf(Key key)
{
    switch (key) {
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Space: return "Space";
    case Key::Enter: return "Enter";
    case Key::Escape: return "Escape";
    case Key::F1: return "F1";
    case Key::Letter: return "Letter";
    }
    return {};
}

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;

    bool none() const { return !shift && !ctrl && !alt && !meta; }
};

struct KeyPress {
    Key key;
    char letter = 0; // for Key::Letter: the letter, either case
    Modifiers modifiers;
    bool repeat = false; // the key is held and this is its automatic repeat
};

// Where the keyboard focus is.
enum class Focus { Number, YNumber, Board, Button, Help, Elsewhere }; // YNumber: the Y-frogs', while unequal

constexpr std::string_view NameOf(Focus focus)
{
    switch (focus) {
    case Focus::Number: return "Number";
    case Focus::YNumber: return "YNumber";
    case Focus::Board: return "Board";
    case Focus::Button: return "Button";
    case Focus::Help: return "Help";
    case Focus::Elsewhere: return "Elsewhere";
    }
    return {};
}

Command Interpret(const KeyPress& press, Focus focus);

// Whether a pointer moved with these modifiers and buttons is "held".
inline bool Held(const Modifiers& modifiers, bool anyButton) { return anyButton || !modifiers.none(); }

inline constexpr int kTapSlop = 8; // CSS pixels on a page

inline constexpr int kRepeatDelayMs = 300;
inline constexpr int kRepeatIntervalMs = 100;

} // namespace frogs
