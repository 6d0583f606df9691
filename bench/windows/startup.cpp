// Start-up of the Windows program against a bare window with one label, the
// two started alternately: from CreateProcess to the first paint of the
// window "plompwissel analyse" (its client area has been drawn: the window
// is visible and validated). Prints each program's median over the runs
// and their ratio.
//   startup PROGRAM.EXE BARE.EXE [RUNS]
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup PROGRAM.EXE BARE.EXE [RUNS]\n");
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    std::vector<double> program, bare;
    for (int i = 0; i < runs; ++i) {
        program.push_back(StartUp(Wide(argv[1])));
        bare.push_back(StartUp(Wide(argv[2])));
    }
    const double a = Median(program), b = Median(bare);
    std::printf("plompwissel.exe %.1f ms, bare window %.1f ms (medians of %d alternating runs): %.2f x\n", a, b, runs,
                a / b);
    return 0;
}
