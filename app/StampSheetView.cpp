/*
 * A widget that shows a stamp sheet at a scale, with an optional square frame over it, and reports
 * mouse presses and releases in sheet coordinates. The widget is placed at left times scale within
 * its parent and masked so that only a band of the view width shows. The mask depends on position,
 * size, scale and view width, so each of these changes recomputes it.
 */
#include "app/StampSheetView.h"

#include "platform/ImageButton.h"
#include "platform/vbmath.h"

#include <QMouseEvent>
#include <QPainter>

StampSheetView::StampSheetView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StampSheetView::setPicture(const QImage& picture, const QImage& sharper) {
    picture_.set(picture, sharper);
    update();
}

void StampSheetView::setFrame(QPointF topLeft) {
    Shape1.rect.moveTopLeft(topLeft);
    update();
}

void StampSheetView::setFrameVisible(bool on) {
    Shape1.visible = on;
    update();
}

void StampSheetView::setViewWidth(int width) {
    viewWidth_ = width;
    clipToView();
}

void StampSheetView::setScale(double scale) {
    scale_ = scale;
    // Placing the sheet again is needed because its position is the left offset times the scale.
    setLeft(left_);
    clipToView();
    update();
}

void StampSheetView::setLeft(int left) {
    left_ = left;
    move(vbround(left * scale_), y());
}

void StampSheetView::clipToView() {
    // A view width of zero or less removes the mask, and the whole widget shows.
    if (viewWidth_ <= 0) {
        clearMask();
        return;
    }
    // The band starts at -x() so it stays fixed in the parent: with left -32 and scale 2, x is -64
    // and widget columns 64 to 263 show parent columns 0 to 199 for a view width of 100.
    setMask(QRegion(-x(), 0, vbround(viewWidth_ * scale_), height()));
}

void StampSheetView::moveEvent(QMoveEvent*) {
    clipToView();
}

void StampSheetView::resizeEvent(QResizeEvent*) {
    clipToView();
}

void StampSheetView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // The widget paints opaquely, so the asked area is cleared to white first.
    p.fillRect(e->rect(), Qt::white);
    picture_.paint(p, QPointF(0, 0), scale_, devicePixelRatioF());
    if (!Shape1.visible) return;
    // Drawn inside its 32 x 32 bounds, as the canvas outlines are.
    p.scale(scale_, scale_);
    QPen pen(QColor::fromRgb(Shape1.border | 0xFF000000u));
    pen.setWidth(Shape1.width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Insetting by half the pen keeps the whole stroke within the rectangle.
    const double inset = Shape1.width / 2.0;
    p.drawRect(Shape1.rect.adjusted(inset, inset, -inset, -inset));
}

void StampSheetView::mousePressEvent(QMouseEvent* e) {
    const QPointF at = sheetPoint(e->position());
    emit pressed(buttonCode(e->button()), float(at.x()), float(at.y()));
}

void StampSheetView::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF at = sheetPoint(e->position());
    emit released(buttonCode(e->button()), float(at.x()), float(at.y()));
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
