// The one place where each tool state gets its tool.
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
#include "lines/LineSettings.h"

// The default pen width is the line settings' own; a tool overrides this to force another.
int Tool::penWidth(const LineSettings& lines) const { return lines.penWidth(); }

// Each of the twenty ToolState values gets its own tool instance here; a state added to the enum
// needs a line too.
void Canvas::registerTools() {
    using S = ToolState;
    setTool(S::FreeLine, std::make_unique<FreeLineTool>());
    setTool(S::StraightLine, std::make_unique<StraightLineTool>());
    setTool(S::Road, std::make_unique<RoadTool>());
    setTool(S::Railway, std::make_unique<RailwayTool>());
    setTool(S::River, std::make_unique<RiverTool>());
    // The outline and filled forms share one class: FilledRectangle and FilledCircle pass true,
    // the outline forms false.
    setTool(S::Rectangle, std::make_unique<RectangleTool>(false));
    setTool(S::Circle, std::make_unique<CircleTool>(false));
    setTool(S::FilledRectangle, std::make_unique<RectangleTool>(true));
    setTool(S::FilledCircle, std::make_unique<CircleTool>(true));
    setTool(S::Eraser, std::make_unique<EraserTool>());
    setTool(S::PaintBucket, std::make_unique<FloodFillTool>());
    setTool(S::Stamp, std::make_unique<StampTool>());
    setTool(S::Text, std::make_unique<TextTool>());
    setTool(S::Selection, std::make_unique<SelectionTool>());
    setTool(S::PastePlacement, std::make_unique<PasteTool>());
    setTool(S::BigStamp, std::make_unique<BigStampTool>());
    setTool(S::UserStamp, std::make_unique<UserStampTool>());
    // The three edge states share EdgeDragTool, differing only in the edge they pass in.
    setTool(S::EdgeRight, std::make_unique<EdgeDragTool>(EdgeDragTool::Right));
    setTool(S::EdgeBottom, std::make_unique<EdgeDragTool>(EdgeDragTool::Bottom));
    setTool(S::EdgeCorner, std::make_unique<EdgeDragTool>(EdgeDragTool::Corner));
}
