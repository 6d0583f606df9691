// Start-up of the Windows program against bare windows with one label, the
// programs started in turn: from CreateProcess to the first paint of the
// window "plompwissel analyse" (its client area has been drawn: the window
// is visible and validated). Prints each program's median over the runs
// that started, how many did not, and the ratio of the first to each of the
// others.
//   startup RUNS PROGRAM.EXE BARE.EXE...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Milliseconds from the start until the window is shown and painted; a
// negative number when the program did not start or ended before its
// window was painted.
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

// The starts that worked, and how many did not.
struct Starts {
    std::vector<double> ms;
    int failed = 0;

    void Add(double time)
    {
        if (time < 0)
            ++failed;
        else
            ms.push_back(time);
    }
    double Median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};

std::wstring Wide(const char* text) { return std::wstring(text, text + std::strlen(text)); }

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup RUNS PROGRAM.EXE BARE.EXE...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Starts> starts(std::size_t(argc - 2));
    for (int i = 0; i < runs; ++i)
        for (std::size_t p = 0; p < starts.size(); ++p)
            starts[p].Add(StartUp(Wide(argv[2 + p])));
    const auto failed = [](const Starts& s) {
        return s.failed == 0 ? std::string() : ", " + std::to_string(s.failed) + " failed";
    };
    const double program = starts[0].Median();
    std::printf("%s %.1f ms (medians of %d runs, in turn%s)\n", argv[2], program, runs, failed(starts[0]).c_str());
    for (std::size_t p = 1; p < starts.size(); ++p)
        std::printf("%s %.1f ms: %.2f x%s\n", argv[2 + p], starts[p].Median(), program / starts[p].Median(),
                    failed(starts[p]).c_str());
    // A failed start is no time at all: the figures above leave it out.
    for (const Starts& s : starts)
        if (s.ms.empty())
            return 1;
    return 0;
}
