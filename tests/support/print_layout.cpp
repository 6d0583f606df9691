// Prints the layout table as shell assignments, for the scripts that drive
// the real window with xdotool: NAME_X and NAME_Y, the centre of each
// control (and of the number's two arrows), in client-area pixels, and
// BOARD_LEFT and BOARD_Y for the cells' centres.
//   eval "$(print_layout)"
#include "Layout.h"

#include <cstdio>
#include <string>

int main()
{
    using namespace frogs;
    const auto print = [](std::string_view name, const Bounds& b) {
        std::printf("%.*s_X=%d %.*s_Y=%d\n", int(name.size()), name.data(), b.centreX(), int(name.size()), name.data(),
                    b.centreY());
    };
    for (const Control& control : layout::kControls)
        print(control.name, control.bounds);
    print("upArrow", layout::UpArrow());
    print("downArrow", layout::DownArrow());
    const Bounds board = layout::Named("PaintBox1").bounds;
    std::printf("BOARD_LEFT=%d BOARD_Y=%d CELL_WIDTH=%d\n", board.left, board.top + kCellCentreY, kCellWidth);
}
