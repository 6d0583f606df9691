#include "CommandLine.h"

#include "OneLine.h"
#include "Help.h"
#include "Version.h"

#include <algorithm>
#include <string>

namespace cli {

namespace {

using frogs::N_;

const char* const kUsage = N_(
    // TRANSLATORS: the lines fit a console of 80 columns; an option's line has
    // the option, two spaces or more, and what it does.
    "Gebruik: plompwissel [OPTIE]\n"
    "Het kikkerspel: een rij van 2N+1 vakjes, N X-kikkers links, N Y-kikkers rechts\n"
    "en één leeg vakje ertussen. Speel het, laat het oplossen door een zoektocht die\n"
    "terugkeert waar hij vastloopt, en speel de zetten stap voor stap na. Zonder\n"
    "optie opent het zijn venster.\n"
    "\n"
    "  -h, --help     deze hulp tonen en stoppen\n"
    "      --version  de versie tonen en stoppen\n"
    "\n"
    "In het venster toont F1 de regels en de toetsen.\n");

// The options that answer alone, each by what it asks for; None: not one.
enum class Option { None, Help, Version };

Option OptionOf(const std::string& arg, Switches switches)
{
    if (arg == "--help" || arg == "-h" || (switches == Switches::Windows && arg == "/?"))
        return Option::Help;
    return arg == "--version" ? Option::Version : Option::None;
}

// An argument as the answers quote it: 'arg'.
std::string Quoted(const std::string& arg)
{
    std::string quoted(1, '\'');
    quoted += Printable(arg);
    quoted += '\'';
    return quoted;
}

} // namespace

Answer AnswerCommandLine(const std::vector<std::string>& args, frogs::Language language, Switches switches)
{
    if (args.empty())
        return {};
    // The first argument that is no option is the error; of options, the
    // first that differs from the first.
    const Option first = OptionOf(args[0], switches);
    for (const std::string& arg : args) {
        const Option option = OptionOf(arg, switches);
        if (option == Option::None)
            // TRANSLATORS: %s is the argument, quoted as the program quotes it.
            return {2, {}, frogs::Fill(frogs::Tr(language, "plompwissel: onbekend argument %s; probeer 'plompwissel --help'\n"),
                                       {Quoted(arg)})};
        if (option != first)
            // TRANSLATORS: the two %s are options, quoted, as the user wrote them.
            return {2, {}, frogs::Fill(frogs::Tr(language, "plompwissel: %s en %s gaan niet samen; probeer 'plompwissel --help'\n"),
                                       {Quoted(args[0]), Quoted(arg)})};
    }
    if (first == Option::Help)
        return {0, std::string(frogs::Tr(language, kUsage)), {}};
    return {0, std::string("plompwissel ") + frogs::kVersion + "\n" + frogs::kCopyright + "\n" +
                   std::string(frogs::Tr(language, frogs::kLicence)) + "\n", {}};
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
