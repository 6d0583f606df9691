// The command line, the GNU way: --help (or -h) and --version answer without
// a display; any other argument is an error, told in one line.
#pragma once

namespace app {

// -1: open the window; otherwise the exit status, after answering.
int AnswerCommandLine(int argc, char* argv[]);

} // namespace app
