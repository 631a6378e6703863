// A finger and a pen on a widget whose right button does something (the canvas,
// the palette's tools): they press, drag and release as the left button does,
// and a long press (LongPress) acts as the right button, with a filling ring
// (HoldCue) while it is held. Works on the mouse events Qt makes from a finger,
// so a second finger is never seen, and on the pen's own events, whose pressure
// it ignores. A mouse passes through untouched.
#pragma once

#include "platform/HoldCue.h"
#include "platform/LongPress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class TouchHold : public QObject {
    Q_OBJECT
public:
    // Watches `target` for as long as it lives.
    static TouchHold* attach(QWidget* target);
    // The cue of the hold now in progress, null before the first.
    HoldCue* cue() const { return cue_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit TouchHold(QWidget* target);
    void deliver(const LongPress::Steps& steps);
    void follow();
    qint64 now() const { return clock_.elapsed(); }

    QWidget* target_;
    LongPress hold_;
    QElapsedTimer clock_;
    QTimer timer_;
    QPointer<HoldCue> cue_;
    Qt::KeyboardModifiers modifiers_;
    bool delivering_ = false;
};
