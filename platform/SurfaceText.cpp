// Text at the current point in the pen colour and font.
#include "platform/Surface.h"

#include "platform/SurfacePaint.h"
#include "platform/vbmath.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace surfacepaint;

// The point moves even when there is no image or no text, so layout goes on without drawing, and
// an empty text with endLine still starts a new line.
void Surface::print(const QString& text, bool endLine) {
    QFontMetrics fm(font);
    if (!img_.isNull() && !text.isEmpty()) {
        QPainter p(&img_);
        p.setFont(font);
        p.setPen(toColor(penColor));
        // drawText takes a baseline, so the top-left current point is moved down by the font's
        // ascent.
        const QPointF baseline(current.x(), current.y() + fm.ascent());
        // The ink box and the advance box, with room for overhanging glyphs.
        const QRectF ink = QRectF(fm.boundingRect(text)).translated(baseline);
        const QRectF advance(current.x(), current.y(), fm.horizontalAdvance(text), fm.height());
        // The touched area is the union of both boxes grown by two pixels, which covers glyphs
        // that reach past their advance or above the ascent.
        touch(ink.united(advance).adjusted(-2, -2, 2, 2).toAlignedRect());
        p.drawText(baseline, text);
    }
    if (endLine) {
        // A new line goes back to x 0, one font height lower.
        current = QPointF(0, current.y() + fm.height());
    } else {
        current.rx() += fm.horizontalAdvance(text);
    }
}

int Surface::textWidth(const QString& text) const {
    return QFontMetrics(font).horizontalAdvance(text);
}

int Surface::textHeight(const QString& text) const {
    // Lines are counted by carriage returns, so "a\rb" gives 2 lines and twice the font height; an
    // empty text still takes one line.
    const int lines = int(text.count(QChar(u'\r'))) + 1;
    return QFontMetrics(font).height() * lines;
}

