// The Windows program played as a person plays it, under Wine: it is started
// from outside, its window found, and real input (SendInput) goes to it; the
// board is read from the screen's pixels and the message line from the
// window, and both are compared with a game of the test's own after every
// action. One of:
//   plays_under_wine layout PROGRAM            the client and every control where the table puts them
//   plays_under_wine scenarios PROGRAM TABLE   every scenario of the table
//   plays_under_wine random PROGRAM SEED COUNT a random session
//   plays_under_wine accessible PROGRAM        what a screen reader is told of the board
//   plays_under_wine teaching PROGRAM          the menu of the move values, the tip and the record, and the marks
//   plays_under_wine dark PROGRAM              the dark look, in Windows' dark app mode
//   plays_under_wine contrast PROGRAM          the look in each of Windows' high-contrast schemes
//   plays_under_wine themed PROGRAM            the buttons as the active visual style draws them
//   plays_under_wine help PROGRAM              the help dialog and the About box
//   plays_under_wine keys PROGRAM              the access keys underlined after Alt
//   plays_under_wine fonts PROGRAM             the captions whole in a Wine without the form's fonts
// The suites are in wine_SUITE.cpp, what they share in Player.h.
#include "Player.h"

#include <cstring>

using namespace wine;

namespace {

// The language the window is to speak: its code after the mode's arguments ("en", "fr"), or Dutch.
frogs::Language Asked(int argc, char* argv[], int at)
{
    return argc > at ? frogs::LanguageOfCode(argv[at]) : frogs::Language::Dutch;
}

} // namespace

int main(int argc, char* argv[])
{
    // Each line out as it is written: a player that dies leaves what it saw.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Reports::Start();
    const std::string mode = argc > 2 ? argv[1] : "";
    const std::wstring program = argc > 2 ? std::wstring(argv[2], argv[2] + std::strlen(argv[2])) : L"";
    try {
        if (mode == "layout")
            Layout(program);
        else if (mode == "scenarios" && (argc == 4 || argc == 5))
            Scenarios(program, argv[3], Asked(argc, argv, 4));
        else if (mode == "random" && argc == 5)
            Random(program, unsigned(std::stoul(argv[3])), std::stoi(argv[4]));
        else if (mode == "accessible")
            Accessible(program, Asked(argc, argv, 3));
        else if (mode == "teaching")
            Teaching(program);
        else if (mode == "dark")
            DarkMode(program);
        else if (mode == "contrast")
            HighContrast(program);
        else if (mode == "themed")
            Themed(program);
        else if (mode == "help")
            HelpBox(program, Asked(argc, argv, 3));
        else if (mode == "keys")
            AccessKeys(program);
        else if (mode == "chords")
            AltChords(program);
        else if (mode == "arrows")
            Arrows(program);
        else if (mode == "helpfits")
            HelpFits(program, Asked(argc, argv, 3));
        else if (mode == "fonts")
            FormWithoutItsFonts(program);
        else if (mode == "unequal")
            Unequal(program);
        else {
            std::fprintf(stderr, "usage: plays_under_wine layout|scenarios|random|accessible|teaching|dark|contrast|themed|help|keys|chords|arrows|helpfits|fonts|unequal PROGRAM ... [LANGUAGE]\n");
            return 2;
        }
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
