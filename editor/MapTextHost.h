// The map side of the text hand-over: the soft keyboard reads and writes the
// shared text, the canvas pen colour and font, and chooses the text tool, all
// through the map editor.
#pragma once

#include "editor/EditorCommand.h"
#include "text/TextHost.h"

class MapTextHost : public TextHost, private EditorCommand {
public:
    explicit MapTextHost(MapEditor& editor) : EditorCommand(editor) {}

    QString mojiretu() const override;
    void setMojiretu(const QString& text) override;
    int tategaki() const override;
    void setTategaki(int flag) override;
    QRgb penColor() const override;
    void setPenColor(QRgb colour) override;
    Services::FontChoice canvasFont() const override;
    void setFontFace(const QString& face) override;
    void setFontSize(double points) override;
    void setFontBold(bool on) override;
    void setFontItalic(bool on) override;
    Services& services() override;
    void chooseTextTool() override;
};
