#include "HeldOutput.h"

#include "Catalogue.h"
#include "Environment.h"
#include "OneLine.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace app {

namespace {

using frogs::N_;

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's category names are static strings
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler usualHandler = nullptr;

// Standard error is held in a file of its own.
int usualStandardError = -1;
std::FILE* heldStandardError = nullptr;

void HoldStandardError()
{
    std::fflush(stderr);
    heldStandardError = std::tmpfile();
    if (!heldStandardError)
        return; // then it is not held
    usualStandardError = dup(STDERR_FILENO);
    dup2(fileno(heldStandardError), STDERR_FILENO);
}

// Gives standard error back, and what was written there on to it unless dropped.
void RestoreStandardError(bool passOn)
{
    if (!heldStandardError)
        return;
    std::fflush(stderr);
    dup2(usualStandardError, STDERR_FILENO);
    close(usualStandardError);
    if (passOn) {
        std::rewind(heldStandardError);
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, heldStandardError)) > 0;)
            std::fwrite(chunk, 1, n, stderr);
    }
    std::fclose(heldStandardError);
    heldStandardError = nullptr;
}

QString FirstLine(const QString& text) { return text.section(QLatin1Char('\n'), 0, 0).trimmed(); }

[[noreturn]] void FailInOneLine(const char* what, const QString& reason)
{
    const std::string quoted = cli::Printable(reason.toStdString(), cli::kQuotedReason);
    const std::string line = frogs::Fill(frogs::Tr(PlayersLanguage(), what), {quoted});
    std::fprintf(stderr, "plompwissel: %s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.category, text});
        return;
    }
    // The platform's own word names the cause ("could not connect to display
    // :77"); the plug-in loader's only says which plug-in it could not start,
    // and the fatal message that none could.
    QString reason;
    for (const HeldMessage& held : heldMessages)
        if (qstrcmp(held.category, "qt.qpa.plugin") != 0)
            reason = FirstLine(held.text);
    if (reason.isEmpty())
        reason = FirstLine(heldMessages.empty() ? text : heldMessages.front().text);
    RestoreStandardError(false);
    // TRANSLATORS: %s is the display's own words for why, in parentheses.
    FailInOneLine(N_("kan het venster niet openen (%s)"), reason);
}

// Once the window is up, a display server that goes away makes the platform
// plug-in warn and exit; the warning becomes the program's own line.
void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke")))
        FailInOneLine(N_("de verbinding met het beeldscherm is verbroken (%s)"), text);
    usualHandler(type, context, text);
}

} // namespace

void HoldOutputWhileConnecting()
{
    usualHandler = qInstallMessageHandler(HoldWhileConnecting);
    HoldStandardError();
}

void PassOnHeldOutput()
{
    RestoreStandardError(true);
    qInstallMessageHandler(WatchForLostDisplay);
    for (const HeldMessage& held : heldMessages)
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
    heldMessages.clear();
}

} // namespace app
