// Starts the application, opens the window and runs until it is closed.
// The program takes no arguments: whatever the command line holds is ignored.
#include "Unit1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "plompwissel: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n");
        return 1;
    }
    // Qt reads options such as -platform from the command line; hand it
    // only the program's name.
    int argc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(argc, args);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.plompwissel.Plompwissel"));

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
