// The program's clock: a steady timer, with the wake-up as a single-shot timer of
// the event loop of the thread that made it.
#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

class EventLoopClock : public Clock {
public:
    EventLoopClock();
    qint64 nowMs() const override { return since_.elapsed(); }
    void wakeAt(qint64 atMs, std::function<void()> fn) override;
    void cancelWake() override;

private:
    QElapsedTimer since_;
    QTimer timer_;
    std::function<void()> fn_;
};
