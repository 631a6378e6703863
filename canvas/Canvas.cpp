#include "canvas/Canvas.h"

Canvas::Canvas(MapState& m, LineSettings& l, Services& s) : map(m), lines(l), services(s) {
    picmain.fillColor = 0xFFFFFF;
    registerTools(*this);
}

Canvas::~Canvas() = default;

void Canvas::setTool(int state, std::unique_ptr<Tool> t) {
    if (state >= 0 && state <= kMaxTool) tools_[size_t(state)] = std::move(t);
}

Tool* Canvas::tool(int state) const {
    return (state >= 0 && state <= kMaxTool) ? tools_[size_t(state)].get() : nullptr;
}

void Canvas::refresh() {
    if (host_) host_->refresh();
}

void Canvas::overlaysChanged() {
    if (host_) host_->overlaysChanged();
}

void Canvas::canvasResized() {
    if (host_) host_->canvasResized();
}

int Canvas::thicknessPenWidth() const {
    return map.toolstate == 4 ? lines.riverWidth() : lines.penWidth();
}

void Canvas::check_edge(float x, float y) {
    const float W = float(picmain.width()), H = float(picmain.height());
    if (W - 8 < x && x <= W && y < H - 8) {
        pointer = PointerShape::SizeWE;
        edgemode = 0;
    }
    if (H - 8 < y && y <= H && x < W - 8) {
        pointer = PointerShape::SizeNS;
        edgemode = 1;
    }
    if (W - 8 < x && x < W && H - 8 < y && y < H) {
        pointer = PointerShape::SizeNWSE;
        edgemode = 2;
    }
    if (x < W - 8 && y < H - 8) pointer = PointerShape::Arrow;
}

void Canvas::move(const PointerEvent& e) {
    const float x = e.x(), y = e.y();
    check_edge(x, y);
    const int ts = map.toolstate;
    if (ts == 12 && !map.mojiretu.isEmpty()) {
        ov.Shape2.rect = QRectF(x, y, picmain.textWidth(map.mojiretu),
                                picmain.textHeight(map.mojiretu));
        ov.Shape2.visible = true;
    }
    if (ts == 0 || ts == 1 || ts == 4 || ts == 9) {
        const double w = picmain.penWidth;
        ov.Shape5.rect = QRectF(x - w / 2, y - w / 2, w, w);
        ov.Shape5.visible = true;
    }
    if (ts == 11 || ts == 16) {
        const double b = map.bairitu;
        ov.Shape4.rect.setSize(QSizeF(32 * b, 32 * b));
        if (b == 0.5 || b == 1 || b == 2 || b == 3)
            ov.Shape4.rect.moveTopLeft(QPointF(x - 16 * b, y - 16 * b));
        ov.Shape4.visible = true;
    }
    if (ts == 15) {
        ov.Shape4.rect = QRectF(x - 32, y - 32, 64, 64);
        ov.Shape4.visible = true;
    }
    overlaysChanged();
    if (e.button == PointerEvent::Left) {
        if (Tool* t = tool(map.toolstate)) t->drag(*this, e);
    }
}

void Canvas::press(const PointerEvent& e) {
    const int ts = map.toolstate;
    if (e.button != PointerEvent::Left) {
        if ((ts >= 0 && ts <= 10) || ts == 12) {
            if (host_) host_->showPopup(CanvasHost::Popup::Yarinaosu);
        } else if (ts == 11 || ts == 16) {
            if (host_) host_->showPopup(CanvasHost::Popup::StampScale);
        } else if (ts == 13) {
            if (host_) host_->showPopup(CanvasHost::Popup::Edit);
        }
        return;
    }
    // An edge drag whose release never reached the canvas (the size message took the
    // pointer) ends here, so this press neither resizes nor loses the tool.
    if (map.toolstate >= 98 && map.toolstate <= 100) map.toolstate = motostate;
    const bool bending = curve.bending();
    if (picback.size() != picmain.size()) picback.resize(picmain.width(), picmain.height());
    undo.undostep = 0;
    if (!bending) undo.storeAndAdvance(picmain.image());
    if (pointer != PointerShape::Arrow) {
        motostate = map.toolstate;
        startx = float(picmain.width()) - e.x();
        starty = float(picmain.height()) - e.y();
        map.toolstate = 98 + edgemode;
    }
    // The backup is taken as a shared picture: it costs a copy only once the canvas draws.
    if (map.toolstate != 14 && !bending) picback.adopt(picmain.image());
    if (curve.armed()) {
        curve.magex1 = e.x();
        curve.magey1 = e.y();
    }
    if (Tool* t = tool(map.toolstate)) t->press(*this, e);
    refresh();
}

void Canvas::release(const PointerEvent& e) {
    if (e.button != PointerEvent::Left) return;
    ov.Line1.visible = false;
    if (Tool* t = tool(map.toolstate)) t->release(*this, e);
    curve.advance(e.pos);
    undo.store(picmain.image());
    overlaysChanged();
    refresh();
}
