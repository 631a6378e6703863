#include "editor/MapTextHost.h"

#include "editor/MapEditor.h"

QString MapTextHost::mojiretu() const { return editor_.map().mojiretu; }

void MapTextHost::setMojiretu(const QString& text) { editor_.map().mojiretu = text; }

int MapTextHost::tategaki() const { return editor_.map().tategaki; }

void MapTextHost::setTategaki(int flag) { editor_.map().tategaki = flag; }

QRgb MapTextHost::penColor() const { return editor_.canvas().picmain().penColor; }

void MapTextHost::setPenColor(QRgb colour) { editor_.canvas().picmain().penColor = colour & 0xFFFFFF; }

Services::FontChoice MapTextHost::canvasFont() const {
    const QFont& f = editor_.canvas().picmain().font;
    return {f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

void MapTextHost::setFontFace(const QString& face) { editor_.canvas().picmain().font.setFamily(face); }

void MapTextHost::setFontSize(double points) {
    if (points > 0) editor_.canvas().picmain().font.setPointSizeF(points);
}

void MapTextHost::setFontBold(bool on) { editor_.canvas().picmain().font.setBold(on); }

void MapTextHost::setFontItalic(bool on) { editor_.canvas().picmain().font.setItalic(on); }

Services& MapTextHost::services() { return editor_.services(); }

void MapTextHost::chooseTextTool() { editor_.setToolState(ToolState::Text); }
