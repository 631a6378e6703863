// One tool state's behaviour: what a left press, a drag with the left button held
// and a left release do on the canvas, the outline that follows the pointer, the
// pop-up a non-left press opens, and what choosing the tool on the palette does.
// A tool has a life cycle: activate when it becomes the current tool, deactivate
// when another takes its place, pointerLeft when the pointer leaves the canvas. The
// shared frame around the steps (snapshots, backup copy, curve state) is the
// canvas's; the windows ask the tool instead of switching on the state. Every step
// gets the ToolContext: what a tool may touch.
#pragma once

#include "canvas/CanvasPopup.h"
#include "canvas/PointerEvent.h"

#include <QPointF>

class ToolContext;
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

    // Life cycle, run by the canvas as the tool state changes (an edge drag only
    // pauses the tool it interrupts). A tool leaves nothing of itself behind: the
    // base deactivate takes away the text outline, the stamp outline and the
    // selection frame.
    virtual void activate(ToolContext&) {}
    virtual void deactivate(ToolContext& c);
    // The pointer left the canvas (or a menu took it): the outlines that follow the
    // pointer (text, stamp, pen) go.
    virtual void pointerLeft(ToolContext& c);
    // "やりなおす": one more step back in the undo ring, the backup following.
    virtual void undo(ToolContext& c);
    // A new picture replaced the map: a base line waiting to be bent is forgotten.
    virtual void mapReplaced(ToolContext& c);
    // The stamp pop-up's scale: the last stamp again, at the new scale.
    virtual void placeAgain(ToolContext&) {}

    virtual void press(ToolContext&, const PointerEvent&) {}
    virtual void drag(ToolContext&, const PointerEvent&) {}
    virtual void release(ToolContext&, const PointerEvent&) {}
    // Ends a stroke whose release never came (a dialog or menu took the pointer,
    // the window lost it, the next press came first): puts back the pen the press
    // saved and hides the rubber bands; the map keeps what was drawn so far.
    virtual void abort(ToolContext& c);
    // Whether a press may bend the line this tool has just drawn (the curve option).
    virtual bool canBend(const ToolContext&) const { return false; }

    // The outline that follows the pointer over the canvas (none by default).
    virtual void hover(ToolContext&, QPointF) {}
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
    // Whether the tool has a right-button variant on the palette, which is on, and
    // the name of the palette icon that shows it.
    virtual bool hasVariant() const { return false; }
    virtual bool variantOn(const ToolContext&) const { return false; }
    virtual const char* variantIcon() const { return nullptr; }

    // Choosing the tool on the palette: forced settings, and the right button's
    // variant toggle. Runs after the tool is activated; false when the choice
    // ends there (a cancelled dialog).
    virtual bool choose(ToolContext&, bool /*rightButton*/) { return true; }
    virtual ToolPanels panels() const { return {}; }
};
