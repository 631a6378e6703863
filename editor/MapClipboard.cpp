#include "editor/MapClipboard.h"

#include "editor/MapEditor.h"
#include "editor/ToolChoice.h"
#include "platform/PictureLimits.h"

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
    m.paste = pasteOffered();
    return m;
}

MapClipboard::EditMenu MapClipboard::openMenu() {
    ToolChoice(editor()).pointerOffCanvas();
    return menu();
}

void MapClipboard::chooseSelectionTool() {
    ToolChoice(editor()).choose(ToolState::Selection);
}

std::optional<QRect> MapClipboard::selection() const {
    const Canvas& c = canvas();
    return c.selection().part(c.picmain().size());
}

void MapClipboard::copyToClipboard(const QRect& part) {
    Selection& s = canvas().selection();
    s.copyFrom(canvas().picmain().image(), part);
    services().clipboardClear();
    services().clipboardSetImage(s.picture().image());
}

void MapClipboard::whiteHole(const QRect& part) {
    // A filled box at pen width 1 is exactly the frame's pixels and solid
    // whatever line kind is chosen.
    Surface& map = canvas().picmain();
    const int width = map.penWidth;
    map.penWidth = 1;
    map.filledBox(part.topLeft(), part.bottomRight(), 0xFFFFFF);
    map.penWidth = width;
}

void MapClipboard::copy() {
    const auto part = selection();
    if (!part) return;
    copyToClipboard(*part);
    canvas().selection().hide();
}

void MapClipboard::cut() {
    const auto part = selection();
    if (!part) return;
    copyToClipboard(*part);
    whiteHole(*part);
    canvas().selection().hide();
    canvas().keepBackup();
    canvas().refresh();
}

void MapClipboard::remove() {
    const auto part = selection();
    if (!part) return;
    whiteHole(*part);
    canvas().selection().hide();
    canvas().refresh();
}

bool MapClipboard::pasteOffered() const {
    if (ClipboardPicture::formatToFetch(services().clipboardFormats()).isEmpty()) return false;
    // A picture fetched once and found too large stays refused until the clipboard
    // changes, so the item does not offer what it cannot do.
    const std::optional<QSize> known = services().clipboardPictureSize();
    return !known || picturelimits::pictureAllowed(*known);
}

void MapClipboard::paste() {
    // Without a picture there is nothing to place: no stale buffer is dragged about.
    if (!pasteOffered()) return;
    const ClipboardPicture got = services().clipboardPicture(kPasteWait);
    // What the fetch learnt (a size over the limit) changes what the item offers.
    tell([](EditorListener& l) { l.clipboardChanged(); });
    if (got.result == ClipboardPicture::Result::Picture && !got.tooLarge()) {
        pasteImage(got.image);
        return;
    }
    refusePaste(got.tooLarge() ? QStringLiteral("えが 大きすぎます。")
                               : QStringLiteral("コピーした えが とどきません。"));
}

void MapClipboard::refusePaste(const QString& reason) {
    services().messageBox(QStringLiteral("はりつけられませんでした。") + QChar(13) + reason,
                          QStringLiteral("はりつけ"), Services::Buttons::Ok);
}

void MapClipboard::pasteImage(const QImage& picture) {
    if (picture.isNull() || !picturelimits::pictureAllowed(picture.size())) return;
    ToolChoice(editor()).choose(ToolState::PastePlacement);
    canvas().beginPaste(opaque(picture));
}
