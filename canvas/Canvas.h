// The map and everything drawn on it: the canvas bitmap picmain with its backup
// picback, the selection (its frame and the picture in piccopy), the undo ring, the
// outlines, and the pointer handlers. A handler does the steps every tool shares,
// then hands the tool's own step to the current tool, with the ToolContext. The
// tool state changes only through setToolState, which runs the tools' life cycle
// and tells the host. Read-only queries for everyone; the few operations the
// command layer needs; the tools' own state only through the ToolContext. Works
// without any window.
#pragma once

#include "canvas/CanvasHost.h"
#include "canvas/CanvasInput.h"
#include "canvas/CurveState.h"
#include "canvas/MapState.h"
#include "canvas/Overlays.h"
#include "canvas/PointerEvent.h"
#include "canvas/Selection.h"
#include "canvas/StampPictures.h"
#include "canvas/StrokeState.h"
#include "canvas/Tool.h"
#include "canvas/ToolContext.h"
#include "canvas/ToolVariants.h"
#include "edit/UndoRing.h"
#include "lines/LineSettings.h"
#include "platform/Services.h"
#include "platform/Surface.h"

#include <map>
#include <memory>

class Canvas : public CanvasInput {
public:
    enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE };

    Canvas(MapState& map, LineSettings& lines, Services& services);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setHost(CanvasHost* host) { host_ = host; }

    // The pointer handlers of the canvas.
    void press(const PointerEvent& e) override;
    void move(const PointerEvent& e) override;
    void release(const PointerEvent& e) override;
    // Ends the open stroke without its release: a dialog or menu took the pointer,
    // the window lost it, or the tool ran out of room. The tool's abort step puts
    // back what its press borrowed and the map as drawn so far is stored. A stroke
    // ends once, by its release or here; without an open stroke nothing happens.
    void endStroke() override;
    // The pointer left the canvas, or a menu took it: the tool's pointerLeft step.
    void pointerLeft() override;
    QRegion takeDirty() override { return picmain_.takeDirtyRegion(); }
    // Whether a left press began a stroke that has not ended yet.
    bool strokeOpen() const { return strokeOpen_; }

    // Sets the pointer shape near the right and bottom edges, and edgemode.
    void check_edge(float x, float y);

    // The tool state, and choosing it: the command layer's way to setToolState.
    ToolState toolState() const { return toolState_; }
    void chooseTool(ToolState state, bool afresh = false) { setToolState(state, afresh); }
    const Tool* tool(ToolState state) const;
    const Tool* currentTool() const { return tool(toolState_); }
    // Choosing the current tool on the palette: its pen width and what it forces;
    // false when the choice ended early.
    bool chooseOnPalette(bool rightButton);
    bool variantOn(ToolState state) const;

    // Queries.
    const Surface& picmain() const { return picmain_; }
    const Overlays& outlines() const { return ov_; }
    const Selection& selection() const { return selection_; }
    const UndoRing& undo() const { return undo_; }
    const CurveState& curve() const { return curve_; }
    const StrokeState& stroke() const { return stroke_; }
    const ToolVariants& variants() const { return variants_; }
    const StampPictures& stamps() const { return stamps_; }
    const MapState& map() const { return map_; }
    const LineSettings& lines() const { return lines_; }
    PointerShape pointer() const { return pointer_; }
    int edgemode() const { return edgemode_; }
    ToolState motostate() const { return motostate_; }
    QRgb riverColour() const { return riverColour_; }
    // Canvas pen width of the current tool (the river's own width while the river is chosen).
    int thicknessPenWidth() const;

    // Operations of the command layer.
    // The map itself: commands set its pen and font and draw on it.
    Surface& picmain() { return picmain_; }
    // The stamp pictures: the stamp commands load sheets and user stamps and turn them.
    StampPictures& stamps() { return stamps_; }
    // The selection: cut, copy, delete and paste; frame changes are told.
    Selection& selection() { return selection_; }
    // Start values of the pictures, strokes, tools and undo ring; the free line.
    void startValues();
    // The undo ring starts again from the map as it is now.
    void startUndo();
    // The map and its backup at a new size (top-left kept, new area white).
    void resize(int width, int height);
    // "やりなおす": the tool's undo step, and the selection goes.
    void yarinaosu();
    // Clear-all: an empty map and the free line, chosen afresh.
    void clear();
    // A new picture is about to replace the map: the tool lets go of the old one
    // (a paste being placed ends, a pending curve is forgotten), the frame goes.
    void mapReplaced();
    // The current tool puts its last stamp again (at the scale now set).
    void placeAgain();
    // The backup takes the map as it is now.
    void keepBackup() { picback_.adopt(picmain_.image()); }
    // Paste placement begins: the map kept in picback, the picture held by the
    // selection, drawn at (1, 1) and framed at (0, 0).
    void beginPaste(const QImage& picture);
    // The curve option: the next stroke becomes a base line.
    void armCurve() { curve_.arm(); }
    // Outlines the palette and the stamp window own: a move over a palette image
    // hides the pen outline; a stamp chosen on its sheet shows the stamp outline.
    void hidePenOutline();
    void showStampOutline();
    // The pointer shape back to the arrow (so the next press is no edge drag).
    void resetPointer();
    // Tells the host: the bitmap, or its size, changed.
    void refresh();
    void canvasResized();

private:
    friend class ToolContext;
    // Tells the host of outlines changed; the canvas's own steps and operations do,
    // so no change goes untold.
    void outlinesChanged();
    // The tool state: the one place it changes. The leaving tool is deactivated and
    // the new one activated (also for the same tool when `afresh`, as a choice on the
    // palette starts it anew); an edge drag only pauses the tool it interrupts. The
    // host hears of every change.
    void setToolState(ToolState state, bool afresh = false);
    void setTool(ToolState state, std::unique_ptr<Tool> tool);
    Tool* mutableTool(ToolState state);
    void registerTools();
    void savePen();
    void restorePen();
    // Whether the curve option bends this press: only the tool that drew the base
    // line, and only while it can bend.
    bool bendsBaseLine() const;
    // Runs a change of the outlines and tells the host when any changed.
    template <typename Fn> void changeOutlines(Fn&& fn) {
        const Overlays before = ov_;
        fn();
        if (ov_ != before) outlinesChanged();
    }

    MapState& map_;
    LineSettings& lines_;
    Services& services_;
    CanvasHost* host_ = nullptr;
    std::map<ToolState, std::unique_ptr<Tool>> tools_;
    ToolState toolState_ = ToolState::FreeLine;

    Surface picmain_{640, 480};
    Surface picback_{640, 480};
    Surface piccopy_{640, 480};
    UndoRing undo_;
    Overlays ov_;
    Selection selection_{ov_.selectionFrame, piccopy_, [this] { outlinesChanged(); }};
    CurveState curve_;
    StrokeState stroke_;
    ToolVariants variants_;
    StampPictures stamps_;
    PointerShape pointer_ = PointerShape::Arrow;
    int edgemode_ = 0;                          // 0 right edge, 1 bottom edge, 2 corner
    ToolState motostate_ = ToolState::FreeLine; // the tool to go back to after an edge drag
    QRgb riverColour_ = 0x00FFFF;
    bool strokeOpen_ = false;
    ToolState strokeTool_ = ToolState::FreeLine; // the state the open stroke began in
    ToolContext ctx_{*this};
};
