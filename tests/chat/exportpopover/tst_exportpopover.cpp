// The export popover's format choice.
#include "chat/exportpopover/downloadformatchoice.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTest>

class TestExportPopover : public QObject
{
    Q_OBJECT

private slots:
    // PDF first; each card sets its own format; the button names it with the
    // export's four-letter extension for DOC; confirm hands on one format
    // and then asks to close.
    void exportChoiceDefaultsToPdfAndNamesItsExtension()
    {
        DownloadFormatChoice choice;
        QCOMPARE(choice.selectedFormat(), DownloadFormatChoice::FileFormat::Pdf);
        QCOMPARE(choice.extension(), QStringLiteral("PDF"));
        QSignalSpy downloads(&choice, &DownloadFormatChoice::download);
        QStringList order;
        connect(&choice, &DownloadFormatChoice::download, this, [&] { order << "download"; });
        connect(&choice, &DownloadFormatChoice::closeRequested, this, [&] { order << "close"; });

        const struct
        {
            DownloadFormatChoice::FileFormat format;
            const char *extension;
            const char *key;
        } rows[] = {{DownloadFormatChoice::FileFormat::Doc, "DOCX", "doc"},
                    {DownloadFormatChoice::FileFormat::Txt, "TXT", "txt"},
                    {DownloadFormatChoice::FileFormat::Pdf, "PDF", "pdf"}};
        for (const auto &row : rows) {
            choice.setSelectedFormat(row.format);
            QCOMPARE(choice.extension(), QLatin1String(row.extension));
            downloads.clear();
            order.clear();
            choice.confirm();
            QCOMPARE(downloads.size(), 1);
            QCOMPARE(downloads.first().first().toString(), QLatin1String(row.key));
            QCOMPARE(order, (QStringList {"download", "close"}));
        }
        // Choosing the chosen card again changes nothing.
        QSignalSpy changed(&choice, &DownloadFormatChoice::selectedFormatChanged);
        choice.setSelectedFormat(DownloadFormatChoice::FileFormat::Pdf);
        QCOMPARE(changed.size(), 0);
        choice.setSelectedFormat(DownloadFormatChoice::FileFormat::Txt);
        choice.reset();
        QCOMPARE(choice.extension(), QStringLiteral("PDF"));
    }
};

PLOQ_TEST_MAIN(TestExportPopover)
#include "tst_exportpopover.moc"
