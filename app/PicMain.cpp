#include "app/PicMain.h"

#include "platform/ImageButton.h"
#include "app/OutlinePaint.h"

#include <QMouseEvent>
#include <QPainter>

PicMain::PicMain(Canvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

void PicMain::syncSize() { resize(canvas_.picmain().size()); }

void PicMain::syncPointer() {
    if (shownPointer_ == canvas_.pointer()) return;
    shownPointer_ = canvas_.pointer();
    switch (canvas_.pointer()) {
    case Canvas::PointerShape::SizeWE: setCursor(Qt::SizeHorCursor); break;
    case Canvas::PointerShape::SizeNS: setCursor(Qt::SizeVerCursor); break;
    case Canvas::PointerShape::SizeNWSE: setCursor(Qt::SizeFDiagCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

// Losing the mouse grab takes the release away: the stroke ends here instead.
bool PicMain::event(QEvent* e) {
    if (e->type() == QEvent::UngrabMouse) canvas_.endStroke();
    return QWidget::event(e);
}

void PicMain::showChanges() {
    QRect r = canvas_.picmain().takeDirty();
    const Overlays& now = canvas_.ov();
    r |= outlinepaint::changed(shown_, now);
    shown_ = now;
    if (!r.isEmpty()) update(r);
}

void PicMain::showAll() {
    canvas_.picmain().takeDirty();
    shown_ = canvas_.ov();
    update();
}

void PicMain::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& img = canvas_.picmain().image();
    const QRect r = e->rect();
    p.drawImage(r.topLeft(), img, r);
    const QRect beyond = QRect(img.width(), 0, std::max(0, width() - img.width()), height());
    if (beyond.intersects(r)) p.fillRect(beyond & r, Qt::white);
    // The painter clips to the region asked for; the outlines only reach into it
    // where they changed.
    outlinepaint::paint(p, canvas_.ov());
}

void PicMain::mousePressEvent(QMouseEvent* e) {
    canvas_.press({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseMoveEvent(QMouseEvent* e) {
    canvas_.move({buttonsCode(e->buttons()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::mouseReleaseEvent(QMouseEvent* e) {
    canvas_.release({buttonCode(e->button()), shiftCode(e->modifiers()), e->position()});
}

void PicMain::leaveEvent(QEvent*) {
    canvas_.ov().Shape2.visible = canvas_.ov().Shape4.visible = canvas_.ov().Shape5.visible = false;
    showChanges();
}
