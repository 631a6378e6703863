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
    setStyleSheet(QStringLiteral("#loadingIndicator { background-color: #ffffc0; color: #000000; }"
                                 "QPushButton { background-color: #ff8000; color: #000000;"
                                 " padding: 2px 10px; }"));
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
    window->installEventFilter(this);
}

void LoadingIndicator::place() {
    adjustSize();
    const QWidget* window = parentWidget();
    move((window->width() - width()) / 2, (window->height() - height()) / 2);
}

bool LoadingIndicator::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parentWidget() && e->type() == QEvent::Resize && isVisible()) place();
    return QFrame::eventFilter(watched, e);
}
