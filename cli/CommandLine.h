// The command line, the GNU way and the same on every desktop (with /? as
// well on Windows): --help (or -h) and --version answer without a window;
// any other argument is an error, told in one line.
#pragma once

#include <string>
#include <vector>

#include "Language.h"

namespace cli {

struct Answer {
    int status = -1; // -1: open the window; otherwise the exit status
    std::string out; // for standard output
    std::string err; // for standard error
};

// How the desktop writes its switches: the GNU way everywhere, and on
// Windows /? too, which every Windows program takes for its help.
enum class Switches { Gnu, Windows };

// The answer to the arguments after the program's name, in the language.
// Two options that each answer alone (--help and --version) are refused
// together, by name; the same one twice answers once.
Answer AnswerCommandLine(const std::vector<std::string>& args, frogs::Language language,
                         Switches switches = Switches::Gnu);

// The answer's text laid out for a message box rather than an 80-column
// console: the lines the console's width broke joined again, and each
// option line "option: what it does", as a proportional font cannot line
// up the console's columns.
std::string ForABox(const std::string& text);

} // namespace cli
