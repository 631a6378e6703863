// The big-stamp atlas as the big-stamp window shows it: the 768 x 320 picture at
// its own size in a 770 x 322 box without a border, or at the window's layout
// scale, from the atlas drawn at twice its size where the screen has the pixels.
// Reports presses of any button at atlas pixels, whichever page the window has
// moved it to.
#pragma once

#include "platform/ScaledPicture.h"

#include <QImage>
#include <QWidget>

class frmstampAtlas : public QWidget {
    Q_OBJECT
public:
    explicit frmstampAtlas(QWidget* parent = nullptr);
    void setPicture(const QImage& picture, const QImage& sharper = QImage());
    const QImage& picture() const { return picture_.picture(); }
    // Screen pixels per atlas pixel, in device-independent pixels.
    void setScale(double scale);

signals:
    void pressed(int button, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    ScaledPicture picture_;
    double scale_ = 1;
};
