// A label used as a button: caption, back and text colour, optional single border;
// reports press, release and click (left button released over it).
#pragma once

#include <QLabel>

class LabelButton : public QLabel {
    Q_OBJECT
public:
    explicit LabelButton(const QString& caption, QWidget* parent = nullptr);
    void setBackColor(QRgb colour);
    QRgb backColor() const { return back_; }
    void setTextColor(QRgb colour);
    QRgb textColor() const { return fore_; }
    void setSingleBorder(bool on);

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
