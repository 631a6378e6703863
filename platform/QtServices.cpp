/*
 * Provides the editor's services through Qt dialogs on the parent window, the printer and the
 * screen. Each dialog method holds a FocusReturn for as long as the dialog runs and turns Qt's
 * answer into an Answer, a string or an optional. The printer is created on first use and shared
 * by printDialog, which sets the copy count, and printImage, which prints with it. The constructor
 * sets dialog places only when an application object exists and starts the clipboard watch, whose
 * connection the destructor cuts.
 */
#include "platform/QtServices.h"

#include "platform/DialogFont.h"
#include "platform/XcbClipboard.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

namespace {

// Gives the keyboard focus back, when a dialog closes, to the window that had it
// when the dialog opened (the main window when none had), and there to the control
// that had it. Without this a window manager may leave no window active, and
// without a window manager the focus stays with the closed dialog: the child's
// shortcuts then do nothing until a click.
class FocusReturn {
public:
    // Both are captured here, so the object must be built before the dialog opens and takes the
    // focus.
    explicit FocusReturn(QWidget* fallback)
        : window_(QApplication::activeWindow() ? QApplication::activeWindow() : fallback),
          control_(QApplication::focusWidget()) {}
    ~FocusReturn() {
        // A window closed or deleted meanwhile is left alone; QPointer turns a deleted one into
        // null.
        if (!window_ || !window_->isVisible()) return;
        window_->raise();
        window_->activateWindow();
        // The control gets the focus back only if it still lives in that same window.
        if (control_ && control_->window() == window_)
            control_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

} // namespace

QtServices::QtServices(QString programFolder) : folder_(std::move(programFolder)) {
    // Dialog places are skipped when no application exists, as when the services are built before
    // it.
    if (QCoreApplication::instance()) setDialogPlaces(DialogPlaces::ofThisProgram(folder_));
    watchClipboard();
}

QtServices::~QtServices() {
    // The lambda captures this, so it must not outlive the object.
    QObject::disconnect(clipboardWatch_);
}

Services::Answer QtServices::messageBox(const QString& text, const QString& title,
                                        Buttons buttons) {
    QMessageBox box(QMessageBox::NoIcon, title, displayText(text),
                    buttons == Buttons::Ok ? QMessageBox::Ok : (QMessageBox::Yes | QMessageBox::No),
                    parent_);
    // Enter answers Yes.
    if (buttons == Buttons::YesNo) box.setDefaultButton(QMessageBox::Yes);
    FocusReturn focus(parent_);
    const int r = box.exec();
    // With only an OK button, the answer is Ok however the box was closed.
    if (buttons == Buttons::Ok) return Answer::Ok;
    return r == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtServices::inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) {
    bool ok = false;
    FocusReturn focus(parent_);
    const QString s =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancelling returns a null string, not the text typed so far.
    return ok ? s : QString();
}

std::optional<QString> QtServices::fileDialog(const FileRequest& request, bool save) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(qtFilter(request.filter));
    if (!request.defaultExt.isEmpty()) dialog.setDefaultSuffix(request.defaultExt);
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.folder.isEmpty()) dialog.setDirectory(request.folder);
    if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
    FocusReturn focus(parent_);
    // Cancelling, or accepting with nothing selected, gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtServices::openFile(const FileRequest& request) {
    return fileDialog(request, false);
}

std::optional<QString> QtServices::saveFile(const FileRequest& request) {
    return fileDialog(request, true);
}

std::optional<QColor> QtServices::chooseColorFrom(QColor initial) {
    // An invalid colour leaves the last one chosen as the starting colour.
    if (initial.isValid()) lastColor_ = initial;
    return chooseColor();
}

std::optional<QColor> QtServices::chooseColor() {
    FocusReturn focus(parent_);
    // Cancelling returns an invalid colour, so lastColor_ changes only on a choice.
    const QColor c = QColorDialog::getColor(lastColor_, parent_);
    if (!c.isValid()) return std::nullopt;
    lastColor_ = c;
    return c;
}

std::optional<Services::FontChoice> QtServices::chooseFont(const FontChoice& current) {
    bool ok = false;
    FocusReturn focus(parent_);
    const QFont f = QFontDialog::getFont(&ok, DialogFont::opening(current), parent_);
    if (!ok) return std::nullopt;
    return DialogFont::chosen(f, current);
}

QPrinter& QtServices::printer() {
    // Created on first use and kept, so choices made in the print dialog carry over to printImage.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtServices::setPrintToPdf(const QString& path) {
    pdfPath_ = path;
    // An empty path goes back to the native printer and clears the output file name.
    printer().setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    printer().setOutputFileName(path);
}

std::optional<int> QtServices::printDialog() {
    // Each print starts at one copy: a count kept from the last print would make
    // a child print extra copies without noticing.
    printer().setCopyCount(1);
    QPrintDialog dialog(&printer(), parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    FocusReturn focus(parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // At least one copy is returned whatever the dialog left.
    return std::max(1, printer().copyCount());
}

bool QtServices::printImage(const QImage& picture, int copies, const QString& jobName) {
    QPrinter& pr = printer();
    // The PDF file is set again for each job, so the job goes to it whatever the printer's
    // settings have become since.
    if (!pdfPath_.isEmpty()) pr.setOutputFileName(pdfPath_);
    pr.setDocName(jobName);
    pr.setPageOrientation(picture.width() > picture.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    copies = std::max(1, copies);
    // The copies are made once: by the print system when it can, else as pages.
    const bool systemCopies = pr.supportsMultipleCopies();
    pr.setCopyCount(systemCopies ? copies : 1);
    // E.g. 3 copies on a printer that cannot copy: copy count 1 and 3 identical pages.
    const int pages = systemCopies ? 1 : copies;
    QPainter p;
    if (!p.begin(&pr)) return false;
    // The picture at its physical size on the screen, or as large as the page
    // allows, from the top-left of the printable area.
    const double natural = double(pr.resolution()) / std::max(1.0, screenDpi());
    const double scale =
        printScale(picture.size(), natural, pr.pageRect(QPrinter::DevicePixel).size());
    for (int i = 0; i < pages; ++i) {
        // A failed page break ends the painter before giving up, so the job is closed.
        if (i > 0 && !pr.newPage()) {
            p.end();
            return false;
        }
        p.save();
        p.scale(scale, scale);
        p.drawImage(0, 0, picture);
        p.restore();
    }
    // Success needs both a clean end and a printer that reports no error.
    return p.end() && pr.printerState() != QPrinter::Error;
}

void QtServices::sendKeys(const QString& keys) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    for (const QChar ch : keys) {
        // Backspace and carriage return are sent as keys with no text; every other character is
        // sent as text with key 0.
        const int key = ch == u'\b' ? Qt::Key_Backspace : ch == u'\r' ? Qt::Key_Return : 0;
        const QString text = key ? QString() : QString(ch);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }
}

void QtServices::showWindow(QWidget* window, WindowMode mode) {
    if (!window) return;
    switch (mode) {
    case WindowMode::Modal: {
        FocusReturn focus(parent_);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        // Returns once the window is closed, hidden or gone.
        for (QPointer<QWidget> shown(window); shown && shown->isVisible();)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        break;
    }
    case WindowMode::Modeless:
        window->show();
        break;
    case WindowMode::TopmostNoActivate:
        // The flags are set before show, since changing window flags on a shown widget hides it
        // again.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        break;
    }
}

double QtServices::screenDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, 96 dpi is assumed.
    return s ? s->logicalDotsPerInch() : 96.0;
}

QSize QtServices::screenSize() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, 800 by 600 is assumed.
    return s ? s->size() : QSize(800, 600);
}

QRect QtServices::screenArea() {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, the area falls back to the base class's.
    return s ? s->availableGeometry() : Services::screenArea();
}
