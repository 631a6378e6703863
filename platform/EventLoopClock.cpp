#include "platform/EventLoopClock.h"

#include <algorithm>

EventLoopClock::EventLoopClock() {
    since_.start();
    timer_.setSingleShot(true);
    // A precise timer: the copy's deadline counts in seconds, not in the few
    // milliseconds a coarse timer may save.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The function may set the next wake-up; it is taken out first.
        auto fn = std::move(fn_);
        fn_ = nullptr;
        if (fn) fn();
    });
}

void EventLoopClock::wakeAt(qint64 atMs, std::function<void()> fn) {
    fn_ = std::move(fn);
    timer_.start(int(std::clamp<qint64>(atMs - nowMs(), 0, 24 * 60 * 60 * 1000)));
}

void EventLoopClock::cancelWake() {
    timer_.stop();
    fn_ = nullptr;
}
