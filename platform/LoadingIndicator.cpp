/*
 * Builds the reading sign as a framed box holding a label and a stop button, hidden until it is
 * needed. The load's pendingChanged drives it. A pending read starts a single-shot delay. If the
 * read is still pending when the delay runs out, the box is placed in the middle of its window and
 * raised. The read ending stops the delay and hides the box. An event filter on the window places
 * a visible box again each time the window is resized.
 */
#include "platform/LoadingIndicator.h"

#include "platform/PictureLoad.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LoadingIndicator::LoadingIndicator(PictureLoad& load, QWidget* window)
    : QFrame(window), load_(load) {
    setObjectName(QStringLiteral("loadingIndicator"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    setAutoFillBackground(true);
    restyle(kPointSize);
    lblyomikomi = new QLabel(QStringLiteral("よみこみちゅう…"), this);
    lblyomikomi->setAlignment(Qt::AlignCenter);
    cmdyameru = new QPushButton(QStringLiteral("やめる"), this);
    cmdyameru->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(4);
    layout->addWidget(lblyomikomi);
    layout->addWidget(cmdyameru, 0, Qt::AlignHCenter);
    hide();

    delay_.setSingleShot(true);
    delay_.setInterval(kDelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] {
        // Guards against showing the sign for a read that is no longer pending.
        if (!load_.pending()) return;
        place();
        show();
        raise();
    });
    connect(&load_, &PictureLoad::pendingChanged, this, [this](bool pending) {
        if (pending) {
            delay_.start();
        } else {
            delay_.stop();
            hide();
        }
    });
    connect(cmdyameru, &QPushButton::clicked, this, [this] { load_.cancel(); });
    // The filter lets place() follow the window when it is resized while the sign shows.
    window->installEventFilter(this);
}

void LoadingIndicator::place() {
    const QWidget* window = parentWidget();
    // Large for a child's eyes, smaller only where the window is narrow.
    int points = kPointSize;
    restyle(points);
    // Shrinks the font one point at a time, never below 6, until the box fits with two pixels to
    // spare on each side; in a 250-wide window the hint must come down to 246.
    while (sizeHint().width() > window->width() - 4 && points > 6)
        restyle(--points);
    adjustSize();
    move((window->width() - width()) / 2, (window->height() - height()) / 2);
}

void LoadingIndicator::restyle(int points) {
    // Set in the style sheet, which a window's own style sheet cannot then override.
    setStyleSheet(QStringLiteral("#loadingIndicator { background-color: #ffffc0; }"
                                 "QLabel { color: #000000; font-size: %1pt; }"
                                 "QPushButton { background-color: #ff8000; color: #000000;"
                                 " font-size: %1pt; padding: 3px 14px; }")
                      .arg(points));
}

bool LoadingIndicator::eventFilter(QObject* watched, QEvent* e) {
    // A hidden box is left alone, since the delay places it when it shows; returning the base
    // result passes the event on to the window.
    if (watched == parentWidget() && e->type() == QEvent::Resize && isVisible()) place();
    return QFrame::eventFilter(watched, e);
}
