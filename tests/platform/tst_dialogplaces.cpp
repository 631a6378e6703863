// Where the file dialogs start: beside a program run from its own folder; when
// installed, in a maps folder among the user's pictures (or in the home folder),
// never in the hidden per-user data folder; and where the last dialog of the
// session gave a file, while that folder is there.
#include "platform/DialogPlaces.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestDialogPlaces : public QObject {
    Q_OBJECT
private slots:
    void startFolder_data();
    void startFolder();
};

void TestDialogPlaces::startFolder_data() {
    QTest::addColumn<bool>("ownFolder");
    QTest::addColumn<QStringList>("folders"); // made under home beforehand
    QTest::addColumn<QString>("lastUsed");    // under home; empty: none yet
    QTest::addColumn<bool>("forSaving");
    QTest::addColumn<QString>("start"); // under home, "@" the program folder

    const QStringList pictures{QStringLiteral("Pictures")};
    const QStringList picturesAndMaps{QStringLiteral("Pictures/ちず")};
    const QString none;
    QTest::newRow("build, save") << true << pictures << none << true << QStringLiteral("@");
    QTest::newRow("build, open") << true << pictures << none << false << QStringLiteral("@");
    QTest::newRow("installed, save")
        << false << pictures << none << true << QStringLiteral("Pictures/ちず");
    QTest::newRow("installed, open before any save")
        << false << pictures << none << false << QStringLiteral("Pictures");
    QTest::newRow("installed, open once the maps folder is there")
        << false << picturesAndMaps << none << false << QStringLiteral("Pictures/ちず");
    QTest::newRow("installed without Pictures, save")
        << false << QStringList() << none << true << QStringLiteral("ちず");
    QTest::newRow("installed without Pictures, open")
        << false << QStringList() << none << false << QString();
    QTest::newRow("last folder used")
        << false << QStringList{QStringLiteral("Pictures"), QStringLiteral("usb/class")}
        << QStringLiteral("usb/class") << false << QStringLiteral("usb/class");
    QTest::newRow("last folder used, build")
        << true << QStringList{QStringLiteral("usb/class")} << QStringLiteral("usb/class") << true
        << QStringLiteral("usb/class");
    QTest::newRow("last folder gone since") << false << pictures << QStringLiteral("usb/class")
                                            << true << QStringLiteral("Pictures/ちず");
}

void TestDialogPlaces::startFolder() {
    QFETCH(bool, ownFolder);
    QFETCH(QStringList, folders);
    QFETCH(QString, lastUsed);
    QFETCH(bool, forSaving);
    QFETCH(QString, start);
    QTemporaryDir home;
    for (const QString& f : folders)
        QVERIFY(QDir(home.path()).mkpath(f));
    const QString program = home.filePath(QStringLiteral(".local/share/potemachi"));
    QVERIFY(QDir().mkpath(program));
    const QString pictures = home.filePath(QStringLiteral("Pictures"));
    const DialogPlaces places{program, ownFolder,
                              QFileInfo(pictures).isDir() ? pictures : QString(), home.path()};
    const QString last = lastUsed.isEmpty() ? QString() : home.filePath(lastUsed);
    const QString expected = start == QStringLiteral("@") ? program
                             : start.isEmpty()            ? home.path()
                                                          : home.filePath(start);
    QCOMPARE(places.startFolder(last, forSaving), expected);
}

QTEST_MAIN(TestDialogPlaces)
#include "tst_dialogplaces.moc"
