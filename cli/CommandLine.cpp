#include "CommandLine.h"

#include "OneLine.h"
#include "Version.h"

#include <string>

namespace cli {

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

Answer AnswerCommandLine(const std::vector<std::string>& args)
{
    if (args.empty())
        return {};
    const std::string& option = args[0];
    if (args.size() == 1 && IsHelp(option))
        return {0, kUsage, {}};
    if (args.size() == 1 && option == "--version")
        return {0, std::string("plompwissel ") + frogs::kVersion + "\nCopyright 2026 the plompwissel authors\nLicence: MIT\n", {}};
    const std::string& wrong = IsHelp(option) || option == "--version" ? args[1] : option;
    return {2, {}, "plompwissel: unknown argument '" + Printable(wrong) + "'; try 'plompwissel --help'\n"};
}

} // namespace cli
