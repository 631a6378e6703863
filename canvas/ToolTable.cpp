// The one place where each tool state gets its press, drag and release steps.
#include "canvas/BigStampTool.h"
#include "canvas/Canvas.h"
#include "canvas/CircleTool.h"
#include "canvas/EdgeDragTool.h"
#include "canvas/EraserTool.h"
#include "canvas/FloodFillTool.h"
#include "canvas/FreeLineTool.h"
#include "canvas/PasteTool.h"
#include "canvas/RailwayTool.h"
#include "canvas/RectangleTool.h"
#include "canvas/RiverTool.h"
#include "canvas/RoadTool.h"
#include "canvas/SelectionTool.h"
#include "canvas/StampTool.h"
#include "canvas/StraightLineTool.h"
#include "canvas/TextTool.h"
#include "canvas/UserStampTool.h"

void registerTools(Canvas& c) {
    c.setTool(0, std::make_unique<FreeLineTool>());
    c.setTool(1, std::make_unique<StraightLineTool>());
    c.setTool(2, std::make_unique<RoadTool>());
    c.setTool(3, std::make_unique<RailwayTool>());
    c.setTool(4, std::make_unique<RiverTool>());
    c.setTool(5, std::make_unique<RectangleTool>(false));
    c.setTool(6, std::make_unique<CircleTool>(false));
    c.setTool(7, std::make_unique<RectangleTool>(true));
    c.setTool(8, std::make_unique<CircleTool>(true));
    c.setTool(9, std::make_unique<EraserTool>());
    c.setTool(10, std::make_unique<FloodFillTool>());
    c.setTool(11, std::make_unique<StampTool>());
    c.setTool(12, std::make_unique<TextTool>());
    c.setTool(13, std::make_unique<SelectionTool>());
    c.setTool(14, std::make_unique<PasteTool>());
    c.setTool(15, std::make_unique<BigStampTool>());
    c.setTool(16, std::make_unique<UserStampTool>());
    c.setTool(98, std::make_unique<EdgeDragTool>(EdgeDragTool::Right));
    c.setTool(99, std::make_unique<EdgeDragTool>(EdgeDragTool::Bottom));
    c.setTool(100, std::make_unique<EdgeDragTool>(EdgeDragTool::Corner));
}
