// A label used as a button, a tab or a key: caption, back and text colour, an
// optional single border (the pressed look takes it away without moving the
// caption). It never takes the keyboard focus, so keystrokes stay where they are
// typed. Reports press, release and click (left button released over it).
#pragma once

#include <QLabel>

class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(const QString& caption = QString(), QWidget* parent = nullptr);
    void setBackColor(QRgb colour);
    QRgb backColor() const { return back_; }
    void setTextColor(QRgb colour);
    QRgb textColor() const { return fore_; }
    void setSingleBorder(bool on);
    bool singleBorder() const { return border_; }

signals:
    void pressed(int button);
    void released(int button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void restyle();
    QRgb back_ = 0xFFFFFF;
    QRgb fore_ = 0x000000;
    bool border_ = false;
};
