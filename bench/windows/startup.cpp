// Start-up of the Windows program against bare windows with one label, the
// programs started in turn: from CreateProcess to the first paint of the
// window "plompwissel analyse" (its client area has been drawn: the window
// is visible and validated). Prints each program's median over the runs
// and the ratio of the first to each of the others.
//   startup RUNS PROGRAM.EXE BARE.EXE...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Milliseconds from the start until the window is shown and painted.
double StartUp(const std::wstring& path)
{
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + path + L"\"";
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    HWND window = nullptr;
    for (;;) {
        window = FindWindowW(nullptr, L"plompwissel analyse");
        // Painted: the window is visible and nothing in it waits to be drawn.
        if (window && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE))
            break;
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            return -1;
    }
    QueryPerformanceCounter(&now);
    PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return double(now.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup RUNS PROGRAM.EXE BARE.EXE...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<double>> times(std::size_t(argc - 2));
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < times.size(); ++p)
            times[p].push_back(StartUp(Wide(argv[2 + p])));
    const double program = Median(times[0]);
    std::printf("%s %.1f ms (medians of %d runs, in turn)\n", argv[2], program, runs);
    for (std::size_t p = 1; p < times.size(); ++p)
        std::printf("%s %.1f ms: %.2f x\n", argv[2 + p], Median(times[p]), program / Median(times[p]));
    return 0;
}
