// Start-up: the program's folder becomes the working folder, Qt speaks Japanese,
// the map's recovery copies start, and the main window opens, asking about a map
// an earlier run left unsaved.
#include "platform/EventLoopClock.h"
#include "platform/ProgramFolder.h"
#include "platform/QtServices.h"
#include "platform/ScreenFit.h"
#include "platform/SessionSignals.h"
#include "app/WindowTransfer.h"
#include "app/frmmap5.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char* argv[]) {
    preferSocketRepaints();
    QApplication app(argc, argv);
    // Qt's own dialogs too stay inside the screen's free part, at any scale.
    ScreenFit::keepAllInside();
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

    EventLoopClock clock;
    QtServices services(folder);
    frmmap5 window(services);
    services.setParentWindow(&window);

    // The recovery copies live in the per-user folder, wherever the program runs from.
    MapRecovery& recovery = window.editor().recovery();
    const QString userFolder = findUserDataFolder();
    if (!userFolder.isEmpty()) recovery.start(userFolder + QStringLiteral("/recovery"), clock);
    // The session ending the program: the last copy is written, then the program ends
    // as the signal asks, leaving the copy for the next start.
    SessionSignals sessionEnd([&recovery](int sig) {
        recovery.writeNow();
        SessionSignals::endBy(sig);
    });

    window.show();
    // The question about a map left unsaved comes over the main window once it shows.
    QTimer::singleShot(0, &window, [&window] { window.offerRecovery(); });
    return QApplication::exec();
}
