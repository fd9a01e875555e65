// The real open and save dialogs: where they start, whatever the process's
// working folder is, and that they come back to the folder last used.
#include "shell/services/dialogfilepanels.h"
#include "testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

struct Seen
{
    QString folder;
    QString name;
};

// Answers the next modal file dialog once it shows: records where it starts,
// then chooses `pick` (a full path) or, when empty, cancels.
class DialogAnswer : public QObject
{
public:
    explicit DialogAnswer(QString pick)
        : m_pick(std::move(pick))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (!m_seen) {
                m_seen = true;
                seen.folder = dialog->directory().absolutePath();
                const QStringList chosen = dialog->selectedFiles();
                seen.name = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).fileName();
            }
            // The dialog reads its folder in the background and can refuse an
            // accept until it knows the file: ask again until it closes.
            if (m_pick.isEmpty()) {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            dialog->selectFile(m_pick);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        m_timer.start();
    }
    Seen seen;

private:
    QString m_pick;
    QTimer m_timer;
    bool m_seen = false;
};

} // namespace

class TestFilePanels : public QObject
{
    Q_OBJECT

private slots:
    void startInHomeThenTheLastFolder()
    {
        QTemporaryDir elsewhere; // the working folder: never where a panel starts
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QTemporaryDir picked;
        const QString attachment = picked.filePath(QStringLiteral("photo.png"));
        {
            QFile f(attachment);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("png");
        }
        const QString home = QDir(QDir::homePath()).absolutePath();
        DialogFilePanels panels;

        // First open: the home folder; cancelling remembers nothing.
        {
            DialogAnswer answer({});
            QVERIFY(!panels.openFile(FilePanels::Kind::PngOrPdf).confirmed);
            QCOMPARE(answer.seen.folder, home);
        }
        // A file chosen elsewhere: the next panel, a save, starts there with its name.
        {
            DialogAnswer answer(attachment);
            const FilePanels::Choice choice = panels.openFile(FilePanels::Kind::PngOrPdf);
            QVERIFY(choice.confirmed);
            QCOMPARE(choice.url.toLocalFile(), attachment);
        }
        {
            DialogAnswer answer({});
            panels.saveFile({QStringLiteral("Save"), FilePanels::SaveType::Pdf, QStringLiteral("Trip notes")});
            QCOMPARE(answer.seen.folder, QDir(picked.path()).absolutePath());
            QCOMPARE(answer.seen.name, QStringLiteral("Trip notes.pdf"));
        }
        // The folder is gone: back to home.
        QVERIFY(picked.remove());
        {
            DialogAnswer answer({});
            panels.saveFile({QStringLiteral("Save"), FilePanels::SaveType::PlainText, QStringLiteral("a")});
            QCOMPARE(answer.seen.folder, home);
        }
    }
};

PLOQ_TEST_MAIN(TestFilePanels)
#include "tst_filepanels.moc"
