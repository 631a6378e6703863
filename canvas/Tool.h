// One tool state's behaviour: what a left press, a drag with the left button held
// and a left release do on the canvas, the outline that follows the pointer, the
// pop-up a non-left press opens, and what choosing the tool on the palette does.
// The shared frame around the steps (snapshots, backup copy, curve state) is the
// canvas's; the windows ask the tool instead of switching on the state.
#pragma once

#include "canvas/CanvasPopup.h"
#include "canvas/PointerEvent.h"

class Canvas;
struct LineSettings;

// What the palette shows while a tool is chosen.
struct ToolPanels {
    bool lineKindMenu = false;    // "せんをかえる(&J)" in the menu bar
    bool roadWidthPanel = false;  // the road width chooser
    bool railwayLabels = false;   // JR / private railway labels
    bool stampCategories = false; // the stamp category panel
};

class Tool {
public:
    virtual ~Tool() = default;
    virtual void press(Canvas&, const PointerEvent&) {}
    virtual void drag(Canvas&, const PointerEvent&) {}
    virtual void release(Canvas&, const PointerEvent&) {}
    // Ends a stroke whose release never came (a dialog or menu took the pointer,
    // the window lost it, the next press came first): puts back the pen the press
    // saved and hides the rubber bands; the map keeps what was drawn so far.
    virtual void abort(Canvas& c);
    // Whether a press may bend the line this tool has just drawn (the curve option).
    virtual bool canBend(const Canvas&) const { return false; }

    // The outline that follows the pointer over the canvas (none by default).
    virtual void hover(Canvas&, QPointF) {}
    // The pop-up menu of a non-left press.
    virtual CanvasPopup popup() const { return CanvasPopup::Yarinaosu; }
    // The canvas pen width while this tool is chosen.
    virtual int penWidth(const LineSettings& lines) const;
    // Whether a press first copies the map into the backup picback.
    virtual bool takesBackup() const { return true; }
    // Whether the line-kind menu offers the double form.
    virtual bool hasDoubleForm() const { return true; }
    // Whether "色をかえる" in the pop-up may change the pen (not while the band
    // colours of roads, railways and rivers own it).
    virtual bool penColourChangeable() const { return true; }
    // Whether the tool has a right-button variant on the palette, and which is on.
    virtual bool hasVariant() const { return false; }
    virtual bool variantOn(const Canvas&) const { return false; }

    // Choosing the tool on the palette: forced settings, and the right button's
    // variant toggle. Runs after the tool state is set; false when the choice
    // ends there (a cancelled dialog).
    virtual bool choose(Canvas&, bool /*rightButton*/) { return true; }
    virtual ToolPanels panels() const { return {}; }
};
