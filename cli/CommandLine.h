// The command line, the GNU way and the same on every desktop: --help (or
// -h) and --version answer without a window; any other argument is an
// error, told in one line.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct Answer {
    int status = -1; // -1: open the window; otherwise the exit status
    std::string out; // for standard output
    std::string err; // for standard error
};

// The answer to the arguments after the program's name.
Answer AnswerCommandLine(const std::vector<std::string>& args);

} // namespace cli
