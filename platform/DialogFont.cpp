#include "platform/DialogFont.h"

#include <QFontInfo>

namespace {
// The dialog offers no sizes below one point; the canvas font never has none.
double sizeOf(const Services::FontChoice& f) {
    return f.size > 0 ? f.size : 9;
}
} // namespace

QFont DialogFont::opening(const Services::FontChoice& canvas) {
    QFont f(canvas.face);
    f.setPointSizeF(sizeOf(canvas));
    f.setBold(canvas.bold);
    f.setItalic(canvas.italic);
    // The dialog picks its family and its style by name from its lists: both are
    // given as the font database names the face the canvas prints with ("Book"
    // rather than "Normal", or it falls on the first style of the list).
    const QFontInfo printed(f);
    f.setFamily(printed.family());
    f.setStyleName(printed.styleName());
    return f;
}

Services::FontChoice DialogFont::chosen(const QFont& answer, const Services::FontChoice& canvas) {
    const QFont start = opening(canvas);
    const bool sameFace = answer.family() == start.family();
    // The dialog shows whole points: a size it shows as it opened is the canvas's.
    const bool sameSize = answer.pointSize() == start.pointSize();
    if (sameFace && sameSize && answer.bold() == start.bold() && answer.italic() == start.italic())
        return canvas;
    return {sameFace ? canvas.face : answer.family(),
            sameSize ? sizeOf(canvas) : answer.pointSizeF(), answer.bold(), answer.italic()};
}
