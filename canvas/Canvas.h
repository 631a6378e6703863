// The map and everything drawn on it: the canvas bitmap picmain with its backup
// picback and paste buffer piccopy, the undo ring, the outlines, and the three
// pointer handlers. A handler does the steps every tool shares, then hands the
// tool's own step to the current tool. The tool state changes only through
// setToolState, which tells the host. Works without any window.
#pragma once

#include "canvas/CanvasHost.h"
#include "canvas/CurveState.h"
#include "canvas/MapState.h"
#include "canvas/Overlays.h"
#include "canvas/PointerEvent.h"
#include "canvas/StampPictures.h"
#include "canvas/StrokeState.h"
#include "canvas/Tool.h"
#include "canvas/ToolVariants.h"
#include "edit/UndoRing.h"
#include "lines/LineSettings.h"
#include "platform/Services.h"
#include "platform/Surface.h"

#include <map>
#include <memory>

class Canvas {
public:
    enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE };

    Canvas(MapState& map, LineSettings& lines, Services& services);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setHost(CanvasHost* host) { host_ = host; }

    // The three pointer handlers of the canvas.
    void press(const PointerEvent& e);
    void move(const PointerEvent& e);
    void release(const PointerEvent& e);
    // Ends the open stroke without its release: a dialog or menu took the pointer,
    // the window lost it, or the tool ran out of room. The tool's abort step puts
    // back what its press borrowed and the map as drawn so far is stored. A stroke
    // ends once, by its release or here; without an open stroke nothing happens.
    void endStroke();
    // Whether a left press began a stroke that has not ended yet.
    bool strokeOpen() const { return strokeOpen_; }

    // Sets the pointer shape near the right and bottom edges, and edgemode.
    void check_edge(float x, float y);

    // The tool state: the one place it changes; the host hears of every change.
    ToolState toolState() const { return map_.toolstate; }
    void setToolState(ToolState state);
    Tool* tool(ToolState state) const;
    Tool* currentTool() const { return tool(map_.toolstate); }

    // Tells the host.
    void refresh();
    void overlaysChanged();
    void canvasResized();
    // Canvas pen width of the current tool (the river's own width while the river is chosen).
    int thicknessPenWidth() const;

    // The map's pictures and the state the tools share.
    Surface& picmain() { return picmain_; }
    const Surface& picmain() const { return picmain_; }
    Surface& picback() { return picback_; }
    Surface& piccopy() { return piccopy_; }
    UndoRing& undo() { return undo_; }
    const UndoRing& undo() const { return undo_; }
    Overlays& ov() { return ov_; }
    const Overlays& ov() const { return ov_; }
    CurveState& curve() { return curve_; }
    StrokeState& stroke() { return stroke_; }
    const StrokeState& stroke() const { return stroke_; }
    ToolVariants& variants() { return variants_; }
    const ToolVariants& variants() const { return variants_; }
    StampPictures& stamps() { return stamps_; }
    PointerShape pointer() const { return pointer_; }
    void setPointer(PointerShape shape) { pointer_ = shape; }
    int edgemode() const { return edgemode_; }
    ToolState motostate() const { return motostate_; }
    QRgb riverColour() const { return riverColour_; }

    MapState& map() { return map_; }
    const MapState& map() const { return map_; }
    LineSettings& lines() { return lines_; }
    const LineSettings& lines() const { return lines_; }
    Services& services() { return services_; }

    // Borrowing the pen for a stroke: saved at press, put back once at its end.
    void savePen();
    void restorePen();

    // Start values of the stroke and tool variables.
    void reset();

private:
    void setTool(ToolState state, std::unique_ptr<Tool> tool);
    void registerTools();
    // Whether the curve option bends this press: only the tool that drew the base
    // line, and only while it can bend.
    bool bendsBaseLine() const;

    MapState& map_;
    LineSettings& lines_;
    Services& services_;
    CanvasHost* host_ = nullptr;
    std::map<ToolState, std::unique_ptr<Tool>> tools_;

    Surface picmain_{640, 480};
    Surface picback_{640, 480};
    Surface piccopy_{640, 480};
    UndoRing undo_;
    Overlays ov_;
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
};
