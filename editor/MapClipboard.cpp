#include "editor/MapClipboard.h"

#include "editor/MapEditor.h"
#include "platform/PictureLimits.h"
#include "platform/vbmath.h"

#include <QPainter>

namespace {
// Transparent parts of a copied picture (a browser's PNG) come out white, as
// they look on a page, not black.
QImage opaque(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture;
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    return out;
}
} // namespace

MapClipboard::EditMenu MapClipboard::menu() const {
    EditMenu m;
    m.cut = m.copy = m.del = selection().has_value();
    m.paste = editor_.services().clipboardHasImage();
    return m;
}

MapClipboard::EditMenu MapClipboard::openMenu() {
    Canvas& c = editor_.canvas();
    if (c.ov().Shape2.visible) {
        c.ov().Shape2.visible = false;
        c.overlaysChanged();
    }
    return menu();
}

void MapClipboard::chooseSelectionTool() {
    Canvas& c = editor_.canvas();
    c.ov().Shape2.visible = false;
    editor_.setToolState(ToolState::Selection);
    c.overlaysChanged();
}

std::optional<QRect> MapClipboard::selection() const {
    const Canvas& c = editor_.canvas();
    const OverlayShape& frame = c.ov().Shape3;
    if (!frame.visible) return std::nullopt;
    // A drag is captured and may end off the map: only the part on it counts.
    const QRect r = QRect(vbround(frame.rect.left()), vbround(frame.rect.top()),
                          vbround(frame.rect.width()), vbround(frame.rect.height()))
                        .intersected(c.picmain().image().rect());
    if (r.isEmpty()) return std::nullopt;
    return r;
}

void MapClipboard::copyToClipboard(const QRect& part) {
    Canvas& c = editor_.canvas();
    c.piccopy().setPicture(c.picmain().image().copy(part), true);
    Services& s = editor_.services();
    s.clipboardClear();
    s.clipboardSetImage(c.piccopy().image());
}

void MapClipboard::whiteHole(const QRect& part) {
    // A filled box at pen width 1 is exactly the frame's pixels and solid
    // whatever line kind is chosen.
    Surface& map = editor_.canvas().picmain();
    const int width = map.penWidth;
    map.penWidth = 1;
    map.filledBox(part.topLeft(), part.bottomRight(), 0xFFFFFF);
    map.penWidth = width;
}

void MapClipboard::hideFrame() {
    Canvas& c = editor_.canvas();
    c.ov().Shape3.visible = false;
    c.overlaysChanged();
}

void MapClipboard::copy() {
    const auto part = selection();
    if (!part) return;
    copyToClipboard(*part);
    hideFrame();
}

void MapClipboard::cut() {
    const auto part = selection();
    if (!part) return;
    copyToClipboard(*part);
    whiteHole(*part);
    hideFrame();
    Canvas& c = editor_.canvas();
    c.picback().adopt(c.picmain().image());
    c.refresh();
}

void MapClipboard::remove() {
    const auto part = selection();
    if (!part) return;
    whiteHole(*part);
    hideFrame();
    editor_.canvas().refresh();
}

void MapClipboard::paste() {
    Services& s = editor_.services();
    // Without a picture there is nothing to place: no stale buffer is dragged about.
    if (!s.clipboardHasImage()) return;
    pasteImage(s.clipboardImage());
}

void MapClipboard::pasteImage(const QImage& picture) {
    if (picture.isNull() || !picturelimits::pictureAllowed(picture.size())) return;
    Canvas& c = editor_.canvas();
    editor_.setToolState(ToolState::PastePlacement);
    c.picback().adopt(c.picmain().image());
    // Shared with the clipboard's picture rather than copied: the buffer is only read.
    c.piccopy().adopt(opaque(picture));
    const QImage& pasted = c.piccopy().image();
    // The picture lies one pixel inside its frame until it is first dragged.
    c.picmain().copyRect(pasted, pasted.rect(), QPoint(1, 1));
    OverlayShape& frame = c.ov().Shape3;
    frame.rect = QRectF(0, 0, pasted.width(), pasted.height());
    frame.visible = true;
    c.refresh();
    c.overlaysChanged();
}
