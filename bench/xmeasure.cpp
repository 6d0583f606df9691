// Measures a program's window from outside, on the X display it runs on,
// through the X server's Damage extension, which reports every drawing to a
// window as it happens:
//   xmeasure startup PROGRAM
//     the time from exec to the first drawing on its window, and the peak
//     resident memory of the process until then plus a settling moment;
//   xmeasure latency PROGRAM
//     for plompwissel: the time from an input event, sent through XTEST, to
//     the first drawing on the board, for a move, a take-back, "go" at
//     N = 10 and a replay step, each repeated.
// It prints one "name value" line a figure.
#include "Layout.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Die(const char* what)
{
    std::fprintf(stderr, "xmeasure: %s\n", what);
    std::exit(1);
}

struct Point {
    int x, y;
};

struct Rect {
    int left, top, width, height;
    bool Meets(const xcb_rectangle_t& r) const
    {
        return r.x < left + width && left < r.x + r.width && r.y < top + height && top < r.y + r.height;
    }
};

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Die("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Die("the X server has no Damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }

    // Waits for the first drawing on a new top-level window at least
    // minWidth wide; returns that window.
    xcb_window_t WaitForFirstFrame(int minWidth)
    {
        for (;;) {
            xcb_generic_event_t* event = WaitEvent(20000);
            if (!event)
                Die("no window was drawn within 20 s");
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(connection_);
            } else if (type == damageEvent_) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (damage->geometry.width >= minWidth) {
                    const xcb_window_t window = damage->drawable;
                    free(event);
                    return window;
                }
            }
            free(event);
        }
    }

    // Waits for drawing on the window that meets the area; false on timeout.
    bool WaitForDrawing(xcb_window_t window, const Rect& area, int timeoutMs = 10000)
    {
        const Clock::time_point start = Clock::now();
        while (MsSince(start) < timeoutMs) {
            xcb_generic_event_t* event = WaitEvent(timeoutMs);
            if (!event)
                return false;
            bool hit = false;
            if ((event->response_type & 0x7f) == damageEvent_) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                hit = damage->drawable == window && area.Meets(damage->area);
            }
            free(event);
            if (hit)
                return true;
        }
        return false;
    }

    // Reads and drops what has come so far, after a short quiet moment.
    void Drain(int quietMs = 150)
    {
        while (xcb_generic_event_t* event = WaitEvent(quietMs))
            free(event);
    }

    // Where the window's client area lies on the screen.
    Point Origin(xcb_window_t window)
    {
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        if (!reply)
            Die("cannot find the window on the screen");
        const Point origin{reply->dst_x, reply->dst_y};
        free(reply);
        return origin;
    }

    void Move(int x, int y)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_flush(connection_);
    }
    void Button(bool press)
    {
        xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, root_, 0,
                            0, 0);
        xcb_flush(connection_);
    }

private:
    xcb_generic_event_t* WaitEvent(int timeoutMs)
    {
        const Clock::time_point start = Clock::now();
        for (;;) {
            if (xcb_connection_has_error(connection_))
                Die("the display went away");
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return event;
            const int left = timeoutMs - static_cast<int>(MsSince(start));
            if (left <= 0)
                return nullptr;
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, left);
        }
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    int damageEvent_;
};

pid_t Start(const char* program)
{
    const pid_t pid = fork();
    if (pid < 0)
        Die("cannot fork");
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror("xmeasure: exec");
        _exit(127);
    }
    return pid;
}

// Ends the program and returns its peak resident memory in KiB.
long Stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Startup(const char* program)
{
    Display display;
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(program);
    display.WaitForFirstFrame(400);
    const double firstFrame = MsSince(start);
    display.Drain(300); // let start-up finish before memory is read
    const long rss = Stop(pid);
    std::printf("first_frame_ms %.2f\npeak_rss_kib %ld\n", firstFrame, rss);
    return 0;
}

// plompwissel's controls, in client-area pixels, from its layout table.
constexpr Point Centre(const frogs::Bounds& b) { return {b.centreX(), b.centreY()}; }
constexpr Point kUpArrow = Centre(frogs::layout::UpArrow());
constexpr Point kAnalyseBtn = Centre(frogs::layout::Named("analyseBtn").bounds);
constexpr Point kReplayBtn = Centre(frogs::layout::Named("replayBtn").bounds);
constexpr Point kClearBtn = Centre(frogs::layout::Named("clearBtn").bounds);
constexpr Point kGoBtn = Centre(frogs::layout::Named("goBtn").bounds);
constexpr frogs::Bounds kBoardBounds = frogs::layout::Named("PaintBox1").bounds;
constexpr Rect kBoard{kBoardBounds.left, kBoardBounds.top, kBoardBounds.width, kBoardBounds.height};
Point CellCentre(int a)
{
    return {kBoardBounds.left + frogs::CellCentreX(static_cast<frogs::Cell>(a)), kBoardBounds.top + frogs::kCellCentreY};
}

class Session {
public:
    Session(Display& display, xcb_window_t window) : display_(display), window_(window), origin_(display.Origin(window)) {}

    void MoveTo(Point p) { display_.Move(origin_.x + p.x, origin_.y + p.y); }

    // A click; the time from the event that acts (press on the board, release
    // on a button) to the first drawing on the board, in ms.
    double Click(Point p, bool actsOnPress)
    {
        MoveTo(p);
        display_.Drain(60);
        Clock::time_point start = Clock::now();
        display_.Button(true);
        if (!actsOnPress) {
            display_.Drain(30);
            start = Clock::now();
            display_.Button(false);
        }
        if (!display_.WaitForDrawing(window_, kBoard))
            Die("the board was not redrawn");
        const double ms = MsSince(start);
        if (actsOnPress)
            display_.Button(false);
        display_.Drain(60);
        return ms;
    }

    // A click whose effect on the board is not measured.
    void Press(Point p)
    {
        MoveTo(p);
        display_.Drain(40);
        display_.Button(true);
        display_.Button(false);
        display_.Drain(100);
    }

private:
    Display& display_;
    xcb_window_t window_;
    Point origin_;
};

void Report(const char* name, const std::vector<double>& ms)
{
    std::printf("%s_ms median %.2f max %.2f n %zu\n", name, Median(ms), *std::max_element(ms.begin(), ms.end()),
                ms.size());
}

int Latency(const char* program)
{
    Display display;
    const pid_t pid = Start(program);
    const xcb_window_t window = display.WaitForFirstFrame(400);
    display.Drain(500);
    Session session(display, window);

    std::vector<double> move, takeBack, go, step;
    for (int i = 0; i < 10; ++i) {
        session.MoveTo(CellCentre(3)); // frames the X-frog next to the gap
        display.Drain(100);
        move.push_back(session.Click(CellCentre(3), true));
        takeBack.push_back(session.Click(kGoBtn, false));
    }
    for (int i = 0; i < 7; ++i) // N = 10
        session.Press(kUpArrow);
    session.Press(kAnalyseBtn);
    for (int i = 0; i < 5; ++i) {
        session.Press(kClearBtn);
        go.push_back(session.Click(kGoBtn, false));
    }
    session.Press(kReplayBtn);
    for (int i = 0; i < 30; ++i)
        step.push_back(session.Click(kGoBtn, false));
    Stop(pid);

    Report("move", move);
    Report("take_back", takeBack);
    Report("go_n10", go);
    Report("replay_step", step);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        Die("usage: xmeasure startup|latency PROGRAM");
    const std::string mode = argv[1];
    if (mode == "startup")
        return Startup(argv[2]);
    if (mode == "latency")
        return Latency(argv[2]);
    Die("usage: xmeasure startup|latency PROGRAM");
}
