// What the soft keyboard needs from the program around it: the shared text and
// its orientation, the canvas pen colour and font that carry the look of the text
// to the map, the window services for the colour and font dialogs, and the text
// tool's place on the palette. The main window's command layer implements it.
#pragma once

#include "platform/Services.h"

#include <QRgb>
#include <QString>

class TextHost {
public:
    virtual ~TextHost() = default;

    // mojiretu ("string of characters"): the text the map prints, horizontal, or
    // vertical with a CR between the characters.
    virtual QString mojiretu() const = 0;
    virtual void setMojiretu(const QString& text) = 0;
    // tategaki ("vertical writing"): -1 vertical, 0 horizontal.
    virtual int tategaki() const = 0;
    virtual void setTategaki(int flag) = 0;

    // The canvas pen colour, 0xRRGGBB; it is also the colour of lines and shapes.
    virtual QRgb penColor() const = 0;
    virtual void setPenColor(QRgb colour) = 0;
    // The canvas font, read as a whole and written property by property.
    virtual Services::FontChoice canvasFont() const = 0;
    virtual void setFontFace(const QString& face) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setFontBold(bool on) = 0;
    virtual void setFontItalic(bool on) = 0;

    virtual Services& services() = 0;
    // Tool state 12 (placing text) with the text tool marked on the palette.
    virtual void chooseTextTool() = 0;
};
