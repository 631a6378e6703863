#include "app/PicMain.h"

#include "app/OutlinePaint.h"
#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

PicMain::PicMain(MapEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), input_(editor.input()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.setSingleShot(true);
    frame_.setTimerType(Qt::PreciseTimer);
    connect(&frame_, &QTimer::timeout, this, &PicMain::showPending);
    syncSize();
}

void PicMain::syncSize() {
    resize(editor_.mapSize());
}

void PicMain::syncPointer() {
    if (shownPointer_ == editor_.pointerShape()) return;
    shownPointer_ = editor_.pointerShape();
    switch (shownPointer_) {
    case Canvas::PointerShape::SizeWE: setCursor(Qt::SizeHorCursor); break;
    case Canvas::PointerShape::SizeNS: setCursor(Qt::SizeVerCursor); break;
    case Canvas::PointerShape::SizeNWSE: setCursor(Qt::SizeFDiagCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

// Losing the mouse grab takes the release away: the stroke ends here instead.
bool PicMain::event(QEvent* e) {
    if (e->type() == QEvent::UngrabMouse) input_.endStroke();
    return QWidget::event(e);
}

void PicMain::showChanges() {
    QRect r = input_.takeDirty();
    const Overlays& now = editor_.outlines();
    r |= outlinepaint::changed(shown_, now);
    shown_ = now;
    if (r.isEmpty()) return;
    pending_ += r;
    // Painting and handing the pixels to the display server cost more than
    // handling a move, and moves come faster than the display shows them. A
    // change within a frame of the last repaint waits: the first change after
    // the frame has passed paints it along (in the same pass of the event loop,
    // rather than waking the program again), or the timer does, one frame after
    // it came. A change an eighth of a frame early counts as on time.
    const qint64 period = framePeriod();
    const qint64 since = sinceShown_.isValid() ? sinceShown_.nsecsElapsed() : period;
    if (since >= period - period / 8) {
        showPending();
        return;
    }
    if (!frame_.isActive()) frame_.start(int(period / 1000000));
}

void PicMain::showPending() {
    frame_.stop();
    sinceShown_.start();
    update(pending_);
    pending_ = QRegion();
}

void PicMain::showPendingNow() {
    if (frame_.isActive()) showPending();
}

void PicMain::showAll() {
    input_.takeDirty();
    shown_ = editor_.outlines();
    frame_.stop();
    pending_ = QRegion();
    sinceShown_.start();
    update();
}

qint64 PicMain::framePeriod() const {
    const QScreen* s = screen();
    const qreal hz = s ? s->refreshRate() : 0;
    return qint64(1e9 / (hz >= 20 && hz <= 1000 ? hz : 60.0));
}

void PicMain::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = editor_.mapPicture();
    const QRect r = e->rect();
    p.drawImage(r.topLeft(), img, r);
    const QRect beyond = QRect(img.width(), 0, std::max(0, width() - img.width()), height());
    if (beyond.intersects(r)) p.fillRect(beyond & r, Qt::white);
    // The painter clips to the region asked for; the outlines only reach into it
    // where they changed.
    outlinepaint::paint(p, editor_.outlines());
}

void PicMain::mousePressEvent(QMouseEvent* e) {
    input_.press({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseMoveEvent(QMouseEvent* e) {
    input_.move({buttonsCode(e->buttons()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseReleaseEvent(QMouseEvent* e) {
    input_.release({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

// The outlines that follow the pointer go; the windows hear of it like any change.
void PicMain::leaveEvent(QEvent*) {
    input_.pointerLeft();
}
