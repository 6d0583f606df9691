#include "Environment.h"

#include "Catalogue.h"
#include "OneLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace app {

namespace {

bool IsScaleFactor(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    // from_chars accepts neither leading blanks nor a plus sign, so both go first.
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "2x" fails although 2 was read. from_chars also parses
    // "inf" and "nan", hence isfinite.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           value >= kMinScaleFactor && value <= kMaxScaleFactor;
}

// QT_SCREEN_SCALE_FACTORS: factors separated by semicolons, each alone or
// after a screen's name and "=".
bool IsScreenScaleFactorList(std::string_view text)
{
    bool any = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        std::string_view entry = text.substr(0, end);
        // Without a further semicolon end equals the size, so end + 1 is capped; text becomes
        // empty and the loop ends.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (entry.empty())
            continue;
        // "A=1.5" leaves "1.5"; the last equals sign counts.
        if (const std::size_t equals = entry.rfind('='); equals != std::string_view::npos)
            entry.remove_prefix(equals + 1);
        if (!IsScaleFactor(entry))
            return false;
        any = true;
    }
    // False for separators alone, such as ";;".
    return any;
}

void Ignore(const char* name, const char* value)
{
    const auto number = [](double x) {
        char text[16];
        std::snprintf(text, sizeof text, "%g", x);
        return std::string(text);
    };
    const std::string line = frogs::Fill(
        // TRANSLATORS: a setting of the environment the program leaves alone: its name and its value; then the least
        // and the greatest scale factor.
        frogs::Tr(PlayersLanguage(), "plompwissel: %s=%s wordt genegeerd: een schaalfactor is een getal van %s tot %s\n"),
        {name, cli::Printable(value), number(kMinScaleFactor), number(kMaxScaleFactor)});
    std::fputs(line.c_str(), stderr);
    unsetenv(name);
}

bool IsSocket(const std::string& path)
{
    struct stat status;
    // stat follows symbolic links, so a link to a socket counts; a missing path gives false.
    return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

frogs::Language PlayersLanguage()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value ? value : "");
    };
    return frogs::LanguageOfEnvironment(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

void IgnoreBadScaleFactors()
{
    // An empty setting is no setting, to Qt as to the shell.
    if (const char* value = std::getenv("QT_SCALE_FACTOR"); value && *value && !IsScaleFactor(value))
        Ignore("QT_SCALE_FACTOR", value);
    if (const char* value = std::getenv("QT_SCREEN_SCALE_FACTORS"); value && *value && !IsScreenScaleFactorList(value))
        Ignore("QT_SCREEN_SCALE_FACTORS", value);
}

void KeepFromLaunchingASessionBus()
{
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return;
    // The bus of the user's session, where libdbus looks when no address is given.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && IsSocket(std::string(runtime) + "/bus"))
        return;
    // Connecting to /dev/null is refused at once.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
}

} // namespace app
