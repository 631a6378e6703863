#include "app/PicMain.h"

#include "platform/ImageButton.h"
#include "app/OutlinePaint.h"

#include <QMouseEvent>
#include <QPainter>

PicMain::PicMain(MapEditor& editor, QWidget* parent)
    : QWidget(parent), editor_(editor), input_(editor.input()) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (!r.isEmpty()) update(r);
}

void PicMain::showAll() {
    input_.takeDirty();
    shown_ = editor_.outlines();
    update();
}

void PicMain::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // One map pixel to one device-independent pixel; on a scaled screen its pixels
    // are enlarged whole, never smoothed.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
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
