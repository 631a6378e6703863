/*
 * Implements TextHost on the editor's state: the shared text and the vertical-writing flag live in
 * the map state, while the pen colour and font live on the canvas's picmain surface.
 */
#include "editor/MapTextHost.h"

#include "editor/MapEditor.h"
#include "editor/ToolChoice.h"

QString MapTextHost::mojiretu() const {
    return map().mojiretu;
}

void MapTextHost::setMojiretu(const QString& text) {
    map().mojiretu = text;
}

int MapTextHost::tategaki() const {
    return map().tategaki;
}

void MapTextHost::setTategaki(int flag) {
    map().tategaki = flag;
}

QRgb MapTextHost::penColor() const {
    return canvas().picmain().penColor;
}

void MapTextHost::setPenColor(QRgb colour) {
    // Only the low 24 bits are kept, so any alpha byte is dropped, as in changePenColour.
    canvas().picmain().penColor = colour & 0xFFFFFF;
}

Services::FontChoice MapTextHost::canvasFont() const {
    const QFont& f = canvas().picmain().font;
    return {f.family(), f.pointSizeF(), f.bold(), f.italic()};
}

void MapTextHost::setFontFace(const QString& face) {
    canvas().picmain().font.setFamily(face);
}

void MapTextHost::setFontSize(double points) {
    // A zero or negative size is ignored, and the current size stays.
    if (points > 0) canvas().picmain().font.setPointSizeF(points);
}

void MapTextHost::setFontBold(bool on) {
    canvas().picmain().font.setBold(on);
}

void MapTextHost::setFontItalic(bool on) {
    canvas().picmain().font.setItalic(on);
}

// Exposes the protected EditorCommand::services through the TextHost override.
Services& MapTextHost::services() {
    return EditorCommand::services();
}

void MapTextHost::chooseTextTool() {
    ToolChoice(editor()).choose(ToolState::Text);
}
