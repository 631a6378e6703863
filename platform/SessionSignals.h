// The signals that end the program from outside while it still may write: SIGTERM
// (shutdown, logout, a plain kill), SIGHUP (the session or terminal went away) and
// SIGINT (Ctrl+C in a terminal). The handler only writes the signal's number into a
// pipe; the event thread reads it and calls back, where any work is safe, even
// while a modal dialog runs its own loop. One instance at a time.
#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

class SessionSignals {
public:
    // Handles the three signals from now on, calling onSignal with the signal.
    explicit SessionSignals(std::function<void(int)> onSignal);
    // The handling before comes back.
    ~SessionSignals();
    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

    // Whether the handlers are in place (a pipe could be made).
    bool active() const { return notifier_ != nullptr; }

    // Ends the process by sig with its default action, as if it had never been
    // handled, so that whoever sent it sees the program ended by it.
    [[noreturn]] static void endBy(int sig);

private:
    void readPipe();

    std::function<void(int)> onSignal_;
    int pipe_[2] = {-1, -1};
    std::array<struct sigaction, 3> before_{};
    std::unique_ptr<QSocketNotifier> notifier_;
};
