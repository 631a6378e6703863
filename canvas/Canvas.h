// The map and everything drawn on it: the canvas bitmap picmain with its backup
// picback and paste buffer piccopy, the undo ring, the outlines, and the three
// pointer handlers. A handler does the steps every tool shares, then dispatches
// the tool's own step through the tool table. Works without any window.
#pragma once

#include "app/Services.h"
#include "app/Surface.h"
#include "canvas/CanvasHost.h"
#include "canvas/CurveState.h"
#include "canvas/MapState.h"
#include "canvas/Overlays.h"
#include "canvas/PointerEvent.h"
#include "canvas/Tool.h"
#include "edit/UndoRing.h"
#include "lines/LineSettings.h"
#include "stamps/StampRotation.h"

#include <array>
#include <memory>

class Canvas {
public:
    enum class PointerShape { Arrow, SizeWE, SizeNS, SizeNWSE };
    static constexpr int kMaxTool = 100;
    static constexpr int kPathLength = 200;

    Canvas(MapState& map, LineSettings& lines, Services& services);
    ~Canvas();

    void setHost(CanvasHost* host) { host_ = host; }

    // The three pointer handlers of the canvas.
    void press(const PointerEvent& e);
    void move(const PointerEvent& e);
    void release(const PointerEvent& e);

    // Sets the pointer shape near the right and bottom edges, and edgemode.
    void check_edge(float x, float y);

    // Puts a tool's steps in the table; the table is filled once, in ToolTable.cpp.
    void setTool(int state, std::unique_ptr<Tool> tool);
    Tool* tool(int state) const;

    void refresh();
    void overlaysChanged();
    void canvasResized();
    // Canvas pen width from the thickness (or the river width while the river is chosen).
    int thicknessPenWidth() const;

    MapState& map;
    LineSettings& lines;
    Services& services;

    Surface picmain{640, 480};
    Surface picback{640, 480};
    Surface piccopy{640, 480};
    UndoRing undo;
    Overlays ov;
    CurveState curve;
    PointerShape pointer = PointerShape::Arrow;

    // Stroke variables.
    float startx = 0, starty = 0;
    double hankei = 0;
    int motostyle = 0, motowidth = 1;
    QRgb motocolor = 0;
    std::array<float, kPathLength> pathx{}, pathy{};
    int pathcount = 0;
    int senrodx = 0, senrody = 0, habax = 0, habay = 0;

    // Tool variants toggled by the right button on the palette.
    int roadmassugu = -1;
    int kawamassugu = 0;
    int kesigomusikaku = 0;

    // Stamps: the two small-stamp sheets and their masks, the turned-stamp pictures,
    // and the pictures the big-stamp and user-stamp windows hand over.
    std::array<QImage, 2> picstamp, picstampm;
    StampRotation rotation;
    QImage bigstamp, bigstampm;
    std::array<QImage, 10> userpic, userblack;
    int kaiten = 0;
    int stampdaibango = 0;
    int motostate = 0;
    int edgemode = 0;
    QRgb riverColour = 0x00FFFF;

private:
    CanvasHost* host_ = nullptr;
    std::array<std::unique_ptr<Tool>, kMaxTool + 1> tools_;
};

// Fills the tool table with every tool state's steps.
void registerTools(Canvas& canvas);
