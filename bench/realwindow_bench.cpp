// The pointer path in a real X11 window: the program on a 1500 x 900 map
// (program_window) and a bare Qt window of the same size (bare_window), each on a
// private Xvfb of its own, get the same pointer moves through XTest at the same
// moments, at a steady rate; the CPU each process spent on them (all its threads)
// is reported per 1000 moves with the program's ratio to the bare window, and the
// times a thread of it was woken per move. Both run at once, so a change of the
// machine's load falls on both alike. Scenarios: hovering with the free line's pen
// outline, drawing a free line, the circle preview. Each runs a few times; the
// medians are reported, the ratio as the median of each run's ratio.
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
#include <utility>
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

// CPU time of every thread of the process so far in nanoseconds, and how often
// its threads were put on a processor: the scheduler's own account, finer than
// the clock ticks of /proc/PID/stat.
struct Usage {
    long long ns = 0;
    long long wakes = 0;
};

Usage usage(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    Usage u;
    DIR* d = opendir(dir.c_str());
    if (!d) return u;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(dir + "/" + e->d_name + "/schedstat");
        long long run = 0, wait = 0, slices = 0;
        if (f >> run >> wait >> slices) {
            u.ns += run;
            u.wakes += slices;
        }
    }
    closedir(d);
    return u;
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

// A private X server with its own pointer, and our connection to it.
struct Server {
    pid_t pid = -1;
    std::string name;
    Display* dpy = nullptr;
};

bool displayFree(int n) {
    struct stat st;
    const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
    const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    return stat(sock.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0;
}

bool startServer(Server& s, int from) {
    for (int n = from; n < 200 && s.name.empty(); ++n)
        if (displayFree(n)) s.name = ":" + std::to_string(n);
    if (s.name.empty()) return false;
    s.pid = fork();
    if (s.pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", s.name.c_str(), "-screen", "0", "1700x1100x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 100 && !s.dpy; ++i) {
        std::this_thread::sleep_for(100ms);
        s.dpy = XOpenDisplay(s.name.c_str());
    }
    return s.dpy != nullptr;
}

void stopServer(Server& s) {
    if (s.dpy) XCloseDisplay(s.dpy);
    if (s.pid > 0) {
        kill(s.pid, SIGTERM);
        waitpid(s.pid, nullptr, 0);
    }
}

// A window under test: its process and the X server it runs on.
struct Target {
    Child child;
    Display* dpy;
    void move(Point p) const {
        XTestFakeMotionEvent(dpy, 0, child.x + p.x, child.y + p.y, CurrentTime);
        XFlush(dpy);
    }
    void button(bool down) const {
        XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime);
        XFlush(dpy);
    }
};

struct Sample {
    double msPer1000 = 0;
    double wakesPerMove = 0;
};

// One run of the scenario's moves, sent to both windows at the same moments (which
// gets each move first alternates): what each spent.
std::pair<Sample, Sample> runOnce(const Target& prog, const Target& bare, const Scenario& s,
                                  const Options& o) {
    const Target* both[2] = {&prog, &bare};
    for (const Target* w : both)
        w->move(pathPoint(s, 0));
    std::this_thread::sleep_for(300ms);
    if (s.pressed) {
        for (const Target* w : both)
            w->move(s.press);
        std::this_thread::sleep_for(50ms);
        for (const Target* w : both)
            w->button(true);
        std::this_thread::sleep_for(200ms);
    }
    const Usage before[2] = {usage(prog.child.pid), usage(bare.child.pid)};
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
        both[i % 2]->move(pathPoint(s, i));
        both[1 - i % 2]->move(pathPoint(s, i));
    }
    // The last frame is shown and the queue drained well within this.
    std::this_thread::sleep_for(300ms);
    const Usage after[2] = {usage(prog.child.pid), usage(bare.child.pid)};
    if (s.pressed) {
        for (const Target* w : both)
            w->button(false);
        std::this_thread::sleep_for(300ms);
    }
    Sample spent[2];
    for (int k = 0; k < 2; ++k) {
        spent[k].msPer1000 = double(after[k].ns - before[k].ns) / 1e6 * 1000.0 / o.moves;
        spent[k].wakesPerMove = double(after[k].wakes - before[k].wakes) / o.moves;
    }
    return {spent[0], spent[1]};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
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
        std::fprintf(stderr, "usage: %s [--rate HZ] [--moves N] [--runs N] [--scenario I]\n",
                     argv[0]);
        return 2;
    }
    const std::string program = besideMe(argv[0], "program_window");
    const std::string bareProgram = besideMe(argv[0], "bare_window");

    // Two private X servers, each with a pointer of its own for one window.
    Server servers[2];
    if (!startServer(servers[0], 150) || !startServer(servers[1], 151)) {
        std::fprintf(stderr, "Xvfb did not start\n");
        for (Server& s : servers)
            stopServer(s);
        return 1;
    }
    int status = 0;

    const Scenario scenarios[] = {
        {"hover, pen outline", 0, false, {750, 450}, 1.0},
        {"free-line drawing", 0, true, {750, 450}, 1.0},
        {"circle preview", 6, true, {750, 450}, 0.5},
    };
    std::printf("real window, 1500 x 900 canvas: %d moves at %.0f Hz, median of %d runs\n", o.moves,
                o.rate, o.runs);
    std::printf("load average before: %s\n", loadAverage().c_str());
    std::printf("%-20s %12s %12s %7s %14s\n", "scenario", "program ms", "bare ms", "ratio",
                "wakes per move");
    std::printf("%-20s %12s %12s %7s %14s\n", "", "/1000 moves", "/1000 moves", "",
                "program / bare");
    for (const Scenario& s : scenarios) {
        if (o.scenario >= 0 && &s != &scenarios[o.scenario]) continue;
        Target prog{spawn(program, {"0", "0", std::to_string(s.tool)}, servers[0].name),
                    servers[0].dpy};
        Target bare{spawn(bareProgram, {"0", "0"}, servers[1].name), servers[1].dpy};
        if (!waitReady(prog.child, 20000) || !waitReady(bare.child, 20000)) {
            std::fprintf(stderr, "a window did not come up\n");
            stop(prog.child);
            stop(bare.child);
            status = 1;
            break;
        }
        std::vector<double> p, b, ratio, pw, bw;
        for (int r = 0; r < o.runs; ++r) {
            const auto [ps, bs] = runOnce(prog, bare, s, o);
            p.push_back(ps.msPer1000);
            b.push_back(bs.msPer1000);
            ratio.push_back(bs.msPer1000 > 0 ? ps.msPer1000 / bs.msPer1000 : 0.0);
            pw.push_back(ps.wakesPerMove);
            bw.push_back(bs.wakesPerMove);
        }
        std::printf("%-20s %12.1f %12.1f %6.2fx %8.2f / %.2f   (program window refresh %d Hz)\n",
                    s.name, median(p), median(b), median(ratio), median(pw), median(bw),
                    prog.child.hz);
        std::fflush(stdout);
        stop(prog.child);
        stop(bare.child);
    }
    std::printf("load average after: %s\n", loadAverage().c_str());
    for (Server& s : servers)
        stopServer(s);
    return status;
}
