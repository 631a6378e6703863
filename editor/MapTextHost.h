// The map side of the text hand-over: the soft keyboard reads and writes the
// shared text, the canvas pen colour and font, and chooses the text tool, all
// through the map editor.
#pragma once

#include "text/TextHost.h"

class MapEditor;

class MapTextHost : public TextHost {
public:
    explicit MapTextHost(MapEditor& editor) : editor_(editor) {}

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

private:
    MapEditor& editor_;
};
