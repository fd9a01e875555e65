// Attachment thumbnails and opening an attachment, in a real window.
#include "chat/attachments/attachmentopener.h"
#include "chat/attachments/attachmentthumbnail.h"
#include "common/paths.h"
#include "installedservices.h"
#include "testmain.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>

// Catches what would go to the user's default application.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this through the meta-object system by the name given to
    // setUrlHandler, so it must remain a slot called open that takes one QUrl. A rename still
    // compiles and only fails at run time.
    void open(const QUrl &url) { urls.append(url); }
};

// Encodes a one-colour image in memory and returns the raw PNG bytes; callers add the base64 step
// themselves. PNG is lossless, so the tests can compare pixels with the exact colour they asked
// for.
static QByteArray png(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after.
class TestAttachments : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The cache is shared by the whole process, so
    // without this the entry counts would depend on which tests ran earlier.
    void init() { AttachmentThumbnail::cache().clear(); }

    void downscaling_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("thumb");
        QTest::newRow("wide") << QSize(1600, 400) << QSize(160, 40);
        // The longer side is brought to 160 and the other follows: 300 * 160 / 900 is 53.3, which
        // gives 53. In the row above, 1600 to 160 is a tenth, so 400 becomes 40.
        QTest::newRow("tall") << QSize(300, 900) << QSize(53, 160);
        // Small images are not enlarged.
        QTest::newRow("small stays") << QSize(100, 50) << QSize(100, 50);
        QTest::newRow("exactly 160") << QSize(160, 10) << QSize(160, 10);
    }
    void downscaling()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, thumb);
        const QString base64 = QString::fromLatin1(png(source.width(), source.height(), Qt::red).toBase64());
        const QImage image = AttachmentThumbnail::messageImage(QUuid::createUuid(), QStringLiteral("image"), base64);
        QCOMPARE(image.size(), thumb);
    }

    // Id and kind both have to be part of the cache key. Each step changes one of them and
    // supplies a different picture, so a key that ignored it would return the red image where blue
    // is expected.
    void turnsAndKindsNeverShareAThumbnail()
    {
        const QUuid id = QUuid::createUuid();
        const QString red = QString::fromLatin1(png(20, 20, Qt::red).toBase64());
        const QString blue = QString::fromLatin1(png(20, 20, Qt::blue).toBase64());
        QCOMPARE(AttachmentThumbnail::messageImage(id, QStringLiteral("image"), red).pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(AttachmentThumbnail::messageImage(id, QStringLiteral("plant"), blue).pixelColor(5, 5),
                 QColor(Qt::blue));
        QCOMPARE(AttachmentThumbnail::messageImage(QUuid::createUuid(), QStringLiteral("image"), blue).pixelColor(5, 5),
                 QColor(Qt::blue));
        // One entry for each id and kind pair used above; the exact count relies on init() having
        // emptied the cache.
        QCOMPARE(AttachmentThumbnail::cache().count(), 3);
    }

    void notBase64OrNotAnImageShowsNothing()
    {
        QVERIFY(AttachmentThumbnail::messageImage(QUuid::createUuid(), QStringLiteral("image"),
                                                  QStringLiteral("%%% not base64"))
                    .isNull());
        // This text is valid base64, so decoding succeeds and it is the image step that has to
        // reject the bytes.
        QVERIFY(AttachmentThumbnail::messageImage(QUuid::createUuid(), QStringLiteral("image"),
                                                  QString::fromLatin1(QByteArray("plain text").toBase64()))
                    .isNull());
    }

    void changedFileGetsANewThumbnail()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.png"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(png(400, 400, Qt::red));
        // Closing flushes the data, so the reader below sees a complete PNG.
        f.close();
        QImage first = AttachmentThumbnail::imageContentsOf(QUrl::fromLocalFile(path));
        QCOMPARE(first.size(), QSize(160, 160));
        QCOMPARE(first.pixelColor(10, 10), QColor(Qt::red));

        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(png(400, 400, Qt::blue));
        // Moves the modification time clearly ahead. Both writes happen within moments and have
        // the same path and picture size, so a coarse file clock could otherwise give them equal
        // times.
        f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        f.close();
        QCOMPARE(AttachmentThumbnail::imageContentsOf(QUrl::fromLocalFile(path)).pixelColor(10, 10), QColor(Qt::blue));
        QVERIFY(AttachmentThumbnail::imageContentsOf(QUrl::fromLocalFile(dir.filePath("missing.png"))).isNull());
    }

    void cacheKeepsAtMost64()
    {
        const QString base64 = QString::fromLatin1(png(10, 10, Qt::green).toBase64());
        // Each fresh id makes a new key, so 80 inserts run past the limit. The loop count must
        // stay above MaxEntries, or the check below passes without anything being evicted.
        for (int i = 0; i < 80; ++i)
            AttachmentThumbnail::messageImage(QUuid::createUuid(), QStringLiteral("image"), base64);
        QVERIFY(AttachmentThumbnail::cache().count() <= AttachmentThumbnail::MaxEntries);
    }

    void storedNamesStayInThePrivateFolder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("climbs out") << QStringLiteral("../../x.png") << QStringLiteral("x.png");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("passwd");
        // Rows with no usable last path component expect the fallback name that the test passes as
        // the third argument. That covers an empty name, a bare ".." and a name ending in a slash.
        QTest::newRow("unnamed") << QString() << QStringLiteral("image.png");
        QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("image.png");
        QTest::newRow("folder only") << QStringLiteral("pics/") << QStringLiteral("image.png");
        QTest::newRow("plain") << QStringLiteral("holiday photo.png") << QStringLiteral("holiday photo.png");
    }
    void storedNamesStayInThePrivateFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        const QByteArray data = png(30, 30, Qt::red);
        const QString path = AttachmentOpener::writeAttachment(QString::fromLatin1(data.toBase64()), stored,
                                                               QStringLiteral("image.png"), QStringLiteral("x: "));
        QVERIFY(!path.isEmpty());
        // Both sides are made canonical so that a symlinked temp folder still matches and any ".."
        // is resolved first. The added slash stops a sibling such as "/tmp/ab" from passing as
        // inside "/tmp/a".
        const QString privateDir = QFileInfo(ploq::privateTempDir()).canonicalFilePath();
        QVERIFY2(QFileInfo(path).canonicalFilePath().startsWith(privateDir + QLatin1Char('/')), qPrintable(path));
        QCOMPARE(QFileInfo(path).fileName(), written);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), data);
        // The mask keeps just the group and other read bits, and the result must be empty.
        QCOMPARE(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        // A second open never reuses the file.
        const QString again = AttachmentOpener::writeAttachment(QString::fromLatin1(data.toBase64()), stored,
                                                                QStringLiteral("image.png"), QStringLiteral("x: "));
        QVERIFY(again != path);
    }

    void clickOnAThumbnailOpensThePrivateCopy()
    {
        // Declared before the scope guard, so it is destroyed after the handler has been unset.
        OpenedUrls opened;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
        // The handler is process-wide, and a failing QVERIFY returns early; the guard removes it
        // on that path too.
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        c.setData(R"(
import QtQuick
import Ploq.Chat
Window {
    width: 400; height: 200; visible: true
    property alias strip: strip
    MessageAttachments { id: strip; x: 10; y: 10 }
})",
                  QUrl());
        // create() hands ownership to the caller. The engine is declared earlier and therefore
        // outlives the window.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(c.create()));
        QVERIFY2(window, qPrintable(c.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QObject *strip = window->property("strip").value<QObject *>();
        const QByteArray data = png(300, 200, Qt::red);
        strip->setProperty("rowId", QUuid::createUuid().toString(QUuid::WithoutBraces));
        strip->setProperty("imageBase64", QString::fromLatin1(data.toBase64()));
        strip->setProperty("imageName", QStringLiteral("../../x.png"));
        // Deliberately undecodable, for the icon click at the end of this test.
        strip->setProperty("pdfBase64", QStringLiteral("%% not base64"));
        strip->setProperty("pdfFileName", QStringLiteral("report.pdf"));

        QQuickItem *thumb = strip->findChild<QQuickItem *>(QStringLiteral("imageThumbnail"));
        QTRY_VERIFY(thumb && thumb->isVisible() && thumb->width() > 0);
        // Waits for the final layout, because the click position is computed from this width. The
        // 80 is the displayed width, not the 160 limit on the thumbnail's pixels.
        QTRY_COMPARE(thumb->width(), 80.0);
        // mouseClick expects window coordinates, so the item's centre is mapped to the scene
        // first.
        const QPointF centre = thumb->mapToScene(QPointF(thumb->width() / 2, thumb->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_COMPARE(opened.urls.size(), 1);
        const QString path = opened.urls.first().toLocalFile();
        QVERIFY(QFileInfo(path).canonicalFilePath().startsWith(QFileInfo(ploq::privateTempDir()).canonicalFilePath()));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("x.png"));

        // The PDF chip shows; its icon opens nothing when the data does not decode.
        QQuickItem *chip = strip->findChild<QQuickItem *>(QStringLiteral("pdfChip"));
        QVERIFY(chip->isVisible());
        QQuickItem *icon = strip->findChild<QQuickItem *>(QStringLiteral("pdfIcon"));
        const QPointF iconCentre = icon->mapToScene(QPointF(icon->width() / 2, icon->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, iconCentre.toPoint());
        // Nothing signals that an open did not happen, so a short fixed wait gives a late one time
        // to arrive. The count must still be the 1 from the thumbnail click.
        QTest::qWait(50);
        QCOMPARE(opened.urls.size(), 1);
    }

    void brokenImageHidesOnlyTheThumbnail()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        c.setData(R"(
import QtQuick
import Ploq.Chat
Window {
    width: 400; height: 200; visible: true
    property alias strip: strip
    MessageAttachments {
        id: strip
        rowId: "6a0d5b5c-2f55-4a4a-9a57-2d2b8a1c8e01"
        imageBase64: "not*base64"
        pdfBase64: "JVBERi0xLjQK"
        pdfFileName: "report.pdf"
    }
})",
                  QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(c.create()));
        QVERIFY2(window, qPrintable(c.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QObject *strip = window->property("strip").value<QObject *>();
        // findChild also returns hidden items, so the thumbnail exists here and only its
        // visibility is tested.
        QVERIFY(!strip->findChild<QQuickItem *>(QStringLiteral("imageThumbnail"))->isVisible());
        QVERIFY(strip->findChild<QQuickItem *>(QStringLiteral("pdfChip"))->isVisible());
    }
};

PLOQ_TEST_MAIN_WITH_FORMATTING(TestAttachments)
#include "tst_attachments.moc"
