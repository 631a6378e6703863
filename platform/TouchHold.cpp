/*
 * Filters a widget's events so that touch and pen input goes through LongPress, whose steps come
 * back as synthetic mouse events sent to the same widget. eventFilter feeds press, move and
 * release to hold_ with times from clock_, starts timer_ on each press and swallows the original
 * event. follow runs after each such event and every 30 ms: it ticks the hold, shows or hides the
 * HoldCue ring, and stops the timer once no hold is pending. deliver turns each step into a
 * QMouseEvent and sets delivering_ so that the filter lets those events through.
 */
#include "platform/TouchHold.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QWidget>

namespace {

// Mouse events Qt made from a finger or a pen, not from a mouse or a touchpad.
bool fromTouchOrPen(const QMouseEvent* e) {
    if (e->source() == Qt::MouseEventNotSynthesized) return false;
    const QPointingDevice* d = e->pointingDevice();
    if (!d) return false;
    switch (d->type()) {
    case QInputDevice::DeviceType::TouchScreen:
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return true;
    default:
        return false;
    }
}

Qt::MouseButton qtButton(int code) {
    return code == 2 ? Qt::RightButton : code == 1 ? Qt::LeftButton : Qt::NoButton;
}

// The ring shows only once a hold looks meant, not on every tap.
constexpr double kCueFrom = 0.15;

} // namespace

TouchHold* TouchHold::attach(QWidget* target) {
    return new TouchHold(target);
}

// The watcher is the target's child, so Qt deletes it together with the target.
TouchHold::TouchHold(QWidget* target) : QObject(target), target_(target) {
    clock_.start();
    // While a hold is pending it is checked every 30 ms, and the ring fills at that rate.
    timer_.setInterval(30);
    connect(&timer_, &QTimer::timeout, this, &TouchHold::follow);
    target_->installEventFilter(this);
}

bool TouchHold::eventFilter(QObject* watched, QEvent* e) {
    // Events this watcher sends must reach the widget unchanged, or each one would be fed back
    // into hold_.
    if (watched != target_ || delivering_) return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Real mouse and touchpad events go on untouched.
        if (!fromTouchOrPen(m)) return false;
        modifiers_ = m->modifiers();
        const QPointF at = m->position();
        if (e->type() == QEvent::MouseMove) {
            deliver(hold_.move(at, now()));
        } else if (e->type() == QEvent::MouseButtonRelease) {
            // Only the left button's release ends a hold; other releases are swallowed without a
            // step.
            if (m->button() == Qt::LeftButton) deliver(hold_.release(at, now()));
        } else if (m->button() == Qt::LeftButton) {
            deliver(hold_.press(at, now()));
            timer_.start();
        } else {
            // A press of any other button passes on as it is.
            return false;
        }
        follow();
        return true;
    }
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        // The pen's tip is the left button (its pressure plays no part); a button
        // on the pen acts as the mouse's own.
        auto* t = static_cast<QTabletEvent*>(e);
        // Accepting the tablet event keeps Qt from also making a mouse event of it, which would
        // reach the filter a second time.
        e->accept();
        modifiers_ = t->modifiers();
        const QPointF at = t->position();
        // Every move counts as the tip, so a move while a pen button is held is fed to the hold as
        // well.
        const bool tip = e->type() == QEvent::TabletMove || t->button() == Qt::LeftButton;
        if (!tip) {
            const int code = t->button() == Qt::RightButton    ? 2
                             : t->button() == Qt::MiddleButton ? 4
                                                               : 0;
            // The middle pen button is swallowed with no step.
            if (code == 4) return true;
            // A pen button sends its press or release straight through, with code 2 for the right
            // button and 0 (no button) for any other; it never starts a hold.
            deliver({{e->type() == QEvent::TabletPress ? LongPress::Step::Press
                                                       : LongPress::Step::Release,
                      code, at}});
            return true;
        }
        if (e->type() == QEvent::TabletPress) {
            deliver(hold_.press(at, now()));
            timer_.start();
        } else if (e->type() == QEvent::TabletMove) {
            deliver(hold_.move(at, now()));
        } else {
            deliver(hold_.release(at, now()));
        }
        follow();
        return true;
    }
    default:
        return false;
    }
}

// The hold's clock: the right button once it has lasted, and the ring meanwhile.
void TouchHold::follow() {
    // Ticking first lets a hold that has just lasted long enough deliver its right-button steps
    // before its state is read.
    deliver(hold_.tick(now()));
    const double progress = hold_.progress(now());
    if (!hold_.pending()) {
        timer_.stop();
        if (cue_) cue_->hide();
        return;
    }
    // A hold that is less than 0.15 of the way through shows no ring yet.
    if (progress < kCueFrom) return;
    QWidget* window = target_->window();
    // The ring is made once, in the target's top-level window, and the QPointer turns null if that
    // window deletes it.
    if (!cue_) cue_ = new HoldCue(window);
    // The press point is in the target's coordinates and is mapped into the window's.
    cue_->showAt(target_->mapTo(window, hold_.pressPoint().toPoint()), progress);
}

void TouchHold::deliver(const LongPress::Steps& steps) {
    // The target may go with a step (a palette choice that closes a window).
    const QPointer<QWidget> target(target_);
    for (const LongPress::Step& s : steps) {
        if (!target) return;
        const QEvent::Type type = s.kind == LongPress::Step::Press  ? QEvent::MouseButtonPress
                                  : s.kind == LongPress::Step::Move ? QEvent::MouseMove
                                                                    : QEvent::MouseButtonRelease;
        const Qt::MouseButton button =
            s.kind == LongPress::Step::Move ? Qt::NoButton : qtButton(s.button);
        // A press or move holds the step's button and a release holds none; code 0 maps to no
        // button.
        const Qt::MouseButtons held = s.kind == LongPress::Step::Release
                                          ? Qt::NoButton
                                          : Qt::MouseButtons(qtButton(s.button));
        QMouseEvent m(type, s.at, target->mapToGlobal(s.at), button, held, modifiers_);
        // This is set only around sendEvent, so the filter knows that the event reaching it is one
        // of ours.
        delivering_ = true;
        QApplication::sendEvent(target, &m);
        // This watcher goes with its target.
        if (!target) return;
        delivering_ = false;
    }
}
