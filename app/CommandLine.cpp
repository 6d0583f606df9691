/*
 * Answers a lone help or version option on standard output with status 0, refuses other arguments
 * on standard error with status 2, and returns -1 silently when there are none.
 */
#include "CommandLine.h"

#include "OneLine.h"
#include "Version.h"

#include <cstdio>
#include <string>

namespace app {

namespace {

const char kUsage[] =
    "Usage: plompwissel [OPTION]\n"
    "The frog-jump puzzle: a row of 2N+1 cells, N X-frogs on the left, N Y-frogs on the\n"
    "right and one empty cell between them. Play it, let a backtracking search solve it,\n"
    "and replay the moves step by step. Without an option it opens its window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "In the window, F1 shows the rules and the keys.\n";

bool IsHelp(const std::string& option) { return option == "--help" || option == "-h"; }

} // namespace

int AnswerCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return -1;
    const std::string option = argv[1];
    if (argc == 2 && IsHelp(option)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::printf("plompwissel %s\nCopyright 2026 the plompwissel authors\nLicence: MIT\n", frogs::kVersion);
        return 0;
    }
    // A known option gets here only when more arguments follow it, since alone it was answered
    // above. So argv[2] exists and is the one to name: "--help foo" complains about foo.
    const std::string wrong = IsHelp(option) || option == "--version" ? argv[2] : option;
    std::fprintf(stderr, "plompwissel: unknown argument '%s'; try 'plompwissel --help'\n", Printable(wrong).c_str());
    return 2;
}

} // namespace app
