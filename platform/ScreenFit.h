// Keeps a top-level window inside the free part of the screen, its frame included:
// places it at its designed client size, or the largest size that fits
// (windowfit::place), before it is shown, and again once the window manager's real
// frame turns out other than assumed. A window whose layout is fixed in pixels is
// told the client size first (relayout), so it can take that size and scale its
// layout to it. keepAllInside does the same for every other top-level window of
// the program (Qt's own dialogs) as it is shown, without a designed size.
#pragma once

#include "platform/WindowFit.h"

#include <QMargins>
#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

class ScreenFit : public QObject {
    Q_OBJECT
public:
    using Area = std::function<QRect()>;
    using Relayout = std::function<void(QSize client)>;

    // Fits the window at once; the fit lives as long as the window.
    ScreenFit(QWidget* window, QSize designed, windowfit::Placement placement, Area area,
              Relayout relayout = {});

    // Fits the window again: for a changed designed size, or a changed screen.
    void fit();
    void setDesigned(QSize designed);
    QSize designed() const { return designed_; }
    // The frame the last fit allowed for.
    QMargins frame() const { return frame_; }

    // The frame of a shown top-level window: what the window manager adds around
    // the client area (nothing before it is shown, or without a window manager).
    static QMargins frameOf(const QWidget* window);
    // Watches every top-level window the program shows; those without a fit of their
    // own are moved, and cut where too large, into their screen's free area.
    static void keepAllInside();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void checkFrame();

    QWidget* window_;
    QSize designed_;
    windowfit::Placement placement_;
    Area area_;
    Relayout relayout_;
    QMargins frame_;
    bool fitting_ = false;
};
