/*
 * Holds the photo window's state: the photo as loaded, the reduced copy shown, the scroll bars and
 * the part frame. load_ decodes a file, and only a photo that decoded replaces Picback_;
 * chooseReduction(0) then rescales from it. Every reduction goes through reduce, which rescales
 * from Picback_, resets the scroll position and calls setBars; setBars clamps the values through
 * scrollH and scrollV. dragTo frames from the point of the last pressAt, and handOver passes on
 * either the whole picture or the framed part.
 */
#include "photo/PhotoEditor.h"

#include "editor/MapClipboard.h"
#include "editor/MapEditor.h"
#include "photo/PhotoFile.h"
#include "platform/vbmath.h"

#include <algorithm>
#include <cmath>

// Before any photo, the area shows a white 320 x 240 picture. loaded() stays false, so reductions,
// typed sizes and the hand-over do nothing.
PhotoEditor::PhotoEditor(MapEditor& map) : map_(map), picture_(320, 240, QImage::Format_RGB32) {
    picture_.fill(Qt::white);
}

bool PhotoEditor::open() {
    Services::FileRequest request;
    request.filter = QStringLiteral("ｊｐｇファイル|*.jpg");
    request.overwritePrompt = false;
    const auto path = map_.services().chooseFileToOpen(request);
    if (!path) return false;
    openFile(*path);
    return true;
}

void PhotoEditor::openFile(const QString& path) {
    // Decoded in full first: a file that fails leaves the window as it was.
    load_.start(
        [path](const LoadStop& stop) -> std::optional<picturefile::Picture> {
            auto photo = photofile::load(path, &stop);
            if (!photo) return std::nullopt;
            const QSize size = photo->size();
            return picturefile::Picture{std::move(*photo), size};
        },
        [this](std::optional<picturefile::Picture> photo) {
            if (!photo) return;
            Picback_ = std::move(photo->image);
            gazouwidth_ = Picback_.width();
            gazouheight_ = Picback_.height();
            // Every photo starts at 100 %, unscrolled and unframed, whatever came before.
            chooseReduction(0);
            if (opened_) opened_();
        });
}

void PhotoEditor::reduce(double f) {
    if (!loaded()) return;
    // Example: a 1000 x 750 photo at 0.3 becomes 300 x 225. Either side stays at least one pixel,
    // even for a tiny typed percentage.
    const int w = std::max(1, vbround(gazouwidth_ * f));
    const int h = std::max(1, vbround(gazouheight_ * f));
    // Smooth: a photo shrunk to 30 % keeps its look instead of turning to mosaic.
    // Every reduction starts from the photo as loaded.
    picture_ = (w == gazouwidth_ && h == gazouheight_)
                   ? Picback_
                   : Picback_.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    areaPos_ = QPoint(kAreaLeft, 0);
    hscroll_.value = vscroll_.value = 0;
    setBars();
}

void PhotoEditor::setBars() {
    // The bars' ranges come from the size as loaded, whatever the reduction.
    hscroll_.visible = picture_.width() > view_.width();
    hscroll_.maximum = std::max(0, gazouwidth_ - view_.width());
    vscroll_.visible = picture_.height() > view_.height();
    vscroll_.maximum = std::max(0, gazouheight_ - view_.height());
    scrollH(hscroll_.value);
    scrollV(vscroll_.value);
}

void PhotoEditor::setViewSize(QSize view) {
    view_ = view;
    if (loaded()) setBars();
}

void PhotoEditor::chooseReduction(int index) {
    if (!loaded() || index < 0 || index >= kReductions) return;
    // Index 0 gives a factor of 1.0 and index 9 gives 0.1.
    reduce((kReductions - index) / 10.0);
    reduction_ = index;
    Shape1_.visible = false;
}

PhotoEditor::Typed PhotoEditor::typeSize(const QString& text) {
    if (!loaded()) return Typed::NoPhoto;
    const double v = leadingNumber(text);
    // 100 is accepted, while 0, negatives and anything above 100 are refused. A value of 50 halves
    // the photo.
    if (v > 100 || v <= 0) {
        map_.services().messageBox(QStringLiteral("1～99を入れます。"),
                                   QStringLiteral("数をなおします。"), Services::Buttons::Ok);
        return Typed::Refused;
    }
    reduce(v / 100);
    // -1 marks no button or menu item, since a typed size need not match one.
    reduction_ = -1;
    Shape1_.visible = false;
    return Typed::Accepted;
}

void PhotoEditor::setPartMode(bool part) {
    bubunflag_ = part ? -1 : 0;
    if (!part) Shape1_.visible = false;
}

void PhotoEditor::pressAt(QPointF p) {
    hani_ = p;
}

void PhotoEditor::dragTo(QPointF p) {
    // A move that shares an x or a y with the press would give a frame of zero width or height, so
    // the previous frame stays.
    if (bubunflag_ == 0 || p.x() == hani_.x() || p.y() == hani_.y()) return;
    Shape1_.rect = QRectF(std::min(p.x(), hani_.x()), std::min(p.y(), hani_.y()),
                          std::abs(p.x() - hani_.x()), std::abs(p.y() - hani_.y()));
    Shape1_.visible = true;
}

void PhotoEditor::scrollH(int value) {
    hscroll_.value = std::clamp(value, 0, hscroll_.maximum);
    // Scrolling right moves the area to the left of its resting place at kAreaLeft.
    areaPos_.setX(kAreaLeft - hscroll_.value);
}

void PhotoEditor::scrollV(int value) {
    vscroll_.value = std::clamp(value, 0, vscroll_.maximum);
    areaPos_.setY(-vscroll_.value);
}

QRect PhotoEditor::framedPart() const {
    if (!Shape1_.visible) return {};
    const QRectF& r = Shape1_.rect;
    // The drag is captured and may end off the photo: only the part on it counts.
    return QRect(vbround(r.left()), vbround(r.top()), vbround(r.width()), vbround(r.height()))
        .intersected(picture_.rect());
}

bool PhotoEditor::handOver() {
    if (!loaded()) return false;
    Services& s = map_.services();
    QImage chosen = picture_;
    if (bubunflag_ != 0) {
        const QRect part = framedPart();
        // In part mode with no frame on the picture, the hand-over is refused and the window stays
        // open.
        if (part.isEmpty()) {
            s.messageBox(QStringLiteral("はんいをしていしてください。"),
                         QStringLiteral("はりつけらせません。"), Services::Buttons::Ok);
            return false;
        }
        chosen = picture_.copy(part);
    }
    s.clipboardClear();
    s.clipboardSetImage(chosen);
    // Handed to the paste directly: placing never depends on the clipboard's round trip.
    MapClipboard(map_).pasteImage(chosen);
    return true;
}
