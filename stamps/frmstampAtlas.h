// The big-stamp atlas as the big-stamp window shows it: the 768 x 320 picture at
// its own size in a 770 x 322 box without a border. Reports presses of any button
// at atlas pixels, whichever page the window has moved it to.
#pragma once

#include <QImage>
#include <QWidget>

class frmstampAtlas : public QWidget {
    Q_OBJECT
public:
    explicit frmstampAtlas(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void pressed(int button, float x, float y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};
