// A metafile's Latin text looks the same on a Japanese desktop: the Windows faces it
// names are drawn in their metric-compatible Liberation faces (bold kept), never in
// the Japanese face fontconfig offers for them there. The chart is drawn here and in
// a copy of this program started with LANG=ja_JP.UTF-8, and the pictures compared.
#include "files/WmfFontFace.h"
#include "files/WmfPlayer.h"
#include "support/WmfWriter.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A font record with the italic byte set as asked.
QByteArray fontRecord(int height, int weight, bool italic, const QByteArray& face) {
    QByteArray p;
    for (int v : {height, 0, 0, 0, weight}) {
        p.append(char(v & 0xFF));
        p.append(char((v >> 8) & 0xFF));
    }
    p.append(char(italic ? 1 : 0)).append('\0').append('\0').append('\0');
    p.append(QByteArray(4, '\0'));
    QByteArray name = face.left(31);
    name.append(QByteArray(32 - name.size(), '\0'));
    return p + name;
}

// The chart: a bold Arial title, then lines in the other common faces.
QByteArray chart() {
    WmfWriter m;
    m.setWindowExt(520, 220).setBkMode(1);
    const struct {
        int weight;
        bool italic;
        const char* face;
        const char* text;
    } lines[] = {{700, false, "Arial", "Metafile Companion Test Chart"},
                 {400, false, "Times New Roman", "Times New Roman"},
                 {400, true, "Times New Roman", "Italic"},
                 {400, false, "Courier New", "Courier New 0123"},
                 {400, false, "Tahoma", "A face this desktop lacks"}};
    int slot = 0, y = 10;
    for (const auto& l : lines) {
        m.recordBytes(0x02FB, fontRecord(-28, l.weight, l.italic, l.face));
        m.selectObject(slot);
        m.textOut(10, y, l.text);
        m.deleteObject(slot);
        y += 40;
    }
    return m.bytes();
}

} // namespace

class TestWmfFaces : public QObject {
    Q_OBJECT
private slots:
    void facesAreLiberation_data();
    void facesAreLiberation();
    void sameOnAJapaneseDesktop();
};

void TestWmfFaces::facesAreLiberation_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial bold") << u"Arial"_qs << true << u"Liberation Sans"_qs;
    QTest::newRow("Times New Roman") << u"Times New Roman"_qs << false << u"Liberation Serif"_qs;
    QTest::newRow("Courier New bold") << u"Courier New"_qs << true << u"Liberation Mono"_qs;
}

// The faces are installed, and their bold is a real bold face.
void TestWmfFaces::facesAreLiberation() {
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(QString, family);
    QFont f(WmfFontFace::family(face, 0));
    f.setPixelSize(28);
    f.setBold(bold);
    const QFontInfo info(f);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QVERIFY2(info.styleName().contains(QStringLiteral("Bold")) == bold,
             qPrintable(info.styleName()));
}

void TestWmfFaces::sameOnAJapaneseDesktop() {
    const auto here = playWmf(chart());
    QVERIFY(here);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ja.png"));
    QProcess japanese;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
    env.insert(QStringLiteral("POTEMACHI_DRAW_CHART"), path);
    japanese.setProcessEnvironment(env);
    japanese.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(japanese.waitForFinished(60'000));
    QCOMPARE(japanese.exitCode(), 0);
    QImage there(path);
    QVERIFY(!there.isNull());
    QCOMPARE(there.convertToFormat(QImage::Format_RGB32), *here);
}

// Started with POTEMACHI_DRAW_CHART set, the program only draws the chart to that file.
int main(int argc, char** argv) {
    const QString drawTo = qEnvironmentVariable("POTEMACHI_DRAW_CHART");
    if (!drawTo.isEmpty()) {
        QGuiApplication app(argc, argv);
        const auto img = playWmf(chart());
        return img && img->save(drawTo, "PNG") ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    TestWmfFaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wmffaces.moc"
