// The sign that a picture is being read: "よみこみちゅう…" with a やめる button, laid
// over the middle of its window. It shows only once a read has been pending for a
// moment (a quick read shows nothing), goes as soon as the read is over, and やめる
// abandons the read. The window under it stays usable the whole time.
#pragma once

#include <QFrame>
#include <QTimer>

class PictureLoad;
class QLabel;
class QPushButton;

class LoadingIndicator : public QFrame {
    Q_OBJECT
public:
    // How long a read runs before the sign shows.
    static constexpr int kDelayMs = 300;
    static constexpr int kPointSize = 14;

    LoadingIndicator(PictureLoad& load, QWidget* window);

    QLabel* lblyomikomi = nullptr;    // "よみこみちゅう…" ("yomikomi", reading in)
    QPushButton* cmdyameru = nullptr; // "やめる" (stop)

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void place();
    void restyle(int points);

    PictureLoad& load_;
    QTimer delay_;
};
