// Making user stamps through the command layer: the pictures taken from real
// icons, bitmaps and GIFs, the files and the list written all or nothing, the
// slots found again after a restart or a move (never through a pipe or a link out
// of the folder), and state 16 once the window is closed.
#include "editor/MapEditor.h"
#include "editor/UserStampCommands.h"
#include "platform/ProgramFolder.h"
#include "stamps/UserStampList.h"
#include "stamps/UserStampPicture.h"
#include "support/EditorFixture.h"
#include "support/ScriptedServices.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <sys/stat.h>

#include <unistd.h>

namespace usp = userstamppicture;

namespace {

// Colours without an alpha byte; filled() and expected() add full alpha where it is needed, and
// pixel checks mask with 0xFFFFFF to compare colour only.
constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0x000000,
               kWhite = 0xFFFFFF;

// Appends v as two bytes, low byte first, the order ICO and GIF headers use.
void put16(QByteArray& b, int v) {
    b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
// Appends v as four bytes, low byte first: 40 becomes 28 00 00 00 in hex.
void put32(QByteArray& b, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// The AND mask of an icon entry: one bit a pixel, set where the pixel is transparent.
QByteArray andMask(const QImage& img) {
    QByteArray out;
    // Each mask row is padded to a multiple of four bytes: 32 pixels need 4 bytes, 20 need 4 too,
    // and 48 need 8.
    const int rowBytes = ((img.width() + 31) / 32) * 4;
    // Rows go bottom row first, as in a Windows bitmap; pixel x sets bit 0x80 >> (x % 8) of byte x
    // / 8, so pixel 0 is the high bit.
    for (int y = img.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

// Writes the 40-byte BITMAPINFOHEADER of an icon entry: header size, width, doubled height, one
// plane and the bits per pixel, then no compression, zero image size and resolution, the colours
// used and zero important colours.
QByteArray infoHeader(const QImage& img, int bits, int colours) {
    QByteArray h;
    put32(h, 40);
    put32(h, quint32(img.width()));
    put32(h, quint32(img.height() * 2)); // the colour bitmap and the AND mask
    put16(h, 1);
    put16(h, bits);
    put32(h, 0);
    put32(h, 0);
    put32(h, 0);
    put32(h, 0);
    put32(h, quint32(colours));
    put32(h, 0);
    return h;
}

// An icon entry of 32-bit pixels with alpha.
QByteArray entry32(const QImage& argb) {
    QByteArray e = infoHeader(argb, 32, 0);
    // Pixels go bottom row first, in blue, green, red, alpha byte order; the AND mask follows
    // them.
    for (int y = argb.height() - 1; y >= 0; --y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            e.append(char(qBlue(c)))
                .append(char(qGreen(c)))
                .append(char(qRed(c)))
                .append(char(qAlpha(c)));
        }
    return e + andMask(argb);
}

// A two-colour icon entry: black and white pixels, transparent ones through the mask.
QByteArray entry1(const QImage& argb) {
    QByteArray e = infoHeader(argb, 1, 2);
    put32(e, 0x00000000); // index 0 black
    put32(e, 0x00FFFFFF); // index 1 white
    // Same padded, bottom-first rows as the mask, one bit per pixel; a set bit picks palette index
    // 1, which is white.
    const int rowBytes = ((argb.width() + 31) / 32) * 4;
    for (int y = argb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < argb.width(); ++x) {
            // Only opaque white pixels get index 1; black and transparent pixels stay at index 0.
            const QRgb c = argb.pixel(x, y);
            // Transparent pixels are black in the colour bitmap, as icon editors write them.
            if (qAlpha(c) != 0 && (c & 0xFFFFFF) == kWhite)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        e += row;
    }
    return e + andMask(argb);
}

struct IconEntry {
    QImage image;
    int bits;
};

// Builds an icon file: a six-byte header (zero, type 1, entry count), one 16-byte directory entry
// per picture, then each picture's data in the same order.
QByteArray icoFile(const QList<IconEntry>& entries) {
    QByteArray head, data;
    put16(head, 0);
    put16(head, 1);
    put16(head, int(entries.size()));
    // The first picture's data starts after the header and every directory entry: three entries
    // give 6 + 48 = 54.
    int offset = 6 + 16 * int(entries.size());
    for (const IconEntry& e : entries) {
        const QByteArray bytes = e.bits == 32 ? entry32(e.image) : entry1(e.image);
        // Width and height each take one byte, which the 16, 32 and 48 used here fit; a two-colour
        // entry gives a colour count of 2, the others 0.
        head.append(char(e.image.width())).append(char(e.image.height()));
        head.append(char(e.bits == 1 ? 2 : 0)).append('\0');
        put16(head, 1);
        put16(head, e.bits);
        put32(head, quint32(bytes.size()));
        put32(head, quint32(offset));
        offset += int(bytes.size());
        data += bytes;
    }
    return head + data;
}

// A GIF of four colours (white, red, black, blue) whose colour 0 is transparent.
// The picture data is written uncompressed: a clear code after every two pixels
// keeps every code three bits wide.
QByteArray gifFile(const QImage& indexed) {
    // The pixels are read by index, so the image must be indexed with at most four colours.
    const int w = indexed.width(), h = indexed.height();
    QByteArray g("GIF89a");
    put16(g, w);
    put16(g, h);
    g.append(char(0x91)).append('\0').append('\0');
    for (QRgb c : {kWhite, kRed, kBlack, kBlue})
        g.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    g.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8);
    g.append(char(0x2C));
    put16(g, 0);
    put16(g, 0);
    put16(g, w);
    put16(g, h);
    g.append('\0');
    g.append(char(2)); // the smallest code size for four colours
    QByteArray bits;
    quint32 acc = 0;
    int nbits = 0;
    // Each code is packed three bits wide above the bits already waiting in acc; whole bytes move
    // to bits as soon as eight bits are waiting.
    const auto code = [&](int c) {
        acc |= quint32(c) << nbits;
        nbits += 3;
        while (nbits >= 8) {
            bits.append(char(acc & 0xFF));
            acc >>= 8;
            nbits -= 8;
        }
    };
    int run = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Code 4 is the clear code for code size 2; it goes before pixels 0, 2, 4 and so on,
            // and code 5 ends the data.
            if (run % 2 == 0) code(4);
            code(indexed.pixelIndex(x, y));
            ++run;
        }
    // For 20 x 20 pixels: 400 pixel codes, 200 clear codes and this end code make 601 codes, or
    // 1803 bits, which is 225 full bytes with 3 bits left.
    code(5);
    // The leftover bits go out in one last padded byte, so that example gives 226 bytes.
    if (nbits > 0) bits.append(char(acc & 0xFF));
    // The data goes in sub-blocks of at most 255 bytes, each led by its length byte; 226 bytes fit
    // in one block.
    for (qsizetype i = 0; i < bits.size(); i += 255) {
        const QByteArray block = bits.mid(i, 255);
        g.append(char(block.size())).append(block);
    }
    // A zero-length block ends the picture data, and the trailer byte ends the file.
    g.append('\0').append(char(0x3B));
    return g;
}

// Makes an image of one colour; for ARGB32, a colour given without alpha gets full alpha so it is
// not transparent: kRed fills as 0xFFFF0000.
QImage filled(QSize size, QRgb colour, QImage::Format format = QImage::Format_RGB32) {
    QImage img(size, format);
    img.fill(QColor::fromRgba(
        colour | (format == QImage::Format_ARGB32 && colour >> 24 == 0 ? 0xFF000000 : 0)));
    return img;
}

void fill(QImage& img, QRect r, QRgb argb) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            img.setPixel(x, y, argb);
}

// The stamp a test expects: white 32 x 32 with coloured rectangles.
QImage expected(const QList<QPair<QRect, QRgb>>& parts) {
    // Later rectangles paint over earlier ones, so a one-pixel rectangle inside a square gives a
    // dot of another colour.
    QImage img = filled(QSize(32, 32), kWhite);
    for (const auto& [r, c] : parts)
        fill(img, r, 0xFF000000 | c);
    return img;
}

// Black where the stamp is not white.
QImage maskOf(const QImage& stamp) {
    // Any pixel whose RGB is not pure white is black in the mask; the rest stay white.
    QImage m = filled(QSize(32, 32), kWhite);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((stamp.pixel(x, y) & 0xFFFFFF) != kWhite) m.setPixel(x, y, 0xFF000000);
    return m;
}

// Both sides of the image compares go through this, so they share one format.
QImage rgb(const QImage& img) {
    return img.convertToFormat(QImage::Format_RGB32);
}

// A command layer in a temporary program folder holding the installed list of ten
// empty slots, with the picture files a child might choose in "pictures".
struct Rig {
    // The temporary folder holds the program folder and pictures, and both are removed when the
    // Rig goes.
    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<MapEditor> editor;

    // With start false the editor is not made yet, so a test can first put its own list or files
    // in the folder and then call restart().
    explicit Rig(bool start = true) {
        services.folder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(services.folder);
        QDir().mkpath(dir.filePath(QStringLiteral("pictures")));
        QByteArray list;
        for (int i = 0; i < 10; ++i)
            list += "\"\",\"\"\r\n";
        // The installed list: ten lines of "","", one per slot.
        write(programFile(QStringLiteral("userstamp.dat")), list);
        if (start) restart();
    }
    // A fresh command layer reading the list, as at the program's start.
    void restart() {
        // The old editor is destroyed before the new one is built, so at most one exists at a
        // time.
        editor.reset();
        editor = std::make_unique<MapEditor>(services);
        editor->startValues();
        // On failure, QVERIFY inside this helper only returns from restart(); the test is marked
        // failed but runs on.
        QVERIFY(UserStampCommands(*editor).readList());
    }
    QString programFile(const QString& name) const { return QDir(services.folder).filePath(name); }
    QString picture(const QString& name) const {
        return dir.filePath(QStringLiteral("pictures/") + name);
    }
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Makes slot from the picture file, answering the dialog with it, and waits
    // for the picture to be read; true when the stamp was made.
    bool make(int slot, const std::optional<QString>& path) {
        // The scripted dialog answers this make with path; nullopt is the answer that the
        // cancelled-dialog row of nothingChosenChangesNothing uses.
        services.fileAnswers.push_back(path);
        UserStampCommands commands(*editor);
        bool made = false;
        commands.setMadeListener([&](int, bool ok) { made = ok; });
        // When make() starts a load, wait() must succeed and then the listener's ok decides; when
        // it starts nothing, the result is what the listener reported, false if it was never
        // called.
        if (commands.make(slot) && !commands.load().wait()) return false;
        return made;
    }
    // Every file of the program folder with its bytes.
    std::map<QString, QByteArray> folderBytes() const {
        std::map<QString, QByteArray> out;
        // Only files are listed, so folders are left out; the map is ordered by name, so two
        // snapshots compare with ==.
        for (const QString& name :
             QDir(services.folder).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
            QFile f(programFile(name));
            f.open(QIODevice::ReadOnly);
            out[name] = f.readAll();
        }
        return out;
    }
    // These return the pictures the canvas holds for the slot, not the files on disk.
    QImage userpic(int slot) const { return canvasOf(*editor).stamps().userpic[size_t(slot)]; }
    QImage userblack(int slot) const { return canvasOf(*editor).stamps().userblack[size_t(slot)]; }
};

// The picture files a child may choose, each with the stamp it must give.
struct Source {
    QString name;
    QByteArray bytes;
    QImage stamp;
};

// Saved by Qt's own ICO writer; the transparent ground must become white in the stamp.
Source icon32() {
    // A red square with a white pixel inside it on a transparent ground.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    fill(img, QRect(6, 6, 20, 20), 0xFFFF0000);
    img.setPixel(16, 16, 0xFFFFFFFF);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "ICO");
    return {QStringLiteral("red.ico"), bytes,
            expected({{QRect(6, 6, 20, 20), kRed}, {QRect(16, 16, 1, 1), kWhite}})};
}

Source multiSizeIcon() {
    // 16, 32 and 48 pixels; only the 32-pixel picture is blue. Its half-transparent
    // edge is blended onto white.
    QImage small(16, 16, QImage::Format_ARGB32), mid(32, 32, QImage::Format_ARGB32),
        large(48, 48, QImage::Format_ARGB32);
    // Only the 32-pixel picture gives the expected stamp; the 16- and 48-pixel ones are green and
    // red, so taking either would change every pixel.
    small.fill(0xFF00FF00);
    large.fill(0xFFFF0000);
    mid.fill(Qt::transparent);
    fill(mid, QRect(4, 4, 24, 24), 0xFF0000FF);
    fill(mid, QRect(4, 28, 24, 1), 0x800000FF);
    QImage want = expected({{QRect(4, 4, 24, 24), kBlue}});
    // The expected edge is whatever QPainter gives when drawing the half-transparent blue over
    // white, not a fixed value.
    QImage edge(1, 1, QImage::Format_ARGB32);
    edge.fill(Qt::white);
    {
        QPainter p(&edge);
        QImage half(1, 1, QImage::Format_ARGB32);
        half.setPixel(0, 0, 0x800000FF);
        p.drawImage(0, 0, half);
    }
    fill(want, QRect(4, 28, 24, 1), edge.pixel(0, 0));
    return {QStringLiteral("multi.ico"), icoFile({{small, 32}, {mid, 32}, {large, 32}}), want};
}

// Built with entry1, so the two-colour path is tested: black stays black, the white cross stays
// white, and the transparent outside becomes white.
Source monoIcon() {
    // Black frame and a white cross inside, transparent outside the frame.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    fill(img, QRect(8, 8, 16, 16), 0xFF000000);
    fill(img, QRect(12, 15, 8, 2), 0xFFFFFFFF);
    return {QStringLiteral("mono.ico"), icoFile({{img, 1}}),
            expected({{QRect(8, 8, 16, 16), kBlack}, {QRect(12, 15, 8, 2), kWhite}})};
}

Source gif20() {
    // 20 x 20, a red square on the transparent colour and a blue corner pixel.
    QImage idx(20, 20, QImage::Format_Indexed8);
    // Index 0 is white and is the colour gifFile marks transparent; the 20 x 20 picture covers
    // only the top-left of the 32 x 32 stamp, and the rest stays white.
    idx.setColorTable({0xFFFFFFFF, 0xFFFF0000, 0xFF000000, 0xFF0000FF});
    idx.fill(0);
    fill(idx, QRect(5, 5, 10, 10), 1);
    idx.setPixel(19, 19, 3);
    return {QStringLiteral("small.gif"), gifFile(idx),
            expected({{QRect(5, 5, 10, 10), kRed}, {QRect(19, 19, 1, 1), kBlue}})};
}

Source bitmap100x80() {
    // Only the top-left 32 x 32 counts: the green beyond it must not show.
    QImage img = filled(QSize(100, 80), kGreen);
    fill(img, QRect(0, 0, 32, 32), 0xFFFFFFFF);
    fill(img, QRect(0, 0, 10, 10), 0xFF0000FF);
    img.setPixel(31, 31, 0xFFFF0000);
    // This pixel is not in the expected list, so the stamp must show it as pure white.
    img.setPixel(30, 30, 0xFFFFFCFF); // near-white stays transparent
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return {QStringLiteral("big.bmp"), bytes,
            expected({{QRect(0, 0, 10, 10), kBlue}, {QRect(31, 31, 1, 1), kRed}})};
}

// Reads a saved stamp file as BMP in the shared compare format.
QImage readBack(const QString& path) {
    return rgb(QImage(path, "BMP"));
}

} // namespace

// Qt Test slots; each _data slot supplies rows for the slot named without that ending.
class TestUserStamps : public QObject {
    Q_OBJECT
private slots:
    void makesStampFromPicture_data();
    void makesStampFromPicture();
    void nothingChosenChangesNothing_data();
    void nothingChosenChangesNothing();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void folderPathWithQuoteIsRefused();
    void storedPath_data();
    void storedPath();
    void stampsSurviveRestart();
    void slotsFoundAgain_data();
    void slotsFoundAgain();
    void linksAndPipesInTheFolder();
    void listWithMoreFieldsKeepsEveryStamp();
    void stampsOfAFolderTheChildCannotWrite_data();
    void stampsOfAFolderTheChildCannotWrite();
    void whiteInsideFigureIsTransparent();
    void afterWindowClosedPressReloadsSlot_data();
    void afterWindowClosedPressReloadsSlot();
};

// Registers Source with Qt's meta-type system so it can be a column of test data.
Q_DECLARE_METATYPE(Source)

void TestUserStamps::makesStampFromPicture_data() {
    QTest::addColumn<Source>("source");
    QTest::newRow("32 x 32 icon with alpha") << icon32();
    QTest::newRow("icon of three sizes") << multiSizeIcon();
    QTest::newRow("two-colour icon") << monoIcon();
    QTest::newRow("20 x 20 GIF with a transparent colour") << gif20();
    QTest::newRow("100 x 80 bitmap") << bitmap100x80();
}

void TestUserStamps::makesStampFromPicture() {
    QFETCH(Source, source);
    Rig r;
    // The list's bytes before the stamp is made, to compare line by line afterwards.
    const QByteArray listBefore = r.folderBytes()[QStringLiteral("userstamp.dat")];
    Rig::write(r.picture(source.name), source.bytes);
    QVERIFY(r.make(4, r.picture(source.name)));

    // The dialog asked for icons, bitmaps and GIFs, from an empty name.
    QCOMPARE(r.services.fileRequests.size(), 1);
    QCOMPARE(r.services.fileRequests[0].filter,
             QStringLiteral("アイコンファイル|*.ico|ビットマップ|*.bmp|gifファイル|*.gif"));
    QCOMPARE(r.services.fileRequests[0].initialName, QString());

    QCOMPARE(rgb(r.userpic(4)), source.stamp);
    QCOMPARE(rgb(r.userblack(4)), maskOf(source.stamp));
    const QString stampPath = r.programFile(QStringLiteral("userstamp4.bmp"));
    const QString blackPath = r.programFile(QStringLiteral("userblack4.bmp"));
    QCOMPARE(readBack(stampPath), source.stamp);
    QCOMPARE(readBack(blackPath), maskOf(source.stamp));
    // The map state now records the full paths of both new files for slot 4.
    QCOMPARE(mapOf(*r.editor).userstampfile[4], stampPath);
    QCOMPARE(mapOf(*r.editor).userblackfile[4], blackPath);

    // The list names the two new files on line 4 and keeps the other nine lines.
    QList<QByteArray> before = listBefore.split('\n');
    QList<QByteArray> after = r.folderBytes()[QStringLiteral("userstamp.dat")].split('\n');
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < 10; ++i) {
        if (i == 4)
            QCOMPARE(after[i], "\"" + stampPath.toUtf8() + "\",\"" + blackPath.toUtf8() + "\"\r");
        else
            QCOMPARE(after[i], before[i]);
    }
    QVERIFY(r.services.messages.isEmpty());
    // No temporary file is left.
    QCOMPARE(r.folderBytes().size(), size_t(3));
}

void TestUserStamps::nothingChosenChangesNothing_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("cancelled dialog") << 0;
    QTest::newRow("empty file name") << 1;
    QTest::newRow("file that is not a picture") << 2;
    QTest::newRow("folder") << 3;
    QTest::newRow("named pipe") << 4;
}

void TestUserStamps::nothingChosenChangesNothing() {
    // answer picks from answers in row order: 0 cancelled, 1 empty name, 2 a file that is not a
    // picture, 3 the pictures folder, 4 a named pipe.
    QFETCH(int, answer);
    Rig r;
    const Source old = icon32();
    Rig::write(r.picture(old.name), old.bytes);
    // Slot 2 gets a stamp first, so the failed second try has something it must leave alone.
    QVERIFY(r.make(2, r.picture(old.name)));
    const auto files = r.folderBytes();
    const MapState map = mapOf(*r.editor);
    // Cleared so that writtenFiles afterwards holds only what the failed try wrote.
    r.services.writtenFiles.clear();

    Rig::write(r.picture(QStringLiteral("notes.bmp")), "not a picture at all");
    const QString pipe = r.picture(QStringLiteral("pipe.ico"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::optional<QString> answers[] = {std::nullopt, QString(),
                                              r.picture(QStringLiteral("notes.bmp")),
                                              r.dir.filePath(QStringLiteral("pictures")), pipe};
    // A pipe with no writer would hold the read forever if it were opened for reading.
    QVERIFY(!r.make(2, answers[answer]));

    QCOMPARE(rgb(r.userpic(2)), old.stamp);
    QCOMPARE(rgb(r.userblack(2)), maskOf(old.stamp));
    QCOMPARE(mapOf(*r.editor).userstampfile, map.userstampfile);
    QCOMPARE(mapOf(*r.editor).userblackfile, map.userblackfile);
    QVERIFY(r.folderBytes() == files);
    QVERIFY(r.services.writtenFiles.isEmpty());
    QVERIFY(r.services.messages.isEmpty());
}

void TestUserStamps::failedWriteChangesNothing_data() {
    QTest::addColumn<QString>("failing");
    QTest::newRow("the stamp picture") << "userstamp3";
    QTest::newRow("the mask") << "userblack3";
    QTest::newRow("the list") << "userstamp";
    QTest::newRow("read-only folder") << "";
}

void TestUserStamps::failedWriteChangesNothing() {
    QFETCH(QString, failing);
    // A process running as root can write into a folder whose write bits are off, so the read-only
    // row could not fail there.
    if (failing.isEmpty() && ::geteuid() == 0) QSKIP("root writes into read-only folders");
    Rig r;
    // Slot 3 holds an older stamp, slot 5 another.
    const Source old = icon32(), other = gif20(), next = bitmap100x80();
    // old goes to slot 3, other to slot 5, and next is the picture for the try on slot 3 that must
    // fail.
    for (const Source& s : {old, other, next})
        Rig::write(r.picture(s.name), s.bytes);
    QVERIFY(r.make(3, r.picture(old.name)));
    QVERIFY(r.make(5, r.picture(other.name)));
    const auto files = r.folderBytes();
    const MapState map = mapOf(*r.editor);

    // An empty failing makes the folder itself read-only; otherwise the scripted services fail the
    // write named by failing.
    if (failing.isEmpty())
        QVERIFY(QFile::setPermissions(r.services.folder, QFile::ReadOwner | QFile::ExeOwner));
    else
        r.services.failingWrites << failing;
    const bool made = r.make(3, r.picture(next.name));
    // Write permission comes back before the QVERIFY, which returns on failure, so the temporary
    // folder can still be removed.
    QFile::setPermissions(r.services.folder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!made);

    // The slot, its files and the list byte for byte as before; no stray file.
    QVERIFY(r.folderBytes() == files);
    QCOMPARE(rgb(r.userpic(3)), old.stamp);
    QCOMPARE(rgb(r.userblack(3)), maskOf(old.stamp));
    QCOMPARE(mapOf(*r.editor).userstampfile, map.userstampfile);
    QCOMPARE(mapOf(*r.editor).userblackfile, map.userblackfile);
    QVERIFY(r.services.messages.isEmpty());
    // And the next try, with nothing failing, makes it.
    r.services.failingWrites.clear();
    // The same picture then succeeds, so the failure left nothing behind that blocks a later make.
    QVERIFY(r.make(3, r.picture(next.name)));
    QCOMPARE(readBack(r.programFile(QStringLiteral("userstamp3.bmp"))), next.stamp);
}

void TestUserStamps::folderPathWithQuoteIsRefused() {
    Rig r;
    // The quote is in the folder's name, and the list format cannot hold a path with a quote.
    const QString quoted = r.dir.filePath(QStringLiteral("my \"maps\""));
    QVERIFY(QDir().mkpath(quoted));
    QFile::copy(r.programFile(QStringLiteral("userstamp.dat")),
                QDir(quoted).filePath(QStringLiteral("userstamp.dat")));
    r.services.folder = quoted;
    const Source s = icon32();
    Rig::write(r.picture(s.name), s.bytes);
    // So make fails before writing: the folder still holds only the copied list, and slot 1 has
    // neither a path nor a picture.
    QVERIFY(!r.make(1, r.picture(s.name)));
    QCOMPARE(QDir(quoted).entryList(QDir::Files), QStringList{QStringLiteral("userstamp.dat")});
    QCOMPARE(mapOf(*r.editor).userstampfile[1], QString());
    QVERIFY(r.userpic(1).isNull());
}

void TestUserStamps::storedPath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "/"
                          << "/userstamp3.bmp";
    QTest::newRow("folder") << "/home/kid/potemachi"
                            << "/home/kid/potemachi/userstamp3.bmp";
    QTest::newRow("folder with separator") << "/home/kid/"
                                           << "/home/kid/userstamp3.bmp";
}

// The folder and the file name are joined with one separator: "/" gives /userstamp3.bmp, and a
// folder ending in "/" gets no doubled slash.
void TestUserStamps::storedPath() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(usp::storedPath(folder, usp::fileName(usp::Kind::Stamp, 3)), path);
}

void TestUserStamps::stampsSurviveRestart() {
    Rig r;
    const Source a = multiSizeIcon(), b = gif20();
    Rig::write(r.picture(a.name), a.bytes);
    Rig::write(r.picture(b.name), b.bytes);
    // Slot 0 comes from the three-size icon and slot 9 from the GIF; the restart rebuilds the
    // editor from the list, and loadSlots reads the pictures again.
    QVERIFY(r.make(0, r.picture(a.name)));
    QVERIFY(r.make(9, r.picture(b.name)));
    r.restart();
    UserStampCommands(*r.editor).loadSlots();
    QCOMPARE(rgb(r.userpic(0)), a.stamp);
    QCOMPARE(rgb(r.userblack(0)), maskOf(a.stamp));
    QCOMPARE(rgb(r.userpic(9)), b.stamp);
    QCOMPARE(rgb(r.userblack(9)), maskOf(b.stamp));
    // Slots 1 to 8 were never made, so they stay empty.
    for (int i = 1; i < 9; ++i)
        QVERIFY(r.userpic(i).isNull());
    QCOMPARE(mapOf(*r.editor).userstampfile[9], r.programFile(QStringLiteral("userstamp9.bmp")));
}

void TestUserStamps::slotsFoundAgain_data() {
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("filesInFolder");
    QTest::addColumn<bool>("shows");
    QTest::newRow("moved install: found under its own name")
        << "/old/place/userstamp6.bmp" << true << true;
    QTest::newRow("listed file missing, none in the folder")
        << "/old/place/userstamp6.bmp" << false << false;
    QTest::newRow("BMP outside the folder is read") << "OUTSIDE" << false << true;
    QTest::newRow("not a BMP name") << "PROGRAM/userstamp6.png" << false << false;
}

// The stamp and its mask are always saved in pictures, and also in the program folder for rows
// with filesInFolder; only slot 6 is listed.
void TestUserStamps::slotsFoundAgain() {
    QFETCH(QString, listed);
    QFETCH(bool, filesInFolder);
    QFETCH(bool, shows);
    Rig r(false);
    const QImage stamp = expected({{QRect(2, 2, 8, 8), kRed}});
    const QString outside = r.picture(QStringLiteral("userstamp6.bmp"));
    stamp.save(outside, "BMP");
    maskOf(stamp).save(r.picture(QStringLiteral("userblack6.bmp")), "BMP");
    if (filesInFolder) {
        stamp.save(r.programFile(QStringLiteral("userstamp6.bmp")), "BMP");
        maskOf(stamp).save(r.programFile(QStringLiteral("userblack6.bmp")), "BMP");
    }
    listed.replace(QStringLiteral("OUTSIDE"), outside);
    listed.replace(QStringLiteral("PROGRAM"), r.services.folder);
    // The mask path is the stamp path with /userstamp6 turned into /userblack6, e.g.
    // /old/place/userblack6.bmp.
    QString black = listed;
    black.replace(QStringLiteral("/userstamp6"), QStringLiteral("/userblack6"));
    UserStampList list;
    list.stampFile[6] = listed;
    list.blackFile[6] = black;
    Rig::write(r.programFile(QStringLiteral("userstamp.dat")), list.serialize());
    const auto files = r.folderBytes();
    r.restart();
    UserStampCommands(*r.editor).loadSlots();
    // In the moved-install row the folder's own files show, although the listed path does not
    // exist.
    QCOMPARE(!r.userpic(6).isNull(), shows);
    if (shows) {
        QCOMPARE(rgb(r.userpic(6)), stamp);
        QCOMPARE(rgb(r.userblack(6)), maskOf(stamp));
    }
    // Loading never rewrites the list, nor forgets what it names.
    QVERIFY(r.folderBytes() == files);
    // Even when no picture was found, the map keeps the path exactly as listed.
    QCOMPARE(mapOf(*r.editor).userstampfile[6], listed);
}

// The folder's stamp files are read only when they are plain files lying in it: a
// link leading out of the folder or a pipe under a stamp's name shows an empty slot.
void TestUserStamps::linksAndPipesInTheFolder() {
    Rig r(false);
    const QImage stamp = expected({{QRect(2, 2, 8, 8), kRed}});
    // place makes the slot's stamp and mask in the program folder either as pipes or as links to
    // real files lying in the folder ("link inside") or in pictures ("link outside").
    const auto place = [&](int slot, const QString& how) {
        const QString name = QStringLiteral("userstamp%1.bmp").arg(slot);
        const QString blackName = QStringLiteral("userblack%1.bmp").arg(slot);
        if (how == QStringLiteral("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(r.programFile(name)).constData(), 0600), 0);
            QCOMPARE(::mkfifo(QFile::encodeName(r.programFile(blackName)).constData(), 0600), 0);
            return;
        }
        // The pictures themselves lie outside or inside, the listed names are links.
        const bool inside = how == QStringLiteral("link inside");
        const QString real =
            inside ? r.programFile(QStringLiteral("real") + name) : r.picture(name);
        const QString realBlack =
            inside ? r.programFile(QStringLiteral("real") + blackName) : r.picture(blackName);
        QVERIFY(stamp.save(real, "BMP"));
        QVERIFY(maskOf(stamp).save(realBlack, "BMP"));
        QVERIFY(QFile::link(real, r.programFile(name)));
        QVERIFY(QFile::link(realBlack, r.programFile(blackName)));
    };
    place(5, QStringLiteral("link outside"));
    place(6, QStringLiteral("link inside"));
    place(7, QStringLiteral("pipe"));
    UserStampList list;
    for (int slot : {5, 6, 7}) {
        list.stampFile[size_t(slot)] = r.programFile(QStringLiteral("userstamp%1.bmp").arg(slot));
        list.blackFile[size_t(slot)] = r.programFile(QStringLiteral("userblack%1.bmp").arg(slot));
    }
    Rig::write(r.programFile(QStringLiteral("userstamp.dat")), list.serialize());
    r.restart();
    UserStampCommands(*r.editor).loadSlots();
    // Slot 5's links lead out of the folder and slot 7 holds pipes, so both stay empty, while slot
    // 6's links stay inside and show the stamp.
    QVERIFY(r.userpic(5).isNull());
    QCOMPARE(rgb(r.userpic(6)), stamp);
    QVERIFY(r.userpic(7).isNull());
    // The list itself, a link to a copy outside the folder, is not read either.
    const QString outside = r.picture(QStringLiteral("userstamp.dat"));
    // The list moves to pictures, and a link to it takes its place.
    QVERIFY(QFile::rename(r.programFile(QStringLiteral("userstamp.dat")), outside));
    QVERIFY(QFile::link(outside, r.programFile(QStringLiteral("userstamp.dat"))));
    // Read through the link the list is incomplete; read at its real place it is complete.
    QVERIFY(!UserStampList::read(r.programFile(QStringLiteral("userstamp.dat"))).complete());
    QVERIFY(UserStampList::read(outside).complete());
}

// Lines with a third field: every slot shows its stamp, and making one more
// changes only that slot's line.
void TestUserStamps::listWithMoreFieldsKeepsEveryStamp() {
    Rig r(false);
    QByteArray list;
    QList<QImage> stamps;
    for (int i = 0; i < 10; ++i) {
        // Each slot's square sits at its own offset, in alternating colours, so a picture read
        // into a neighbouring slot would fail the compare.
        const QImage stamp = expected({{QRect(i, i, 5, 5), i % 2 ? kRed : kBlue}});
        stamps << stamp;
        const QString name = usp::fileName(usp::Kind::Stamp, i);
        const QString black = usp::fileName(usp::Kind::Black, i);
        QVERIFY(stamp.save(r.programFile(name), "BMP"));
        QVERIFY(maskOf(stamp).save(r.programFile(black), "BMP"));
        // The third field of each line holds i * 7.
        list += "\"" + r.programFile(name).toUtf8() + "\",\"" + r.programFile(black).toUtf8() +
                "\",\"" + QByteArray::number(i * 7) + "\"\r\n";
    }
    Rig::write(r.programFile(QStringLiteral("userstamp.dat")), list);
    r.restart();
    UserStampCommands(*r.editor).loadSlots();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(rgb(r.userpic(i)), stamps[i]);

    const Source s = gif20();
    Rig::write(r.picture(s.name), s.bytes);
    QVERIFY(r.make(4, r.picture(s.name)));
    const QList<QByteArray> before = list.split('\n');
    const QList<QByteArray> after = r.folderBytes()[QStringLiteral("userstamp.dat")].split('\n');
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < 10; ++i)
        if (i != 4) QCOMPARE(after[i], before[i]);
    QVERIFY(after[4].startsWith("\"" + r.programFile(QStringLiteral("userstamp4.bmp")).toUtf8()));
    r.restart();
    UserStampCommands(*r.editor).loadSlots();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(rgb(r.userpic(i)), i == 4 ? s.stamp : stamps[i]);
}

void TestUserStamps::stampsOfAFolderTheChildCannotWrite_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed, stamps shipped beside the template") << true;
    QTest::newRow("read-only program folder") << false;
}

// The program keeps its list in the per-user folder; the stamps the copied list
// names stay where they are and still show, and a new stamp goes to the user's
// folder without disturbing the other lines.
void TestUserStamps::stampsOfAFolderTheChildCannotWrite() {
    QFETCH(bool, installed);
    // As in failedWriteChangesNothing, root would write into the read-only folder anyway.
    if (!installed && ::geteuid() == 0) QSKIP("root writes into read-only folders");
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("bin"));
    // When installed, the shared data lies in kInstalledDataDir under exe; otherwise it lies in
    // exe itself, which is then made read-only.
    const QString shared =
        installed ? QDir::cleanPath(exe + u'/' + QLatin1String(kInstalledDataDir)) : exe;
    QVERIFY(QDir().mkpath(exe) && QDir().mkpath(shared));
    const QImage a = expected({{QRect(3, 3, 9, 9), kRed}}),
                 b = expected({{QRect(0, 20, 32, 4), kBlue}});
    UserStampList list;
    for (const auto& [slot, img] : {std::pair{1, a}, std::pair{8, b}}) {
        const QString stamp = QDir(shared).filePath(usp::fileName(usp::Kind::Stamp, slot));
        const QString black = QDir(shared).filePath(usp::fileName(usp::Kind::Black, slot));
        QVERIFY(img.save(stamp, "BMP") && maskOf(img).save(black, "BMP"));
        list.stampFile[size_t(slot)] = stamp;
        list.blackFile[size_t(slot)] = black;
    }
    Rig::write(QDir(shared).filePath(QStringLiteral("userstamp.dat")), list.serialize());
    if (!installed) QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::ExeOwner));
    const QString home = dir.filePath(QStringLiteral("home/potemachi"));
    // In both rows chooseProgramFolder must pick the per-user folder home.
    const QString folder = chooseProgramFolder(exe, home);
    // Write permission comes back before the QCOMPARE, which returns on failure, so the temporary
    // folder can be removed.
    QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(folder, home);

    ScriptedServices services;
    services.folder = folder;
    MapEditor editor(services);
    editor.startValues();
    QVERIFY(UserStampCommands(editor).readList());
    UserStampCommands commands(editor);
    commands.loadSlots();
    const StampPictures& st = editor.stampPictures();
    // Slot 1's stamp and slot 8's mask show from their listed shared places; slot 0 was never
    // listed.
    QCOMPARE(rgb(st.userpic[1]), a);
    QCOMPARE(rgb(st.userblack[8]), maskOf(b));
    QVERIFY(st.userpic[0].isNull());

    const QImage red = expected({{QRect(0, 0, 32, 32), kRed}});
    const QString picture = dir.filePath(QStringLiteral("red.bmp"));
    QVERIFY(red.save(picture, "BMP"));
    services.fileAnswers.push_back(picture);
    // Slot 5's new file goes into home, and the list read back from home still names the shared
    // files for slots 1 and 8.
    QVERIFY(commands.make(5));
    QVERIFY(commands.load().wait());
    QVERIFY(QFile::exists(QDir(home).filePath(QStringLiteral("userstamp5.bmp"))));
    const UserStampList written =
        UserStampList::read(QDir(home).filePath(QStringLiteral("userstamp.dat")));
    QCOMPARE(written.stampFile[1], list.stampFile[1]);
    QCOMPARE(written.blackFile[8], list.blackFile[8]);
    QCOMPARE(written.stampFile[5], QDir(home).filePath(QStringLiteral("userstamp5.bmp")));
}

void TestUserStamps::whiteInsideFigureIsTransparent() {
    Rig r;
    const Source s = icon32();
    Rig::write(r.picture(s.name), s.bytes);
    QVERIFY(r.make(0, r.picture(s.name)));
    MapEditor& e = *r.editor;
    canvasOf(e).picmain().filledBox(QPointF(0, 0), QPointF(639, 479), kGreen);
    mapOf(e).usermode = -1;
    mapOf(e).userbango = 0;
    ToolChoice(e).choose(ToolState::UserStamp);
    // The stamp's (16, 16) lands at (100, 100), so its top-left is (84, 84): the red square's 6 to
    // 25 covers 90 to 109, (99, 99) is stamp pixel (15, 15), which is red, and (85, 85) is stamp
    // pixel (1, 1), outside the square.
    canvasOf(e).press({PointerEvent::Left, 0, QPointF(100, 100)});
    canvasOf(e).release({PointerEvent::Left, 0, QPointF(100, 100)});
    const QImage& map = canvasOf(e).picmain().image();
    // The stamp's (16, 16) lands on (100, 100): the white pixel lets the map through.
    QCOMPARE(map.pixel(100, 100) & 0xFFFFFF, kGreen);
    QCOMPARE(map.pixel(99, 99) & 0xFFFFFF, kRed);
    // Stamp pixel (1, 1) was transparent in the icon and white in the stamp, so the green map
    // shows there.
    QCOMPARE(map.pixel(85, 85) & 0xFFFFFF, kGreen);
}

void TestUserStamps::afterWindowClosedPressReloadsSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("deleteFiles");
    QTest::addColumn<int>("red");
    // The red square is 20 x 20 with one white pixel at its centre, which lets the map through:
    // 400 - 1 = 399 red pixels.
    QTest::newRow("slot with files") << 1 << false << 20 * 20 - 1;
    QTest::newRow("empty slot") << 2 << false << 0;
    // Slot 1's files are deleted after the pictures in memory are dropped, so the press finds
    // nothing to draw.
    QTest::newRow("files gone since") << 1 << true << 0;
}

void TestUserStamps::afterWindowClosedPressReloadsSlot() {
    QFETCH(int, slot);
    QFETCH(bool, deleteFiles);
    QFETCH(int, red);
    Rig r;
    const Source s = icon32();
    Rig::write(r.picture(s.name), s.bytes);
    UserStampCommands commands(*r.editor);
    // The window is open while slot 1 is made; choosing a slot and closing the window must leave
    // the user stamp tool active.
    commands.open();
    QVERIFY(r.make(1, r.picture(s.name)));
    commands.choose(slot);
    commands.close();
    QCOMPARE(r.editor->toolState(), ToolState::UserStamp);
    // The pictures held in memory are dropped: the press must read the files.
    canvasOf(*r.editor).stamps().userpic[1] = QImage();
    canvasOf(*r.editor).stamps().userblack[1] = QImage();
    if (deleteFiles) {
        QFile::remove(r.programFile(QStringLiteral("userstamp1.bmp")));
        QFile::remove(r.programFile(QStringLiteral("userblack1.bmp")));
    }
    // The press at (200, 200) puts the stamp at 184 to 215, inside the counted square.
    canvasOf(*r.editor).press({PointerEvent::Left, 0, QPointF(200, 200)});
    canvasOf(*r.editor).release({PointerEvent::Left, 0, QPointF(200, 200)});
    int n = 0;
    const QImage& map = canvasOf(*r.editor).picmain().image();
    // n counts the pure red pixels in the 100 x 100 square from 150 to 249 on each axis.
    for (int y = 150; y < 250; ++y)
        for (int x = 150; x < 250; ++x)
            n += (map.pixel(x, y) & 0xFFFFFF) == kRed;
    QCOMPARE(n, red);
}

QTEST_MAIN(TestUserStamps)
#include "tst_userstamps.moc"
