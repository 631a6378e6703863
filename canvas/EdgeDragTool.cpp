#include "canvas/EdgeDragTool.h"

#include "canvas/ToolContext.h"
#include "platform/PictureLimits.h"
#include "platform/vbmath.h"

namespace {
void tooSmall(ToolContext& c) {
    c.services().messageBox(QStringLiteral("これ以上小さくできません。"), QStringLiteral("変更禁止"),
                          Services::Buttons::Ok);
}
void tooLarge(ToolContext& c) {
    c.services().messageBox(QStringLiteral("これ以上大きくできません。"), QStringLiteral("変更禁止"),
                            Services::Buttons::Ok);
}
} // namespace

void EdgeDragTool::drag(ToolContext& c, const PointerEvent& e) {
    int w = c.picmain().width(), h = c.picmain().height();
    switch (edge_) {
    case Right:
        if (w <= 24) {
            tooSmall(c);
            w = 30;
        } else {
            w = vbround(e.x() + c.stroke().startx);
        }
        break;
    case Bottom:
        if (h <= 24) {
            tooSmall(c);
            h = 30;
        } else {
            h = vbround(e.y() + c.stroke().starty);
        }
        break;
    case Corner:
        if (w <= 24 || h <= 24) {
            tooSmall(c);
            w = h = 30;
        } else {
            w = vbround(e.x() + c.stroke().startx);
            h = vbround(e.y() + c.stroke().starty);
        }
        break;
    }
    // A drag past the other side never makes a negative size.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The undo ring keeps six copies of the map: the canvas stops at the cap, and
    // says so once, as it reaches it.
    const QSize cap = picturelimits::kMaxCanvas;
    if (w > cap.width() || h > cap.height()) {
        const bool wasBelow = (c.picmain().width() < cap.width() && w > cap.width()) ||
                              (c.picmain().height() < cap.height() && h > cap.height());
        w = std::min(w, cap.width());
        h = std::min(h, cap.height());
        if (wasBelow) tooLarge(c);
    }
    if (w != c.picmain().width() || h != c.picmain().height()) {
        c.picmain().resize(w, h);
        c.canvasResized();
    }
}

void EdgeDragTool::release(ToolContext& c, const PointerEvent&) {
    c.setToolState(c.motostate());
}

// Ended without its release (the size message took the pointer): the tool comes
// back all the same.
void EdgeDragTool::abort(ToolContext& c) {
    c.setToolState(c.motostate());
}
