// Starts the Windows program: answers the command line, or opens the window
// and runs until it is closed. It writes nothing anywhere: no registry
// entry, file or setting.
#include "CommandLine.h"
#include "Gdi.h"
#include "Win32Form.h"

#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The arguments after the program's name, as the C runtime split them.
std::vector<std::string> Arguments()
{
    std::vector<std::string> args;
    for (int i = 1; i < __argc; ++i)
        args.push_back(win::Utf8(__wargv[i]));
    return args;
}

// Writes to the standard stream when it goes somewhere (a console, a pipe,
// a file); whether it did.
bool Write(DWORD stream, const std::string& text)
{
    const HANDLE out = GetStdHandle(stream);
    if (text.empty() || out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) == FILE_TYPE_UNKNOWN)
        return text.empty();
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = win::Wide(text);
        return WriteConsoleW(out, wide.data(), DWORD(wide.size()), &written, nullptr);
    }
    return WriteFile(out, text.data(), DWORD(text.size()), &written, nullptr);
}

// The answer goes to the console the program was started from, or to a
// message box when there is none.
void Tell(const cli::Answer& answer)
{
    const bool console = AttachConsole(ATTACH_PARENT_PROCESS);
    if (console) {
        // A program of the window subsystem gets the console's streams only when asked.
        const auto reopen = [](DWORD stream) {
            const HANDLE out = GetStdHandle(stream);
            if (out == nullptr || out == INVALID_HANDLE_VALUE)
                SetStdHandle(stream, CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
        };
        reopen(STD_OUTPUT_HANDLE);
        reopen(STD_ERROR_HANDLE);
    }
    if (Write(STD_OUTPUT_HANDLE, answer.out) && Write(STD_ERROR_HANDLE, answer.err))
        return;
    MessageBoxW(nullptr, win::Wide(cli::ForABox(answer.out + answer.err)).c_str(), L"plompwissel",
                answer.status == 0 ? MB_ICONINFORMATION : MB_ICONERROR);
}

// The player's language: the first of the user's preferred UI languages
// that the program speaks. The thread's UI language follows it, for what
// Windows itself shows and tells a screen reader.
frogs::Language PlayersLanguage()
{
    ULONG count = 0, size = 0;
    std::vector<std::string> preferences;
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring names(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
            for (const wchar_t* name = names.c_str(); *name; name += std::wcslen(name) + 1)
                preferences.push_back(win::Utf8(name));
    }
    const frogs::Language language = frogs::ChooseLanguage(preferences);
    // The language's usual locale ("en" is en-US).
    SetThreadUILanguage(LANGIDFROMLCID(LocaleNameToLCID(win::Wide(language.code()).c_str(), 0)));
    return language;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    const frogs::Language language = PlayersLanguage();
    if (const cli::Answer answer = cli::AnswerCommandLine(Arguments(), language, cli::Switches::Windows); answer.status >= 0) {
        Tell(answer);
        return answer.status;
    }
    int status = 0;
    {
        TForm1 form(instance, language);
        ShowWindow(form.handle(), show);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (form.SpuriousMove(message) || form.KeyPressed(message) || IsDialogMessageW(form.handle(), &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        status = int(message.wParam);
    }
    return status;
}
