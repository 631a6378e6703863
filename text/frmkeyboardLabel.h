// A label of the soft keyboard used as a key, a tab or a function button: caption,
// back and text colour, a single border that the pressed look takes away. It
// never takes the keyboard focus, so keystrokes stay with the text box. Reports
// press and release, and a click only when the left button is released over it.
#pragma once

#include <QLabel>

class frmkeyboardLabel : public QLabel {
    Q_OBJECT
public:
    explicit frmkeyboardLabel(QWidget* parent = nullptr);
    void setBackColor(QRgb colour);
    QRgb backColor() const { return back_; }
    void setTextColor(QRgb colour);
    QRgb textColor() const { return fore_; }
    void setSingleBorder(bool on);
    bool singleBorder() const { return border_; }

signals:
    void pressed();
    void released();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void restyle();
    QRgb back_ = 0xE0E0E0;
    QRgb fore_ = 0x000000;
    bool border_ = true;
};
