#include "canvas/TextTool.h"

#include "canvas/Canvas.h"

#include <QStringList>

void TextTool::press(Canvas& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    s.current = e.pos;
    const QString& text = c.map().mojiretu;
    if (c.map().tategaki == 0) {
        s.print(text);
        return;
    }
    // Vertical text comes as c1 CR c2 CR ... CR cn; a single character in that form
    // is not placed. Splitting at the CRs rather than taking every other position
    // keeps a character made of two UTF-16 units whole.
    const QStringList column = text.split(QChar(13));
    if (column.size() < 2) return;
    for (const QString& ch : column) {
        s.current.setX(e.pos.x());
        s.print(ch, true);
    }
}

// The text's outline, while there is a text to print.
void TextTool::hover(Canvas& c, QPointF at) {
    const QString& text = c.map().mojiretu;
    if (text.isEmpty()) return;
    c.ov().Shape2.rect = QRectF(at.x(), at.y(), c.picmain().textWidth(text), c.picmain().textHeight(text));
    c.ov().Shape2.visible = true;
}
