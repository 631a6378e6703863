#include "platform/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The frame the last shown window had: the best guess for the next one before the
// window manager has framed it.
QMargins& lastFrame() {
    static QMargins frame;
    return frame;
}

bool framingEvent(QEvent::Type t) {
    return t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize;
}

// Moves the top-level windows that have no fit of their own into the free area of
// their screen when they are shown, and again when their frame changes.
class KeepInside : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!framingEvent(e->type()) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !w->isVisible() ||
            w->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly))
            return false;
        // Menus, tooltips and the like place themselves.
        const Qt::WindowType type = w->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen ||
            type == Qt::Desktop)
            return false;
        const QMargins frame = ScreenFit::frameOf(w);
        const QVariant seen = w->property(kSeen);
        if (e->type() != QEvent::Show && seen.isValid() && seen.value<QMargins>() == frame)
            return false;
        w->setProperty(kSeen, QVariant::fromValue(frame));
        if (!w->screen()) return false;
        const QRect inside =
            windowfit::keepInside(w->geometry(), frame, w->screen()->availableGeometry());
        if (inside != w->geometry()) w->setGeometry(inside);
        return false;
    }

private:
    static constexpr const char* kSeen = "potemachiFrameSeen";
};

} // namespace

ScreenFit::ScreenFit(QWidget* window, QSize designed, windowfit::Placement placement, Area area,
                     Relayout relayout)
    : QObject(window), window_(window), designed_(designed), placement_(placement),
      area_(std::move(area)), relayout_(std::move(relayout)) {
    window_->installEventFilter(this);
    fit();
}

QMargins ScreenFit::frameOf(const QWidget* window) {
    // Asked of the window system: a widget learns of a frame added after it was
    // shown only with its next move.
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void ScreenFit::setDesigned(QSize designed) {
    designed_ = designed;
    fit();
}

void ScreenFit::fit() {
    if (fitting_) return;
    fitting_ = true;
    frame_ = window_->isVisible() ? frameOf(window_) : lastFrame();
    const QRect client = windowfit::place(designed_, frame_, area_(), placement_);
    if (relayout_) relayout_(client.size());
    window_->setGeometry(client);
    fitting_ = false;
}

void ScreenFit::checkFrame() {
    if (!window_->isVisible() || fitting_) return;
    const QMargins frame = frameOf(window_);
    if (!frame.isNull()) lastFrame() = frame;
    // The window manager has framed the window otherwise than the fit allowed for.
    if (frame != frame_) fit();
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* e) {
    if (watched != window_ || !framingEvent(e->type())) return false;
    checkFrame();
    // The window manager frames a window a moment after it shows, and tells the
    // window of it by no event of its own: look again while that may happen.
    if (e->type() == QEvent::Show)
        for (int ms : {50, 200, 500, 1000, 2000})
            QTimer::singleShot(ms, this, &ScreenFit::checkFrame);
    return false;
}

void ScreenFit::keepAllInside() {
    static KeepInside* watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new KeepInside(qApp);
    qApp->installEventFilter(watcher);
}
