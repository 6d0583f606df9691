// The board's pixels, once for every front end: the game's state and an
// Update become a short list of drawing primitives in the order they are to
// be drawn. A front end carries each one out on its surface (QPainter, a
// canvas) and places no cell, frame or letter of its own. The focus ring
// round the board and the keyboard cursor's bar under it are drawn on the
// form, not on the board: Face.h makes them of the same primitives. No Qt
// here.
#pragma once

#include "Game.h"
#include "Palette.h"

#include <vector>

namespace frogs {

inline constexpr TColor kCellColor = 0xF0FFFF;      // pale yellow, also the surface fill
inline constexpr TColor kFrameColor = 0x0000C0;     // dark red frame round the surface
inline constexpr TColor kHighlightColor = 0x0080FF; // orange frame on a frog that can move
// The move values' marks, a bar under the letter of a frog that can move:
// whole and green on to a solution, broken and dark red into a dead end,
// so that the shape tells them apart without the colour.
inline constexpr TColor kToSolutionColor = 0x008000;
inline constexpr TColor kDeadEndColor = 0x000080;
// The letters fill a cell's height: Liberation Sans Bold (Arial's metrics:
// ascent 1854 and descent 434 of 2048 units to the em) at an 18-pixel em
// has a 20-pixel character cell, 16 pixels of it above the baseline.
inline constexpr TextStyle kLetterFont{-18, true, clWindowText};
inline constexpr int kLetterCellHeight = 20;
inline constexpr int kLetterAscent = 16;
static_assert(18 * (1854 + 434) / 2048 == kLetterCellHeight && 18 * 1854 / 2048 == kLetterAscent);

// Rectangles are left, top, right, bottom in surface pixels, right and
// bottom excluded.
struct Primitive {
    enum class Kind {
        Fill,   // the rectangle in colour
        Band,   // a band `width` pixels wide along the inside of the rectangle
        Letter, // `letter` in kLetterFont and colour, its advance centred on
                // the rectangle (left edge (left + right) / 2 - advance / 2,
                // rounded toward zero) and its character cell centred in the
                // rectangle's height (top edge (top + bottom - kLetterCellHeight)
                // / 2, baseline kLetterAscent below it)
    };
    Kind kind;
    int left, top, right, bottom;
    TColor colour;
    int width = 0;   // Band
    char letter = 0; // Letter
    // Letter, and the frame on a frog: what it is drawn on, which Ink keeps
    // it readable on.
    TColor background = 0;

    bool operator==(const Primitive&) const = default;
};

// The whole surface for the game's N: fill and frame, then every cell.
std::vector<Primitive> PaintBoard(const Game& game);
// What the update changes on the surface, in order: the whole surface when
// it says so, then its cells drawn plainly, then the frame on a frog. With
// the move values shown a change anywhere on the row changes the marks
// elsewhere too: every cell is drawn again.
std::vector<Primitive> PaintChanges(const Game& game, const Update& update);

// The colour a primitive is drawn in for the look: its own, a system colour
// taken from the palette, the letters kept readable on their cell (a dark
// palette's text colour is too pale for it) and the frame on a frog and the
// values' marks as far from their cell as the look asks. With high
// contrast on, only the desktop's colours: the cells the window's, the frame
// on a frog its highlight, and all else its text.
TColor Ink(const Primitive& primitive, const Look& look);

} // namespace frogs
