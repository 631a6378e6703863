// An image control used as a button: a stretched picture with a single-line
// border that can be switched off (the pressed and current look). The picture
// may hold several resolutions; the one that fits the screen's scale is shown,
// so it stays sharp at 150 % and 200 %. Reports press, move and release with the
// button (1 left, 2 right, 4 middle).
#pragma once

#include <QIcon>
#include <QWidget>

class ImageButton : public QWidget {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent = nullptr);
    void setPicture(const QIcon& picture);
    const QIcon& picture() const { return picture_; }
    void setBorder(bool on);
    bool border() const { return border_; }

signals:
    void pressed(int button);
    void moved();
    void released(int button);
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QIcon picture_;
    bool border_ = true;
};

// Button code of a Qt mouse button: 1 left, 2 right, 4 middle.
int buttonCode(Qt::MouseButton b);
// Button codes of the held buttons.
int buttonsCode(Qt::MouseButtons b);
// Shift state: 1 Shift, 2 Ctrl, 4 Alt.
int shiftCode(Qt::KeyboardModifiers m);
