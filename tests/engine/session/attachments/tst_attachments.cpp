#include "../support/consolecapture.h"
#include "common/settings.h"
#include "engine/session/attachments.h"
#include "engine/session/filepanels.h"
#include "testmain.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

// Answers the open panel with what the test queued.
class FakeFilePanels : public FilePanels
{
public:
    // Records the requested kind before answering, so a test can check which panel was asked for.
    // Answers are used first in, first out, and an empty queue gives a default Choice instead of
    // blocking.
    Choice openFile(Kind kind) override
    {
        kinds.append(kind);
        return answers.isEmpty() ? Choice {} : answers.takeFirst();
    }
    // The path is not checked here, which lets a test choose a file that does not exist.
    void choose(const QString &path) { answers.append(Choice {true, QUrl::fromLocalFile(path)}); }
    void cancel() { answers.append(Choice {false, QUrl()}); }

    // Public so that a test can also queue combinations the two helpers do not offer, such as a
    // confirmed choice with an empty URL.
    QList<Choice> answers;
    QList<Kind> kinds;
};

// Encodes a plain one-colour square in memory, so the tests need no sample image. Calls with the
// same side draw the same picture, so tests that use two PNGs tell them apart by URL and not by
// content.
QByteArray pngBytes(int side = 8)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Qt Test runs initTestCase first, then the other private slots; a slot with a matching _data slot
// runs once for each row of it. The temporary directory lives as long as this object, so files of
// one test are still there for the next unless removed.
class TestAttachments : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by initTestCase before any Rig is built and handed to every Rig.
    QString m_settingsPath;

    // Writes the file anew, replacing an earlier one of the same name, and treats a short write as
    // a failure. It ends the whole run with qFatal because QVERIFY cannot be used in a function
    // that returns a value. The file is closed on return, so the caller can read it at once.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write test file");
        return path;
    }
    // A decodable PNG padded with trailing bytes to exactly `size` bytes.
    QString writePng(const QString &name, qint64 size = -1)
    {
        // The picture ends at the PNG's own end marker, so zero bytes after it change the file
        // size but not the decoded image. A given size must be at least that of the encoded
        // picture: if that took 90 bytes, a size of 10485760 would append 10485670 zeros.
        QByteArray bytes = pngBytes();
        if (size >= 0)
            bytes.append(QByteArray(size - bytes.size(), '\0'));
        return writeFile(name, bytes);
    }
    // Writes a one-page PDF under exactly the given name, including the case of its extension,
    // which some tests depend on.
    QString writePdf(const QString &name)
    {
        const QString path = m_dir.filePath(name);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 100), QStringLiteral("Ploq test document"));
        // Ending the painter completes the PDF on disk. Without this the caller could read a
        // partly written file.
        painter.end();
        return path;
    }

    // The declaration order matters: Attachments works with the panels and the settings through
    // pointers, so both must be built before it and destroyed after it.
    struct Rig
    {
        FakeFilePanels panels;
        Settings settings;
        Attachments attachments;
        explicit Rig(const QString &settingsPath)
            : settings(settingsPath)
            , attachments(&panels, &settings)
        {
        }
    };

    // Gives the expected Base64 text from what is on disk, padding included, so it has to be
    // called before a test removes the file. Base64 is plain ASCII, which makes the Latin-1
    // conversion lossless.
    static QString fileBase64(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromLatin1(file.readAll().toBase64());
    }

private slots:
    // If this check fails, Qt Test does not run the test slots, so none of them works with an
    // unusable directory.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
    }

    // The limit is inclusive: 10 * 1024 * 1024 = 10485760 bytes still passes and 10485761 does
    // not.
    void sizeRule_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("empty") << qint64(0) << false;
        QTest::newRow("exactly 10 MiB") << qint64(10485760) << false;
        QTest::newRow("one byte more") << qint64(10485761) << true;
        QTest::newRow("12 MiB") << qint64(12 * 1048576) << true;
    }
    void sizeRule()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, tooLarge);
        QCOMPARE(Attachments::isTooLarge(bytes), tooLarge);
    }

    // The same boundary as in sizeRule, this time with files of exactly that size going through
    // the whole panel path.
    void filePanelSizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("attached");
        QTest::newRow("10485760 bytes") << qint64(10485760) << true;
        QTest::newRow("10485761 bytes") << qint64(10485761) << false;
    }
    void filePanelSizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, attached);
        Rig rig(m_settingsPath);
        const QString path = writePng(QStringLiteral("limit.png"), size);
        rig.panels.choose(path);
        int completions = 0;
        // The completion counts as part of the call: it has run once by the time the panel
        // returns, for the accepted file and for the oversized one alike.
        rig.attachments.openFinderPanel([&] { ++completions; });

        QCOMPARE(rig.panels.kinds, QList<FilePanels::Kind> {FilePanels::Kind::PngOrPdf});
        QCOMPARE(completions, 1);
        QCOMPARE(rig.attachments.fileErrorAlert(), !attached);
        if (attached) {
            QCOMPARE(rig.attachments.selectedFileURL(), QUrl::fromLocalFile(path));
            QCOMPARE(rig.attachments.selectedImageBase64(), fileBase64(path));
            // A PNG fills only the image text. The other text must be null, not just empty,
            // because null is what marks it as absent.
            QVERIFY(rig.attachments.selectedFileBase64().isNull());
        } else {
            QVERIFY(rig.attachments.selectedFileURL().isEmpty());
            QVERIFY(rig.attachments.selectedImageBase64().isNull());
        }
        // Removed only after fileBase64 has read it, so that files of 10 MiB do not pile up in the
        // shared directory.
        QFile::remove(path);
    }

    // Uses one Rig for both choices, so the second has something to replace. Only one of the two
    // Base64 texts may be set at a time: the file text for a PDF, the image text for a PNG.
    void pdfThenPngReplaces()
    {
        Rig rig(m_settingsPath);
        // Capital extension still counts as a PDF.
        const QString pdf = writePdf(QStringLiteral("Report.PDF"));
        const QString png = writePng(QStringLiteral("chart.png"));
        rig.panels.choose(pdf);
        rig.attachments.openFinderPanel();
        QCOMPARE(rig.attachments.selectedFileBase64(), fileBase64(pdf));
        QVERIFY(rig.attachments.selectedImageBase64().isNull());

        rig.panels.choose(png);
        rig.attachments.openFinderPanel();
        QCOMPARE(rig.attachments.selectedFileURL(), QUrl::fromLocalFile(png));
        QCOMPARE(rig.attachments.selectedImageBase64(), fileBase64(png));
        QVERIFY(rig.attachments.selectedFileBase64().isNull());
        QVERIFY(!rig.attachments.fileErrorAlert());
    }

    void lockedPdfRefused()
    {
        // The encrypted inputs are made with the external qpdf tool, so the test is skipped where
        // that is absent.
        if (QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty())
            QSKIP("qpdf is not installed");
        const QString plain = writePdf(QStringLiteral("plain.pdf"));
        const QString locked = m_dir.filePath(QStringLiteral("Locked.PDF"));
        // The arguments are the user password, the owner password and the key length. The double
        // dash ends the encryption options, and the input and output paths follow.
        const int rc = QProcess::execute(QStringLiteral("qpdf"),
                                         {QStringLiteral("--encrypt"), QStringLiteral("user-secret"),
                                          QStringLiteral("owner-secret"), QStringLiteral("256"), QStringLiteral("--"),
                                          plain, locked});
        // QProcess::execute gives a negative value when the program cannot start or crashes, so
        // zero also shows that the tool really ran.
        QCOMPARE(rc, 0);

        Rig rig(m_settingsPath);
        // A file already attached stays as it was.
        const QString png = writePng(QStringLiteral("kept.png"));
        // Attached first so that the refusal below has an earlier attachment to leave alone.
        rig.panels.choose(png);
        rig.attachments.openFinderPanel();
        rig.panels.choose(locked);
        int completions = 0;
        rig.attachments.openFinderPanel([&] { ++completions; });
        QVERIFY(rig.attachments.protectedPDFAlert());
        // A refused PDF still runs the completion, as an oversized file does.
        QCOMPARE(completions, 1);
        QCOMPARE(rig.attachments.selectedFileURL(), QUrl::fromLocalFile(png));
        QVERIFY(rig.attachments.selectedFileBase64().isNull());

        // A PDF with only an owner password opens, so it is attached.
        const QString ownerOnly = m_dir.filePath(QStringLiteral("owner-only.pdf"));
        // The empty user password means the file is encrypted yet opens without asking. Encryption
        // alone is therefore no ground for refusal; needing a password is.
        QCOMPARE(QProcess::execute(QStringLiteral("qpdf"),
                                   {QStringLiteral("--encrypt"), QString(), QStringLiteral("owner-secret"),
                                    QStringLiteral("256"), QStringLiteral("--"), plain, ownerOnly}),
                 0);
        // Lowered by hand, so the check below shows that this choice did not raise the alert
        // again.
        rig.attachments.setProtectedPDFAlert(false);
        rig.panels.choose(ownerOnly);
        rig.attachments.openFinderPanel();
        QVERIFY(!rig.attachments.protectedPDFAlert());
        QCOMPARE(rig.attachments.selectedFileBase64(), fileBase64(ownerOnly));
    }

    // The contents cannot be parsed as a PDF, but that is not the same as being locked: no alert
    // appears and the bytes are attached unchanged under the PDF name.
    void brokenPdfAttachedAsFile()
    {
        Rig rig(m_settingsPath);
        const QString broken = writeFile(QStringLiteral("broken.pdf"), "not a pdf at all");
        rig.panels.choose(broken);
        rig.attachments.openFinderPanel();
        QVERIFY(!rig.attachments.protectedPDFAlert());
        QCOMPARE(rig.attachments.selectedFileBase64(), fileBase64(broken));
    }

    void cancelledPanel()
    {
        Rig rig(m_settingsPath);
        // Counts change signals, so the test also notices a cancel that sets the URL to the same
        // empty value and announces it.
        QSignalSpy urlSpy(&rig.attachments, &Attachments::selectedFileURLChanged);
        rig.panels.cancel();
        int completions = 0;
        rig.attachments.openFinderPanel([&] { ++completions; });
        // Cancelling still runs the completion, unlike the confirmed choice without a file below,
        // which leaves the count at one.
        QCOMPARE(completions, 1);
        QCOMPARE(urlSpy.size(), 0);
        QVERIFY(!rig.attachments.fileErrorAlert());

        // Confirmed without a file: nothing, not even the completion.
        rig.panels.answers.append(FilePanels::Choice {true, QUrl()});
        rig.attachments.openFinderPanel([&] { ++completions; });
        QCOMPARE(completions, 1);

        // The plant panel cancelled changes nothing either.
        rig.panels.cancel();
        rig.attachments.openFinderPanelForPlants();
        // The plant panel asks for PNG only, while the ordinary panel also offers PDF. The last
        // entry is used because the two earlier calls recorded their kinds too.
        QCOMPARE(rig.panels.kinds.last(), FilePanels::Kind::Png);
        QVERIFY(!rig.attachments.didSelectImage());
    }

    // The chosen path is never written. This failure raises the alert and prints one line naming
    // the file, but skips the completion, which a cancel or a size refusal does run.
    void missingFile()
    {
        ConsoleCapture console;
        Rig rig(m_settingsPath);
        rig.panels.choose(m_dir.filePath(QStringLiteral("gone.png")));
        int completions = 0;
        rig.attachments.openFinderPanel([&] { ++completions; });
        QVERIFY(rig.attachments.fileErrorAlert());
        QCOMPARE(completions, 0);
        QCOMPARE(console.lines().size(), 1);
        QVERIFY(console.lines().first().startsWith(QStringLiteral("Error The file “gone.png”")));
    }

    // A file whose attributes read fine but whose contents cannot be read
    // leaves no address behind: the next question must not go out as a file
    // question without a file.
    void unreadableFileLeavesNothing()
    {
        // On Linux this opens for reading, but reading it from offset zero fails because no memory
        // is mapped there.
        const QString unreadable = QStringLiteral("/proc/self/mem");
        QFile probe(unreadable);
        // The comma operator makes the read happen before its error is looked at. If the open
        // fails or the read works, the case cannot be produced on this system, so the test is
        // skipped.
        if (!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() == QFileDevice::NoError))
            QSKIP("no unreadable regular file available here");
        probe.close();

        ConsoleCapture console;
        Rig rig(m_settingsPath);
        rig.panels.choose(unreadable);
        int completions = 0;
        rig.attachments.openFinderPanel([&] { ++completions; });
        QVERIFY(rig.attachments.fileErrorAlert());
        QVERIFY(rig.attachments.selectedFileURL().isEmpty());
        QVERIFY(rig.attachments.selectedImageBase64().isNull());
        QCOMPARE(completions, 0);

        // Lowered so that the plant panel has to raise the alert itself.
        rig.attachments.setFileErrorAlert(false);
        rig.panels.choose(unreadable);
        rig.attachments.openFinderPanelForPlants();
        QVERIFY(rig.attachments.fileErrorAlert());
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        QVERIFY(!rig.attachments.didSelectImage());
        // One line for each of the two failed panels, which is why index 1 below belongs to the
        // plant panel.
        QCOMPARE(console.lines().size(), 2);
        QVERIFY(console.lines().at(1).startsWith(QStringLiteral("Error ")));
    }

    // Goes through the exclusion in both directions with one Rig: a PDF, then a plant photo that
    // displaces it, then the PDF again, which displaces the photo.
    void plantPanelAndFileExcludeEachOther()
    {
        Rig rig(m_settingsPath);
        QSignalSpy plantSpy(&rig.attachments, &Attachments::plantPhotoAttached);
        const QString pdf = writePdf(QStringLiteral("doc.pdf"));
        const QString photo = writePng(QStringLiteral("fern.png"));

        rig.panels.choose(pdf);
        rig.attachments.openFinderPanel();
        rig.panels.choose(photo);
        rig.attachments.openFinderPanelForPlants();

        QCOMPARE(rig.attachments.selectedPlantFileURL(), QUrl::fromLocalFile(photo));
        QCOMPARE(rig.attachments.selectedPlantImageBase64(), fileBase64(photo));
        QVERIFY(!rig.attachments.droppedImage().isNull());
        QVERIFY(rig.attachments.didSelectImage());
        QCOMPARE(plantSpy.size(), 1);
        // The signal's first argument is compared with a key constant, so listeners are handed
        // that key.
        QCOMPARE(plantSpy.first().first().toString(), Attachments::PlantQuestionKey);
        // The file went.
        QVERIFY(rig.attachments.selectedFileURL().isEmpty());
        QVERIFY(rig.attachments.selectedFileBase64().isNull());

        // The preview is a private copy with its own name.
        const QString preview = rig.attachments.droppedImageURL().toLocalFile();
        QVERIFY(QFile::exists(preview));
        QVERIFY(preview != photo);
        // These are the permissions of the folder around the preview, compared exactly: any right
        // for group or others fails. Qt reports the current user's rights in addition to the
        // owner's, so both sets appear.
        QVERIFY(QFileInfo(QFileInfo(preview).path()).permissions()
                == (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                    | QFileDevice::WriteUser | QFileDevice::ExeUser));

        // Attaching a file removes the plant photo and its preview.
        rig.panels.choose(pdf);
        rig.attachments.openFinderPanel();
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        QVERIFY(rig.attachments.selectedPlantImageBase64().isNull());
        QVERIFY(rig.attachments.droppedImage().isNull());
        // Uses the path saved earlier, because the preview has to be deleted from disk and not
        // merely forgotten.
        QVERIFY(!QFile::exists(preview));
    }

    // The plant panel has the same inclusive limit of 10485760 bytes as the ordinary one.
    void plantPanelLimits()
    {
        Rig rig(m_settingsPath);
        QSignalSpy plantSpy(&rig.attachments, &Attachments::plantPhotoAttached);
        const QString exact = writePng(QStringLiteral("exact.png"), 10485760);
        rig.panels.choose(exact);
        rig.attachments.openFinderPanelForPlants();
        QCOMPARE(rig.attachments.selectedPlantFileURL(), QUrl::fromLocalFile(exact));
        QCOMPARE(plantSpy.size(), 1);
        QFile::remove(exact);

        const QString large = writePng(QStringLiteral("large.png"), 10485761);
        rig.panels.choose(large);
        rig.attachments.openFinderPanelForPlants();
        QVERIFY(rig.attachments.fileErrorAlert());
        // A refused photo leaves the earlier one attached. Its source file is already deleted by
        // now, so the attachment does not depend on that file staying in place.
        QCOMPARE(rig.attachments.selectedPlantFileURL(), QUrl::fromLocalFile(exact));
        QFile::remove(large);
    }

    // A chosen "photo" that does not decode is not attached at all.
    void undecodablePlantPhoto()
    {
        Rig rig(m_settingsPath);
        QSignalSpy plantSpy(&rig.attachments, &Attachments::plantPhotoAttached);
        const QString fake = writeFile(QStringLiteral("fake.png"), "definitely not an image");
        rig.panels.choose(fake);
        rig.attachments.openFinderPanelForPlants();
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        QVERIFY(rig.attachments.selectedPlantImageBase64().isNull());
        QVERIFY(!rig.attachments.didSelectImage());
        // The right extension and a small size are not enough for a plant photo. It must decode,
        // whereas a broken PDF is accepted as an ordinary file.
        QVERIFY(rig.attachments.fileErrorAlert());
        QCOMPARE(plantSpy.size(), 0);
    }

    void dropPng()
    {
        Rig rig(m_settingsPath);
        QSignalSpy plantSpy(&rig.attachments, &Attachments::plantPhotoAttached);
        const QString pdf = writePdf(QStringLiteral("dropdoc.pdf"));
        rig.panels.choose(pdf);
        rig.attachments.openFinderPanel();

        const QString first = writePng(QStringLiteral("first.png"));
        const QString second = writePng(QStringLiteral("second.png"));
        // The return value says at once whether the list holds something to work on; a web address
        // alone does not count.
        QVERIFY(!rig.attachments.handleOnDrop({QUrl(QStringLiteral("https://example.org/a.png"))}));
        QVERIFY(rig.attachments.handleOnDrop({QUrl(QStringLiteral("https://example.org/a.png")),
                                              QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}));
        // The drop is finished through the event loop, so this keeps running the loop until the
        // photo is attached. In the mixed list the web address is skipped, the first local file is
        // taken and the second is ignored.
        QTRY_VERIFY(rig.attachments.didSelectImage());
        QCOMPARE(rig.attachments.selectedPlantFileURL(), QUrl::fromLocalFile(first));
        QCOMPARE(rig.attachments.selectedPlantImageBase64(), fileBase64(first));
        QVERIFY(!rig.attachments.droppedImage().isNull());
        QCOMPARE(plantSpy.size(), 1);
        QVERIFY(rig.attachments.selectedFileURL().isEmpty());
    }

    void dropTooLarge()
    {
        ConsoleCapture console;
        Rig rig(m_settingsPath);
        const QString large = writePng(QStringLiteral("big.png"), 12 * 1048576);
        // True means only that the drop was taken on for checking; the size is judged afterwards.
        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(large)}));
        rig.attachments.waitForDrops();
        // Lets results of the finished drop reach this thread. Without it the checks below could
        // pass merely because nothing had been delivered yet.
        QCoreApplication::processEvents();
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        // An oversized drop only prints a line, unlike an oversized panel choice, which raises the
        // alert. The printed size is 12582912 / 1048576 = 12.00.
        QVERIFY(!rig.attachments.fileErrorAlert());
        QCOMPARE(console.lines(), QStringList {QStringLiteral("Dropped file exceeds 10 MB limit (12.00 MB).")});
        QFile::remove(large);
    }

    void dropMissingAndUndecodable()
    {
        ConsoleCapture console;
        Rig rig(m_settingsPath);
        const QString fake = writeFile(QStringLiteral("noise.png"), "noise");
        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(fake)}));
        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("none.png")))}));
        rig.attachments.waitForDrops();
        QCoreApplication::processEvents();
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        QVERIFY(!rig.attachments.didSelectImage());
        // Both drops are taken on and neither attaches anything, but only the missing file prints
        // a line. The one that does not decode is passed over silently.
        QCOMPARE(console.lines().size(), 1);
        QVERIFY(console.lines().first().startsWith(QStringLiteral("Error checking dropped file size: ")));
    }

    // A JPEG where a PNG is required shows the hint for 2.0 s after the last
    // refused drop; a PNG clears it at once.
    void invalidTypeHint()
    {
        Rig rig(m_settingsPath);
        // A JPEG in name only, since its contents are not an image.
        const QString jpeg = writeFile(QStringLiteral("photo.jpg"), "jpeg");
        const QString png = writePng(QStringLiteral("ok.png"));
        QElapsedTimer clock;

        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(jpeg)}));
        QTRY_VERIFY(rig.attachments.invalidPlantImageTypeError());
        // Created once the hint is visible, so it counts only later changes.
        QSignalSpy changes(&rig.attachments, &Attachments::invalidPlantImageTypeErrorChanged);
        // A second refused drop well inside the first hint's time.
        QTest::qWait(Attachments::InvalidTypeHintMs * 3 / 4);
        // A stalled machine may already have ended the first hint; then the
        // second drop shows a fresh one, and the checks below still hold.
        const bool stillShown = rig.attachments.invalidPlantImageTypeError();
        // With a hint of 2000 ms the wait above took 1500 ms. If this drop did not restart the
        // time, the hint would vanish about 500 ms from here.
        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(jpeg)}));
        clock.start();
        rig.attachments.waitForDrops();
        // The long timeout only keeps a broken run from hanging; the time that matters is the
        // lower bound below, 1900 ms for a hint of 2000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.attachments.invalidPlantImageTypeError(), 60000);
        // The hint lasts its full time counted from the last refused drop
        // (timers never fire early, so this holds on any machine).
        QVERIFY2(clock.elapsed() >= Attachments::InvalidTypeHintMs - 100, qPrintable(QString::number(clock.elapsed())));
        if (stillShown)
            QCOMPARE(changes.size(), 1); // one hint all along: only the final hiding
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());

        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(jpeg)}));
        // The hint must be visible again first, or the PNG would have nothing to clear.
        QTRY_VERIFY(rig.attachments.invalidPlantImageTypeError());
        QVERIFY(rig.attachments.handleOnDrop({QUrl::fromLocalFile(png)}));
        QTRY_VERIFY(rig.attachments.didSelectImage());
        // Checked without waiting, so a hint that merely runs out later does not pass.
        QVERIFY(!rig.attachments.invalidPlantImageTypeError());
    }

    void clearOperations()
    {
        Rig rig(m_settingsPath);
        const QString photo = writePng(QStringLiteral("clear.png"));
        rig.panels.choose(photo);
        rig.attachments.openFinderPanelForPlants();
        // Clearing the file leaves the plant photo and its preview.
        rig.attachments.clearFileAttachment();
        QVERIFY(!rig.attachments.droppedImage().isNull());
        // The wider of the two clearing calls: it also drops the plant photo, the preview image
        // and the preview's URL.
        rig.attachments.clearAttachments();
        QVERIFY(rig.attachments.selectedPlantFileURL().isEmpty());
        QVERIFY(rig.attachments.droppedImage().isNull());
        QVERIFY(rig.attachments.droppedImageURL().isEmpty());
    }
};

// The generated moc source is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
PLOQ_TEST_MAIN(TestAttachments)
#include "tst_attachments.moc"
