// The floor for the real-window benchmark: a bare Qt window of the canvas's size
// that follows the pointer (mouse tracking on, presses taken) and paints nothing
// but what an expose asks for. Started by realwindow_bench, which reads the
// window's top-left on screen from its first line: "ready X Y".
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(1500, 900);
    }

protected:
    void paintEvent(QPaintEvent* e) override { QPainter(this).fillRect(e->rect(), Qt::white); }
    // Each move reaches the window and is taken, as the canvas takes it.
    void mouseMoveEvent(QMouseEvent* e) override { e->accept(); }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow w;
    const int x = argc > 2 ? atoi(argv[1]) : 0, y = argc > 2 ? atoi(argv[2]) : 0;
    w.move(x, y);
    w.show();
    QTimer::singleShot(500, [&] {
        const QPoint at = w.mapToGlobal(QPoint(0, 0));
        std::printf("ready %d %d %.0f\n", at.x(), at.y(), w.screen()->refreshRate());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
