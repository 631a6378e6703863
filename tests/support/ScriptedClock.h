// A clock a test moves by hand: advance() runs each wake-up at its time on the way.
#pragma once

#include "platform/Clock.h"

#include <algorithm>

class ScriptedClock : public Clock {
public:
    qint64 nowMs() const override { return now_; }
    void wakeAt(qint64 atMs, std::function<void()> fn) override {
        at_ = atMs;
        fn_ = std::move(fn);
    }
    void cancelWake() override { fn_ = nullptr; }

    // Moves the time on by ms.
    void advance(qint64 ms) {
        const qint64 end = now_ + ms;
        while (fn_ && at_ <= end) {
            now_ = std::max(now_, at_);
            auto fn = std::move(fn_);
            fn_ = nullptr;
            fn();
        }
        now_ = end;
    }

private:
    qint64 now_ = 100000;
    qint64 at_ = 0;
    std::function<void()> fn_;
};
