// The map side of the text hand-over for tests and benchmarks: the shared text,
// the canvas look, and a log of the font setters so the order of a restore can
// be checked; choosing the text tool is counted.
#pragma once

#include "support/ScriptedServices.h"
#include "text/TextHost.h"

#include <QStringList>

struct RecordingTextHost : TextHost {
    QString moji;
    int tate = 0;
    QRgb pen = 0x000000;
    Services::FontChoice font{QStringLiteral("IPAGothic"), 9, false, false};
    ScriptedServices svc;
    QStringList log;
    int toolstate = 0; // the text tool's state number once chosen
    int textToolChosen = 0;

    QString mojiretu() const override { return moji; }
    void setMojiretu(const QString& t) override { moji = t; }
    int tategaki() const override { return tate; }
    void setTategaki(int f) override { tate = f; }
    QRgb penColor() const override { return pen; }
    void setPenColor(QRgb c) override { pen = c; }
    Services::FontChoice canvasFont() const override { return font; }
    void setFontFace(const QString& f) override {
        font.face = f;
        log << QStringLiteral("face");
    }
    void setFontSize(double s) override {
        font.size = s;
        log << QStringLiteral("size");
    }
    void setFontBold(bool b) override {
        font.bold = b;
        log << QStringLiteral("bold");
    }
    void setFontItalic(bool i) override {
        font.italic = i;
        log << QStringLiteral("italic");
    }
    Services& services() override { return svc; }
    void chooseTextTool() override {
        toolstate = 12;
        ++textToolChosen;
    }
};
