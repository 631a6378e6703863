// The services as the editor shows them: Qt's own dialogs (in Japanese through
// Qt's translation), the system clipboard and the printer.
#pragma once

#include "platform/Services.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QPrinter;
class XcbClipboard;

class QtServices : public Services {
public:
    explicit QtServices(QString programFolder);
    ~QtServices() override;
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // Prints into this PDF file instead of a printer (empty: the printer again).
    void setPrintToPdf(const QString& path);

    Answer messageBox(const QString& text, const QString& title, Buttons buttons) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    std::optional<QString> openFile(const FileRequest& request) override;
    std::optional<QString> saveFile(const FileRequest& request) override;
    std::optional<QColor> chooseColor() override;
    std::optional<QColor> chooseColorFrom(QColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current) override;
    std::optional<int> printDialog() override;
    bool printImage(const QImage& picture, int copies, const QString& jobName) override;
    void clipboardClear() override;
    void clipboardSetImage(const QImage& image) override;
    QStringList clipboardFormats() override;
    std::optional<QSize> clipboardPictureSize() override;
    ClipboardPicture clipboardPicture(std::chrono::milliseconds wait) override;
    void sendKeys(const QString& keys) override;
    void showWindow(QWidget* window, WindowMode mode) override;
    QSize screenSize() override;
    QRect screenArea() override;
    double screenDpi() override;
    QString programFolder() override { return folder_; }

private:
    std::optional<QString> fileDialog(const FileRequest& request, bool save);
    QPointer<QWidget> parent_;
    QString folder_;
    QColor lastColor_{Qt::black};
    QPrinter& printer();
    std::unique_ptr<QPrinter> printer_;
    QString pdfPath_;

    // The clipboard (QtServicesClipboard.cpp). On X11 another program's clipboard
    // is asked through a connection of our own that never waits for it; Qt's
    // clipboard sets our copies, and elsewhere (Wayland, offscreen) it is asked
    // as it is, since there it does not wait on the holder.
    void watchClipboard();
    void clipboardNews();
    bool ownedOnX11() const;
    QMetaObject::Connection clipboardWatch_;
    std::unique_ptr<XcbClipboard> xcb_;
    QImage ownCopy_;                   // our last copy, answered while we hold the X clipboard
    std::optional<QSize> fetchedSize_; // the picture last fetched, until the clipboard changes
};
