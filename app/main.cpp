// Starts the application, opens the window and runs until it is closed.
// The command line, the GNU way: --help and --version answer without a
// display; any other argument is an error.
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return true;
    }
    return false;
}

// While Qt connects to the display, what it says is held back: when the
// connection fails, Qt explains in a paragraph about plug-ins and then aborts
// with a core dump. The program says instead, in one line, what went wrong,
// and exits with status 1. When the connection works, what Qt said goes on
// to the usual output.
struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's category names are static strings
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler usualHandler = nullptr;

// Libraries under Qt write to standard error themselves while it connects
// (Xlib: "Authorization required, but no authorization protocol specified"),
// so that is held back as well, in a file of its own.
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
    std::fprintf(stderr, "plompwissel: cannot open the window (%s)\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(1);
}

void PassOnHeldMessages()
{
    RestoreStandardError(true);
    qInstallMessageHandler(usualHandler);
    for (const HeldMessage& held : heldMessages)
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category), held.text);
    heldMessages.clear();
}

} // namespace

const char kUsage[] =
    "Usage: plompwissel [OPTION]\n"
    "The frog-jump puzzle: a row of 2N+1 cells, N X-frogs on the left, N Y-frogs on the\n"
    "right and one empty cell between them. Play it, let a backtracking search solve it,\n"
    "and replay the moves step by step. Without an option it opens its window.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "In the window, F1 shows the rules and the keys.\n";

// -1: open the window; otherwise the exit status, after answering.
int AnswerCommandLine(int argc, char* argv[])
{
    if (argc < 2)
        return -1;
    const std::string option = argv[1];
    if (argc == 2 && option == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && option == "--version") {
        std::printf("plompwissel %s\nCopyright 2026 the plompwissel authors\nLicence: MIT\n", PLOMP_VERSION);
        return 0;
    }
    const std::string wrong = option == "--help" || option == "--version" ? argv[2] : option;
    std::fprintf(stderr, "plompwissel: unknown argument '%s'; try 'plompwissel --help'\n", wrong.c_str());
    return 2;
}

int main(int argc, char* argv[])
{
    if (const int status = AnswerCommandLine(argc, argv); status >= 0)
        return status;
    if (!HasDisplay()) {
        std::fprintf(stderr, "plompwissel: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 1;
    }
    // Qt reads options such as -platform from the command line; hand it
    // only the program's name.
    int qtArgc = 1;
    char* qtArgs[] = {argv[0], nullptr};
    usualHandler = qInstallMessageHandler(HoldWhileConnecting);
    HoldStandardError();
    QApplication application(qtArgc, qtArgs);
    QApplication::setApplicationVersion(QStringLiteral(PLOMP_VERSION));
    PassOnHeldMessages();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.plompwissel.plompwissel"));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
