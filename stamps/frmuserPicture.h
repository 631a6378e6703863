// One picture box of the user-stamp window: a 34 x 34 box with a one-pixel frame
// whose 32 x 32 inside shows a stamp or a mask (white when there is none). Reports
// a click (press and release on it) and a double click; the release that ends a
// double click is not another click, and the next press is a click again even
// when that release never came.
#pragma once

#include <QImage>
#include <QWidget>

class frmuserPicture : public QWidget {
    Q_OBJECT
public:
    explicit frmuserPicture(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};
