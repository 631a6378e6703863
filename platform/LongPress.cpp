#include "platform/LongPress.h"

#include <QLineF>
#include <algorithm>

LongPress::Steps LongPress::press(QPointF at, qint64 ms) {
    state_ = State::Pending;
    start_ = at;
    startMs_ = ms;
    kept_.clear();
    return {};
}

LongPress::Steps LongPress::startStroke() {
    state_ = State::Stroke;
    // A move to the press point first, as a mouse comes there before it presses:
    // the canvas takes its pointer shape (an edge to drag) from it.
    Steps steps{{Step::Move, 0, start_}, {Step::Press, 1, start_}};
    for (QPointF p : kept_)
        steps.push_back({Step::Move, 1, p});
    kept_.clear();
    return steps;
}

LongPress::Steps LongPress::move(QPointF at, qint64 ms) {
    switch (state_) {
    case State::Idle:
        return {{Step::Move, 0, at}};
    case State::Held:
        return {};
    case State::Stroke:
        return {{Step::Move, 1, at}};
    case State::Pending:
        break;
    }
    if (Steps held = tick(ms); !held.empty()) return held;
    if (QLineF(start_, at).length() <= kTolerance) {
        kept_.push_back(at);
        return {};
    }
    Steps steps = startStroke();
    steps.push_back({Step::Move, 1, at});
    return steps;
}

LongPress::Steps LongPress::release(QPointF at, qint64 ms) {
    Steps steps;
    if (state_ == State::Pending) {
        steps = tick(ms);
        if (steps.empty()) {
            // A tap: the press and its release, where the contact lifted.
            steps = startStroke();
            steps.push_back({Step::Release, 1, at});
        }
    } else if (state_ == State::Stroke) {
        steps.push_back({Step::Release, 1, at});
    }
    state_ = State::Idle;
    kept_.clear();
    return steps;
}

LongPress::Steps LongPress::tick(qint64 ms) {
    if (state_ != State::Pending || ms - startMs_ < kHoldMs) return {};
    state_ = State::Held;
    kept_.clear();
    return {{Step::Press, 2, start_}, {Step::Release, 2, start_}};
}

double LongPress::progress(qint64 ms) const {
    if (state_ != State::Pending) return 0;
    return std::clamp(double(ms - startMs_) / double(kHoldMs), 0.0, 1.0);
}
