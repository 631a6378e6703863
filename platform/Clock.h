// A monotonic clock with one wake-up: what timed work (the recovery copy) runs on,
// so that a test can script the time and the program uses the event loop's timers.
// One pending wake-up per clock: a new one replaces it.
#pragma once

#include <QtGlobal>
#include <functional>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed start; never goes back.
    virtual qint64 nowMs() const = 0;
    // Runs fn on the event thread once the clock reaches atMs (at once when it has).
    virtual void wakeAt(qint64 atMs, std::function<void()> fn) = 0;
    // Forgets the pending wake-up.
    virtual void cancelWake() = 0;
};
