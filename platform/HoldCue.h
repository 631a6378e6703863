// The cue of a long press: a ring around the finger or pen that fills as the
// hold goes on. A widget of its own laid over the window, so it never touches
// what lies under it (the map above all), and never takes the pointer.
#pragma once

#include <QWidget>

class HoldCue : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDiameter = 40;

    explicit HoldCue(QWidget* window);
    // Shows the ring centred on `at` (the window's coordinates), filled to progress (0 to 1).
    void showAt(QPoint at, double progress);
    double progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double progress_ = 0;
};
