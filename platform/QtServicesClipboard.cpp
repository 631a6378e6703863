// The clipboard of QtServices. On X11 Qt's own clipboard waits on the program
// holding it, up to seconds per question, with the event thread stopped; so there
// Qt only sets our copies, and everything about another program's clipboard is
// asked through XcbClipboard, which never waits on it. Elsewhere (Wayland,
// offscreen) Qt's clipboard does not wait on the holder and is asked as it is.
#include "platform/QtServices.h"

#include "platform/XcbClipboard.h"

#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>

namespace {
// Qt's name for a picture held in the process itself.
const QString kQtImage = QStringLiteral("application/x-qt-image");
} // namespace

void QtServices::watchClipboard() {
    if (!QGuiApplication::instance()) return;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        xcb_ = XcbClipboard::open(qgetenv("DISPLAY"));
    // Another program's copy changes what "はりつけ" may do, so the menu hears of it.
    if (xcb_)
        xcb_->changed = [this] { clipboardNews(); };
    else
        clipboardWatch_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                           [this] { clipboardNews(); });
}

void QtServices::clipboardNews() {
    fetchedSize_.reset();
    clipboardChanged();
}

bool QtServices::ownedOnX11() const {
    return xcb_ && xcb_->heldByUs();
}

void QtServices::clipboardClear() {
    QGuiApplication::clipboard()->clear();
    ownCopy_ = QImage();
}

void QtServices::clipboardSetImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
    if (!xcb_) return;
    // Our own copy is answered from here, never asked of the X server's holder.
    xcb_->tookClipboard();
    ownCopy_ = image;
    clipboardNews();
}

QStringList QtServices::clipboardFormats() {
    if (ownedOnX11()) return {kQtImage};
    if (xcb_) return xcb_->formats();
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    return d ? d->formats() : QStringList();
}

std::optional<QSize> QtServices::clipboardPictureSize() {
    return fetchedSize_;
}

ClipboardPicture QtServices::clipboardPicture(std::chrono::milliseconds wait) {
    ClipboardPicture got;
    if (ownedOnX11()) {
        got = ClipboardPicture::of(ownCopy_);
    } else if (xcb_) {
        const QString format = ClipboardPicture::formatToFetch(xcb_->formats());
        if (format.isEmpty()) return {};
        // The event loop runs while the holder sends, the child's input held back
        // until the picture is there or the wait is over.
        std::optional<ClipboardPicture> answer;
        QEventLoop loop;
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        xcb_->fetch(format, wait, [&](ClipboardPicture p) {
            answer = std::move(p);
            loop.quit();
        });
        if (!answer) loop.exec(QEventLoop::ExcludeUserInputEvents);
        QGuiApplication::restoreOverrideCursor();
        got = std::move(*answer);
    } else if (const QMimeData* d = QGuiApplication::clipboard()->mimeData()) {
        const QString format = ClipboardPicture::formatToFetch(d->formats());
        if (format == kQtImage)
            got = ClipboardPicture::of(qvariant_cast<QImage>(d->imageData()));
        else if (!format.isEmpty())
            got = ClipboardPicture::read(d->data(format));
    }
    if (got.result == ClipboardPicture::Result::Picture) fetchedSize_ = got.size;
    return got;
}
