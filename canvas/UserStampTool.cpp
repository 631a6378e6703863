/*
 * While usermode is 0, a press first reloads the chosen slot's stamp and black pictures from the
 * listed files in the program folder, or the working folder when that is empty. It then places the
 * user stamp, and placeAgain reuses the stored point.
 */
#include "canvas/UserStampTool.h"

#include "canvas/HoverOutline.h"
#include "canvas/StampPlacement.h"
#include "canvas/ToolContext.h"
#include "stamps/UserStampPicture.h"

#include <QDir>

namespace {
void reloadSlot(ToolContext& c) {
    const int slot = c.map().userbango;
    // An out-of-range slot keeps its pictures, and placeUserStamp then places nothing.
    if (slot < 0 || slot >= int(c.map().userstampfile.size())) return;
    QString folder = c.services().programFolder();
    if (folder.isEmpty()) folder = QDir::currentPath();
    const auto k = size_t(slot);
    const auto pictures = userstamppicture::loadSlot(folder, slot, c.map().userstampfile[k],
                                                     c.map().userblackfile[k]);
    c.stamps().userpic[k] = pictures.stamp;
    c.stamps().userblack[k] = pictures.black;
}
} // namespace

void UserStampTool::press(ToolContext& c, const PointerEvent& e) {
    if (c.map().usermode == 0) reloadSlot(c);
    placeUserStamp(c, e.pos);
}

void UserStampTool::hover(ToolContext& c, QPointF at) {
    hoveroutline::stamp(c, at);
}

void UserStampTool::placeAgain(ToolContext& c) {
    placeUserStamp(c, QPointF(c.stroke().startx, c.stroke().starty));
}
