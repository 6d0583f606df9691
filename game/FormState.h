// The form as the game has it now: everything a face shows of its controls,
// worked out from the game alone. A face draws from it and keeps no copy of
// the game; what one of the player's actions changed on the form is the
// difference between the state before it and after it (Face.h). No toolkit
// here.
#pragma once

#include "Game.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace frogs {

struct FormState {
    int boardWidth = 0;          // the board's, in pixels, for N
    std::string spokenRow;       // the board's value to a screen reader
    std::vector<std::string> cellReports; // what it says of each cell (Game::cellReport)
    std::string message;         // the message line's text
    std::string caption;         // the action button's
    std::string_view chosenMode; // the mode control that is down
    int frogsPerKind = 0;        // shown beside the number's arrows, and held by them
    bool unequal = false;        // the Y-frogs' number shows too, beside the first...
    int yFrogs = 0;              // ...with this
    Cell cursor = 0;             // the keyboard cursor's cell; 0: none yet
    RecordText recordLine;       // the record's place under the form, marked...
    bool recordLineShown = false; // ...and whether it shows
    // Which teaching switches are down (layout::kTeaching's rows): those
    // whose content is shown.
    std::array<bool, std::size(layout::kTeaching)> down{};

    // Whether the switch that carries out the command is down.
    bool switchedOn(Command command) const;
    bool operator==(const FormState&) const = default;
};

FormState FormStateOf(const Game& game);

// The teaching switch that carries out the command; empty for none.
std::string_view TeachingSwitch(Command command);

// Whether the control is down: the chosen mode's, or a teaching switch while
// what it shows is shown. What a face asks as it draws a button.
bool IsDown(const Game& game, std::string_view control);

// The control that has the keyboard focus when the form first shows: the
// first in the tab order.
std::string_view StartFocus();

} // namespace frogs
