// The pointer path in a real X11 window: starts a private Xvfb, the program on a
// 1500 x 900 map (program_window) and a bare Qt window of the same size
// (bare_window) side by side, sends both the same pointer moves through XTest at
// a steady rate and reports the CPU each process spent on them (all its threads)
// per 1000 moves, and the program's ratio to the bare window. Scenarios: hovering
// with the free line's pen outline, drawing a free line, the circle preview.
// Each runs a few times, alternating the two windows; medians are reported.
// Run on demand from the build folder:
//   build/bench/realwindow_bench [--rate HZ] [--moves N] [--runs N] [--scenario I]
// (--scenario runs only the I-th, counting from 0, e.g. to profile the program.)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Options {
    double rate = 125; // moves per second: a common mouse report rate
    int moves = 1500;
    int runs = 3;
    int scenario = -1; // all
};

struct Child {
    pid_t pid = -1;
    int out = -1; // its standard output
    int x = 0, y = 0, hz = 0;
};

// Starts a program with DISPLAY set and its output on a pipe.
Child spawn(const std::string& exe, const std::vector<std::string>& args,
            const std::string& display) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        close(fds[1]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    Child c;
    c.pid = pid;
    c.out = fds[0];
    return c;
}

// Waits for the child's "ready X Y HZ" line.
bool waitReady(Child& c, int timeoutMs) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{c.out, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char ch;
        if (read(c.out, &ch, 1) != 1) return false;
        if (ch != '\n') {
            line += ch;
            continue;
        }
        if (std::sscanf(line.c_str(), "ready %d %d %d", &c.x, &c.y, &c.hz) == 3) return true;
        line.clear();
    }
    return false;
}

void stop(Child& c) {
    if (c.pid <= 0) return;
    kill(c.pid, SIGTERM);
    waitpid(c.pid, nullptr, 0);
    close(c.out);
    c.pid = -1;
}

// CPU time of every thread of the process so far, in nanoseconds (the scheduler's
// own account, finer than the clock ticks of /proc/PID/stat).
long long cpuNs(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    long long sum = 0;
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(dir + "/" + e->d_name + "/schedstat");
        long long run = 0;
        if (f >> run) sum += run;
    }
    closedir(d);
    return sum;
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    double a = 0, b = 0, c = 0;
    f >> a >> b >> c;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", a, b, c);
    return text;
}

struct Point {
    int x, y;
};

struct Scenario {
    const char* name;
    int tool;     // palette index: 0 free line, 6 circle
    bool pressed; // the left button is held through the moves
    Point press;  // where the button goes down (canvas pixels)
    double reach; // how far the path strays from the press point, 1 = most of the canvas
};

// A hand's path over the canvas: a slow figure that never repeats a step, a few
// pixels between two reports, away from the canvas edges (which drag the map size).
Point pathPoint(const Scenario& s, int i) {
    return {int(std::lround(s.press.x + s.reach * 600 * std::sin(0.011 * i + 0.3))),
            int(std::lround(s.press.y + s.reach * 350 * std::sin(0.0173 * i + 0.3)))};
}

struct Sender {
    Display* dpy;
    void move(const Child& c, Point p) {
        XTestFakeMotionEvent(dpy, 0, c.x + p.x, c.y + p.y, CurrentTime);
        XFlush(dpy);
    }
    void button(bool down) {
        XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime);
        XFlush(dpy);
    }
};

// One run of the scenario's moves on one window: CPU nanoseconds per 1000 moves.
double runOnce(Sender& send, const Child& c, const Scenario& s, const Options& o) {
    send.move(c, pathPoint(s, 0));
    std::this_thread::sleep_for(300ms);
    if (s.pressed) {
        send.move(c, s.press);
        std::this_thread::sleep_for(50ms);
        send.button(true);
        std::this_thread::sleep_for(200ms);
    }
    const long long before = cpuNs(c.pid);
    timespec next;
    clock_gettime(CLOCK_MONOTONIC, &next);
    const long long step = std::llround(1e9 / o.rate);
    for (int i = 1; i <= o.moves; ++i) {
        next.tv_nsec += step;
        while (next.tv_nsec >= 1000000000) {
            next.tv_nsec -= 1000000000;
            ++next.tv_sec;
        }
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        send.move(c, pathPoint(s, i));
    }
    // The last frame is shown and the queue drained well within this.
    std::this_thread::sleep_for(300ms);
    const long long after = cpuNs(c.pid);
    if (s.pressed) {
        send.button(false);
        std::this_thread::sleep_for(300ms);
    }
    return double(after - before) * 1000.0 / o.moves;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string freeDisplay() {
    for (int n = 150; n < 200; ++n) {
        struct stat st;
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (stat(sock.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0)
            return ":" + std::to_string(n);
    }
    return {};
}

std::string besideMe(const char* argv0, const char* name) {
    std::string dir = argv0;
    const size_t slash = dir.rfind('/');
    dir = slash == std::string::npos ? "." : dir.substr(0, slash);
    return dir + "/" + name;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--rate") o.rate = std::atof(argv[i + 1]);
        if (a == "--moves") o.moves = std::atoi(argv[i + 1]);
        if (a == "--runs") o.runs = std::atoi(argv[i + 1]);
        if (a == "--scenario") o.scenario = std::atoi(argv[i + 1]);
    }
    if (o.rate <= 0 || o.moves <= 0 || o.runs <= 0) {
        std::fprintf(stderr, "usage: %s [--rate HZ] [--moves N] [--runs N]\n", argv[0]);
        return 2;
    }
    const std::string program = besideMe(argv[0], "program_window");
    const std::string bare = besideMe(argv[0], "bare_window");

    // A private X server wide enough for both windows side by side.
    const std::string display = freeDisplay();
    if (display.empty()) {
        std::fprintf(stderr, "no free X display\n");
        return 1;
    }
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "3400x1100x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    Display* dpy = nullptr;
    for (int i = 0; i < 100 && !dpy; ++i) {
        std::this_thread::sleep_for(100ms);
        dpy = XOpenDisplay(display.c_str());
    }
    int status = 0;
    if (!dpy) {
        std::fprintf(stderr, "Xvfb did not start on %s\n", display.c_str());
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
        return 1;
    }
    Sender send{dpy};

    const Scenario scenarios[] = {
        {"hover, pen outline", 0, false, {750, 450}, 1.0},
        {"free-line drawing", 0, true, {750, 450}, 1.0},
        {"circle preview", 6, true, {750, 450}, 0.5},
    };
    std::printf("real window, 1500 x 900 canvas: %d moves at %.0f Hz, median of %d runs\n", o.moves,
                o.rate, o.runs);
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::printf("%-20s %14s %14s %7s\n", "scenario", "program ms", "bare ms", "ratio");
    std::printf("%-20s %14s %14s\n", "", "/1000 moves", "/1000 moves");
    for (const Scenario& s : scenarios) {
        if (o.scenario >= 0 && &s != &scenarios[o.scenario]) continue;
        Child prog = spawn(program, {"0", "0", std::to_string(s.tool)}, display);
        Child floor = spawn(bare, {"1800", "0"}, display);
        if (!waitReady(prog, 20000) || !waitReady(floor, 20000)) {
            std::fprintf(stderr, "a window did not come up\n");
            stop(prog);
            stop(floor);
            status = 1;
            break;
        }
        std::vector<double> p, b;
        for (int r = 0; r < o.runs; ++r) {
            // Alternating which goes first spreads a change of load over both.
            if (r % 2) p.push_back(runOnce(send, prog, s, o));
            b.push_back(runOnce(send, floor, s, o));
            if (!(r % 2)) p.push_back(runOnce(send, prog, s, o));
        }
        const double pm = median(p) / 1e6, bm = median(b) / 1e6;
        std::printf("%-20s %14.1f %14.1f %6.2fx   (program window refresh %d Hz)\n", s.name, pm, bm,
                    bm > 0 ? pm / bm : 0.0, prog.hz);
        std::fflush(stdout);
        stop(prog);
        stop(floor);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    XCloseDisplay(dpy);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return status;
}
