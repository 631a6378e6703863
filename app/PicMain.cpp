#include "app/PicMain.h"

#include "app/ImageChanges.h"
#include "app/OutlinePaint.h"
#include "platform/ImageButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cstring>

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
    const QRegion drawn = input_.takeDirty();
    const Overlays& now = editor_.outlines();
    const QRect moved = outlinepaint::changed(shown_, now);
    shown_ = now;
    if (drawn.isEmpty() && moved.isEmpty()) return;
    pendingDrawn_ += drawn;
    pending_ += moved;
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
    // A preview drawn again at every move (a circle, a rubber band) changes little
    // of the rectangle it spans: only its differing tiles are painted and sent.
    pending_ += imagechanges::differing(editor_.mapPicture(), shownMap_, pendingDrawn_);
    pendingDrawn_ = QRegion();
    if (!pending_.isEmpty()) update(pending_);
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
    pendingDrawn_ = QRegion();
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
    // One map pixel to one device-independent pixel; on a scaled screen its pixels
    // are enlarged whole, never smoothed.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& img = editor_.mapPicture();
    const QRect r = e->rect();
    for (const QRect& part : e->region())
        p.drawImage(part.topLeft(), img, part);
    const QRect beyond = QRect(img.width(), 0, std::max(0, width() - img.width()), height());
    if (beyond.intersects(r)) p.fillRect(beyond & r, Qt::white);
    // The painter clips to the region asked for; the outlines only reach into it
    // where they changed.
    outlinepaint::paint(p, editor_.outlines());
    keepShown(img, e->region());
}

// What the bitmap's pixels on screen are, for the next repaint to compare with.
// Until the whole bitmap has been painted at its present size the copy is left
// null, so that the comparison finds every pixel changed; so it is for pixels of
// other than 32 bits, which the row copies below do not handle.
void PicMain::keepShown(const QImage& img, const QRegion& painted) {
    if (img.depth() != 32) {
        shownMap_ = QImage();
        return;
    }
    if (shownMap_.size() != img.size() || shownMap_.format() != img.format()) {
        shownMap_ = painted.contains(img.rect()) ? img.copy() : QImage();
        return;
    }
    uchar* to = shownMap_.bits();
    const uchar* from = img.constBits();
    const qsizetype toLine = shownMap_.bytesPerLine(), fromLine = img.bytesPerLine();
    for (const QRect& r : painted.intersected(img.rect())) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to + y * toLine + r.left() * 4, from + y * fromLine + r.left() * 4,
                        size_t(r.width()) * 4);
    }
}

void PicMain::mousePressEvent(QMouseEvent* e) {
    pressedAt_ = e->globalPosition().toPoint();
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
