// 字の大きさ through Qt's real font dialog and the installed fonts, in the language
// the desktop speaks (this test runs in the C locale and in a Japanese one, where
// the font database names the IPA faces in Japanese): the dialog opens on the face
// the canvas prints with, OK without a change changes nothing, and the face the
// dialog shows is the face the canvas then prints.
#include "platform/QtServices.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

QFont fontOf(const Services::FontChoice& c) {
    QFont f(c.face);
    f.setPointSizeF(c.size);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    return f;
}

// The installed family a face name prints with, named as this locale names it.
QString printedFamily(const QString& face) {
    return QFontInfo(QFont(face)).family();
}

} // namespace

Q_DECLARE_METATYPE(Services::FontChoice)

class TestKeyboardFont : public QObject {
    Q_OBJECT
private slots:
    void fontDialog_data();
    void fontDialog();
};

void TestKeyboardFont::fontDialog_data() {
    QTest::addColumn<Services::FontChoice>("canvas");
    // What the child does in the dialog: "" OK at once, "size" another size only,
    // a face name: that face at the same size.
    QTest::addColumn<QString>("change");

    const auto choice = [](const char* face, double size, bool bold = false, bool italic = false) {
        return Services::FontChoice{QString::fromUtf8(face), size, bold, italic};
    };
    QTest::newRow("start font, OK") << choice("IPAPGothic", 9) << "";
    QTest::newRow("mincho 10.5, OK") << choice("IPAMincho", 10.5) << "";
    QTest::newRow("bold italic Latin face, OK") << choice("DejaVu Serif", 12, true, true) << "";
    QTest::newRow("face named in Japanese, OK") << choice("IPA Pゴシック", 14) << "";
    QTest::newRow("start font, only the size") << choice("IPAPGothic", 9) << "size";
    QTest::newRow("gothic to mincho") << choice("IPAGothic", 16) << "IPAMincho";
    QTest::newRow("10.5 points to mincho: the size stays")
        << choice("IPAGothic", 10.5) << "IPAMincho";
    QTest::newRow("Latin face to gothic") << choice("DejaVu Sans", 11) << "IPAPGothic";
}

void TestKeyboardFont::fontDialog() {
    QFETCH(Services::FontChoice, canvas);
    QFETCH(QString, change);
    for (const QString& face : {canvas.face, change})
        if (!face.isEmpty() && face != u"size" &&
            !QFontDatabase::families().contains(printedFamily(face)))
            QSKIP("a face of this row is not installed");

    QTemporaryDir dir;
    QtServices services(dir.path());
    QFont shown;
    QFont answer;
    QTimer::singleShot(0, this, [&] {
        auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        shown = d->currentFont();
        answer = shown;
        if (change == u"size")
            answer.setPointSizeF(20);
        else if (!change.isEmpty())
            answer = QFontDatabase::font(printedFamily(change), QStringLiteral("Regular"),
                                         int(shown.pointSizeF()));
        if (answer != shown) d->setCurrentFont(answer);
        answer = d->currentFont();
        d->accept();
    });
    const auto result = services.chooseFont(canvas);
    QVERIFY(result);

    // The dialog shows the family the canvas prints with, under a name it lists.
    const QFont printed = fontOf(canvas);
    QCOMPARE(shown.family(), QFontInfo(printed).family());
    QVERIFY(QFontDatabase::families().contains(shown.family()));
    QCOMPARE(shown.pointSize(), printed.pointSize()); // whole points
    QCOMPARE(shown.bold(), canvas.bold);
    QCOMPARE(shown.italic(), canvas.italic);

    if (change.isEmpty()) {
        QCOMPARE(result->face, canvas.face);
        QCOMPARE(result->size, canvas.size);
        QCOMPARE(result->bold, canvas.bold);
        QCOMPARE(result->italic, canvas.italic);
        return;
    }
    // What the dialog showed when OK was pressed is what the canvas prints.
    const QFontInfo now(fontOf(*result));
    QCOMPARE(now.family(), answer.family());
    QCOMPARE(qRound(result->size), answer.pointSize());
    QCOMPARE(now.bold(), answer.bold());
    QCOMPARE(now.italic(), answer.italic());
    if (change == u"size")
        QCOMPARE(result->face, canvas.face);
    else
        QCOMPARE(result->size, canvas.size); // only the face was changed
}

QTEST_MAIN(TestKeyboardFont)
#include "tst_keyboardfont.moc"
