#include "canvas/TextTool.h"

#include "canvas/ToolContext.h"

#include <QTextBoundaryFinder>

namespace {

// The characters of a vertical text as the reader sees them, without the CR
// separators of its vertical form: a surrogate pair or a letter with its marks
// stays one character.
QStringList column(const QString& text) {
    QStringList out;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (f.toNextBoundary() != -1) {
        const qsizetype end = f.position();
        const QString ch = text.mid(start, end - start);
        const bool separator = ch == u"\r" || ch == u"\n" || ch == u"\r\n";
        if (!ch.isEmpty() && !separator) out << ch;
        start = end;
    }
    return out;
}

} // namespace

void TextTool::press(ToolContext& c, const PointerEvent& e) {
    Surface& s = c.picmain();
    s.current = e.pos;
    const QString& text = c.map().mojiretu;
    if (c.map().tategaki == 0) {
        s.print(text);
        return;
    }
    // Vertical text usually comes as c1 CR c2 CR ... CR cn, but a single character
    // or a text without the separators is written down the column all the same.
    for (const QString& ch : column(text)) {
        s.current.setX(e.pos.x());
        s.print(ch, true);
    }
}

// The text's outline, while there is a text to print.
void TextTool::hover(ToolContext& c, QPointF at) {
    const QString& text = c.map().mojiretu;
    if (text.isEmpty()) return;
    c.outlines().textOutline.rect =
        QRectF(at.x(), at.y(), c.picmain().textWidth(text), c.picmain().textHeight(text));
    c.outlines().textOutline.visible = true;
}
