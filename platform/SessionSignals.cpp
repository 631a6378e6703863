#include "platform/SessionSignals.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end for the handler; -1 while no instance handles the signals.
volatile sig_atomic_t writeEnd = -1;

extern "C" void onSignal(int sig) {
    // Only what is safe in a handler: one write of one byte, errno kept.
    const int saved = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(sig);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

SessionSignals::SessionSignals(std::function<void(int)> onSignal_in)
    : onSignal_(std::move(onSignal_in)) {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    writeEnd = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readPipe(); });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // Interrupted system calls go on: the program keeps running until the event
    // thread has written what it must.
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &sa, &before_[i]);
}

SessionSignals::~SessionSignals() {
    if (!notifier_) return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &before_[i], nullptr);
    writeEnd = -1;
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SessionSignals::readPipe() {
    unsigned char byte = 0;
    // The first signal decides; the callback normally ends the program.
    while (::read(pipe_[0], &byte, 1) == 1)
        if (onSignal_) onSignal_(byte);
}

void SessionSignals::endBy(int sig) {
    ::signal(sig, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, sig);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(sig);
    // A signal whose default is not to end the process still ends it.
    std::_Exit(128 + sig);
}
