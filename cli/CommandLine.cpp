/*
 * Decides from the arguments whether the program opens its window, answers with a text and status
 * 0, or reports one error with status 2. Nothing is printed here; the caller gets the status and
 * texts back. ForABox is a separate step that relies on the layout of kUsage: two leading spaces
 * mark an option, a blank line ends a paragraph.
 */
#include "CommandLine.h"

#include "OneLine.h"
#include "Version.h"

#include <algorithm>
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
    // A known option gets here only with something after it, so args[1] exists and is the one to
    // name: "--help x" reports x, "x --help" also reports x.
    const std::string& wrong = IsHelp(option) || option == "--version" ? args[1] : option;
    return {2, {}, "plompwissel: unknown argument '" + Printable(wrong) + "'; try 'plompwissel --help'\n"};
}

std::string ForABox(const std::string& text)
{
    // A line at least this long was broken for the console's width.
    constexpr std::size_t kBrokenAt = 60;
    constexpr std::size_t npos = std::string::npos;
    std::string box;
    bool joining = false; // the last line goes on in the next
    const auto endLine = [&] {
        if (joining)
            box += '\n';
        joining = false;
    };
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t option = line.find_first_not_of(' ');
        if (option == npos) { // a paragraph ends
            endLine();
            box += '\n';
        } else if (option >= 2) { // an option: "  -h, --help     show this help and exit"
            endLine();
            // Two spaces, since the single one in "-h, --help" belongs to the name. There option
            // is 2, gap 12 and what 17, giving "-h, --help: show this help and exit".
            const std::size_t gap = line.find("  ", option);
            const std::size_t what = gap == npos ? npos : line.find_first_not_of(' ', gap);
            box.append(line, option, gap == npos ? npos : gap - option);
            if (what != npos) {
                box += ": ";
                box.append(line, what);
            }
            box += '\n';
        } else {
            if (joining)
                box += ' ';
            box += line;
            joining = line.size() >= kBrokenAt;
            if (!joining)
                box += '\n';
        }
    }
    // A last line of 60 characters or more still lacks its newline.
    endLine();
    return box;
}

} // namespace cli
