// Starts the application, opens the window and runs until it is closed.
#include "Catalogue.h"
#include "CommandLine.h"
#include "Environment.h"
#include "HeldOutput.h"
#include "QtForm.h"
#include "Version.h"

#include <QApplication>
#include <QLocale>

#include <algorithm>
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

int main(int argc, char* argv[])
{
    const frogs::Language language = app::PlayersLanguage();
    if (const cli::Answer answer = cli::AnswerCommandLine({argv + std::min(argc, 1), argv + argc}, language);
        answer.status >= 0) {
        std::fputs(answer.out.c_str(), stdout);
        std::fputs(answer.err.c_str(), stderr);
        return answer.status;
    }
    if (!HasDisplay()) {
        std::fputs(std::string(frogs::Tr(language, "plompwissel: geen beeldscherm om het venster op te openen (DISPLAY en "
                                                             "WAYLAND_DISPLAY zijn niet gezet)\n")).c_str(),
                   stderr);
        return 1;
    }
    app::IgnoreBadScaleFactors();
    app::KeepFromLaunchingASessionBus();
    // Qt reads options such as -platform from the command line; hand it
    // only the program's name.
    int qtArgc = 1;
    char* qtArgs[] = {argv[0], nullptr};
    app::HoldOutputWhileConnecting();
    QApplication application(qtArgc, qtArgs);
    QApplication::setApplicationVersion(QString::fromUtf8(frogs::kVersion));
    app::PassOnHeldOutput();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("nl.plompwissel.plompwissel"));

    // The locale the window's widgets take theirs from, and so the language
    // they are said to be in. Qt's own few words stay as Qt writes them: the
    // program carries no translations of them.
    QLocale::setDefault(QLocale(QString::fromUtf8(language.code().data(), qsizetype(language.code().size()))));
    TForm1 Form1(language);
    Form1.show();
    return QApplication::exec();
}
