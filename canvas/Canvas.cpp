#include "canvas/Canvas.h"

Canvas::Canvas(MapState& m, LineSettings& l, Services& s) : map_(m), lines_(l), services_(s) {
    picmain_.fillColor = 0xFFFFFF;
    registerTools();
}

Canvas::~Canvas() = default;

void Canvas::setTool(ToolState state, std::unique_ptr<Tool> t) { tools_[state] = std::move(t); }

const Tool* Canvas::tool(ToolState state) const {
    const auto it = tools_.find(state);
    return it == tools_.end() ? nullptr : it->second.get();
}

Tool* Canvas::mutableTool(ToolState state) {
    const auto it = tools_.find(state);
    return it == tools_.end() ? nullptr : it->second.get();
}

void Canvas::setToolState(ToolState state, bool afresh) {
    const ToolState old = toolState_;
    // An edge drag pauses the tool it interrupts and gives it back as it was.
    const bool lifeCycle = !isEdgeDrag(old) && !isEdgeDrag(state) && (afresh || state != old);
    changeOutlines([&] {
        if (Tool* t = mutableTool(old); t && lifeCycle) t->deactivate(ctx_);
        toolState_ = state;
        if (Tool* t = mutableTool(state); t && lifeCycle) t->activate(ctx_);
    });
    if (host_) host_->toolStateChanged(state);
}

bool Canvas::chooseOnPalette(bool rightButton) {
    Tool* t = mutableTool(toolState_);
    if (!t) return true;
    bool goOn = true;
    changeOutlines([&] {
        picmain_.penWidth = t->penWidth(lines_);
        goOn = t->choose(ctx_, rightButton);
    });
    return goOn;
}

bool Canvas::variantOn(ToolState state) const {
    const Tool* t = tool(state);
    return t && t->variantOn(ctx_);
}

void Canvas::refresh() {
    if (host_) host_->refresh();
}

void Canvas::outlinesChanged() {
    if (host_) host_->outlinesChanged();
}

void Canvas::canvasResized() {
    if (host_) host_->canvasResized();
}

int Canvas::thicknessPenWidth() const {
    const Tool* t = currentTool();
    return t ? t->penWidth(lines_) : lines_.penWidth();
}

void Canvas::savePen() { stroke_.motopen = SavedPen::of(picmain_); }

void Canvas::restorePen() {
    if (!stroke_.motopen) return;
    stroke_.motopen->restore(picmain_);
    stroke_.motopen.reset();
}

void Canvas::startValues() {
    strokeOpen_ = false;
    stroke_ = StrokeState();
    variants_ = ToolVariants();
    curve_ = CurveState();
    motostate_ = ToolState::FreeLine;
    stamps_.kaiten = 0;
    stamps_.stampdaibango = 0;
    picmain_.fillColor = 0xFFFFFF;
    // The undo ring starts with the blank canvas.
    startUndo();
    setToolState(ToolState::FreeLine);
}

void Canvas::startUndo() {
    undo_.undoindex = 0;
    undo_.fillAtStart(picmain_.image());
}

void Canvas::resize(int width, int height) {
    picmain_.resize(width, height);
    picback_.resize(width, height);
    canvasResized();
}

void Canvas::yarinaosu() {
    changeOutlines([&] {
        if (Tool* t = mutableTool(toolState_)) t->undo(ctx_);
        selection_.hide();
    });
    // The picture put back may have another size.
    canvasResized();
}

void Canvas::clear() {
    picmain_.setPicture(QImage());
    setToolState(ToolState::FreeLine, true);
}

void Canvas::mapReplaced() {
    changeOutlines([&] {
        if (Tool* t = mutableTool(toolState_)) t->mapReplaced(ctx_);
        selection_.hide();
    });
}

void Canvas::placeAgain() {
    if (Tool* t = mutableTool(toolState_)) t->placeAgain(ctx_);
}

void Canvas::beginPaste(const QImage& picture) {
    picback_.adopt(picmain_.image());
    // Shared with the picture given rather than copied: the buffer is only read.
    selection_.hold(picture);
    const QImage& pasted = piccopy_.image();
    // The picture lies one pixel inside its frame until it is first dragged.
    picmain_.copyRect(pasted, pasted.rect(), QPoint(1, 1));
    selection_.show(QRectF(0, 0, pasted.width(), pasted.height()));
    refresh();
}

void Canvas::hidePenOutline() {
    changeOutlines([&] { ov_.penOutline.visible = false; });
}

void Canvas::showStampOutline() {
    changeOutlines([&] {
        OverlayShape& outline = ov_.stampOutline;
        outline.border = 0x000000;
        outline.width = 1;
        outline.visible = true;
    });
}

void Canvas::resetPointer() {
    pointer_ = PointerShape::Arrow;
    outlinesChanged();
}

void Canvas::pointerLeft() {
    changeOutlines([&] {
        if (Tool* t = mutableTool(toolState_)) t->pointerLeft(ctx_);
    });
}

void Canvas::check_edge(float x, float y) {
    const float W = float(picmain_.width()), H = float(picmain_.height());
    if (W - 8 < x && x <= W && y < H - 8) {
        pointer_ = PointerShape::SizeWE;
        edgemode_ = 0;
    }
    if (H - 8 < y && y <= H && x < W - 8) {
        pointer_ = PointerShape::SizeNS;
        edgemode_ = 1;
    }
    if (W - 8 < x && x < W && H - 8 < y && y < H) {
        pointer_ = PointerShape::SizeNWSE;
        edgemode_ = 2;
    }
    if (x < W - 8 && y < H - 8) pointer_ = PointerShape::Arrow;
}

void Canvas::move(const PointerEvent& e) {
    // The host hears of outlines only when one changed: most hovers change nothing.
    const Overlays before = ov_;
    const PointerShape shapeBefore = pointer_;
    check_edge(e.x(), e.y());
    Tool* t = mutableTool(toolState_);
    if (t) t->hover(ctx_, e.pos);
    // Only a stroke begun by a press on the canvas drags: after its end, the held
    // button draws nothing more.
    if (e.button == PointerEvent::Left && t && strokeOpen_) t->drag(ctx_, e);
    if (ov_ != before || pointer_ != shapeBefore) outlinesChanged();
}

bool Canvas::bendsBaseLine() const {
    const Tool* t = currentTool();
    return curve_.bending() && curve_.baseTool == toolState_ && t && t->canBend(ctx_);
}

void Canvas::press(const PointerEvent& e) {
    if (e.button != PointerEvent::Left) {
        // While the left button draws, another button neither draws nor opens a pop-up.
        if (strokeOpen_) return;
        const CanvasPopup popup = currentTool() ? currentTool()->popup() : CanvasPopup::None;
        if (popup != CanvasPopup::None && host_) host_->showPopup(popup);
        return;
    }
    // A stroke whose release never arrived ends before this one begins; an edge drag
    // so left over goes back to its tool, so this press neither resizes nor loses it.
    endStroke();
    if (picback_.size() != picmain_.size()) picback_.resize(picmain_.width(), picmain_.height());
    undo_.undostep = 0;
    // The tool pressed on decides the backup, also when the press starts an edge
    // drag: paste placement keeps the map from before the paste under its picture.
    const Tool* pressed = currentTool();
    if (pointer_ != PointerShape::Arrow) {
        motostate_ = toolState_;
        stroke_.startx = float(picmain_.width()) - e.x();
        stroke_.starty = float(picmain_.height()) - e.y();
        setToolState(ToolState(int(ToolState::EdgeRight) + edgemode_));
    }
    // Any other press than the bending one takes its snapshot and backup, and the
    // curve option is over: picback no longer holds the map the base line was drawn on.
    if (curve_.bending() && !bendsBaseLine()) curve_ = CurveState();
    const bool bending = curve_.bending();
    const QImage* snapshot = bending ? nullptr : &undo_.storeAndAdvance(picmain_.image());
    // The backup shares the snapshot just taken: both are only read until the ring
    // comes round, so the press costs the one copy into the snapshot.
    if (pressed && pressed->takesBackup() && snapshot) picback_.adopt(*snapshot);
    if (curve_.armed()) {
        curve_.magex1 = e.x();
        curve_.magey1 = e.y();
    }
    strokeOpen_ = true;
    strokeTool_ = toolState_;
    if (Tool* t = mutableTool(toolState_)) t->press(ctx_, e);
    refresh();
}

void Canvas::release(const PointerEvent& e) {
    if (e.button != PointerEvent::Left) return;
    // The release of a stroke already ended (or begun elsewhere) does nothing.
    if (!strokeOpen_) return;
    strokeOpen_ = false;
    ov_.rubberLine.visible = false;
    const Tool* drawn = tool(strokeTool_);
    const bool baseLine = curve_.armed();
    const bool bendable = baseLine && drawn && drawn->canBend(ctx_);
    if (Tool* t = mutableTool(toolState_)) t->release(ctx_, e);
    curve_.advance(e.pos);
    if (baseLine) curve_.baseTool = bendable ? std::optional(strokeTool_) : std::nullopt;
    undo_.store(picmain_.image());
    outlinesChanged();
    refresh();
}

void Canvas::endStroke() {
    if (!strokeOpen_) return;
    strokeOpen_ = false;
    if (Tool* t = mutableTool(toolState_)) t->abort(ctx_);
    // Half a stroke makes no base line, and a bending stroke is over either way.
    curve_ = CurveState();
    undo_.store(picmain_.image());
    outlinesChanged();
    refresh();
}
