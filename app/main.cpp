// Start-up: the program's folder becomes the working folder, Qt speaks Japanese,
// and the main window opens.
#include "platform/ProgramFolder.h"
#include "platform/QtServices.h"
#include "app/frmmap5.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("potemachi"));
    // Taskbars and Alt-Tab show our icon (the installed theme's, else the built-in
    // one) and match the windows to the desktop file.
    QIcon builtInIcon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        builtInIcon.addFile(QStringLiteral(":/appicon/potemachi-%1.png").arg(size));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("potemachi"), builtInIcon));
    QApplication::setDesktopFileName(QStringLiteral(POTEMACHI_APP_ID));
    const QString folder = findProgramFolder();
    QDir::setCurrent(folder);

    // Qt's own dialogs (buttons, file and colour dialogs) in Japanese.
    QTranslator qtJapanese;
    if (qtJapanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtJapanese);
    QFont uiFont(QStringLiteral("IPAPGothic"));
    uiFont.setPointSize(9);
    QApplication::setFont(uiFont);

    QtServices services(folder);
    frmmap5 window(services);
    services.setParentWindow(&window);
    window.show();
    return QApplication::exec();
}
