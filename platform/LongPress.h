// Tells a finger's or a pen's hold from its stroke. A contact that stays within a
// few pixels of where it went down for 0.6 s is a long press and acts as the
// right button (a right press and release where it went down); one that moves
// further, or lifts sooner, acts as the left button from the point where it went
// down. Until that is known the press is held back, and the small moves with it,
// so nothing is drawn that the right button would not draw. Pure: the caller
// passes the times (milliseconds of one clock) and delivers the steps returned.
#pragma once

#include <QPointF>
#include <QtGlobal>
#include <vector>

class LongPress {
public:
    static constexpr qint64 kHoldMs = 600;
    // How far a held contact may wander, in device-independent pixels.
    static constexpr double kTolerance = 8;

    // One pointer step to deliver as the mouse would: a press or release of a
    // button (1 left, 2 right), or a move with the buttons held (0 for none).
    struct Step {
        enum Kind { Press, Move, Release };
        Kind kind;
        int button;
        QPointF at;
        bool operator==(const Step&) const = default;
    };
    using Steps = std::vector<Step>;

    Steps press(QPointF at, qint64 ms);
    Steps move(QPointF at, qint64 ms);
    Steps release(QPointF at, qint64 ms);
    // The hold timing out: the right button's click once the contact has been
    // still for kHoldMs.
    Steps tick(qint64 ms);

    // A contact is down and its meaning not yet known.
    bool pending() const { return state_ == State::Pending; }
    // How far the hold has come, 0 to 1, while pending.
    double progress(qint64 ms) const;
    QPointF pressPoint() const { return start_; }

private:
    enum class State { Idle, Pending, Stroke, Held };
    // The held-back press, the moves kept with it, and the left button from here on.
    Steps startStroke();

    State state_ = State::Idle;
    QPointF start_;
    qint64 startMs_ = 0;
    std::vector<QPointF> kept_;
};
