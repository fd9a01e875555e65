#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Opens a stored attachment in the user's default application: the full data
// is written to the app's private temporary folder under a fresh name that
// keeps only the base name and extension of the stored name, so no stored
// name can point outside that folder and no two opens share a file.
class AttachmentOpener : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Writes the attachment and returns its path; "" when the text does not
    // decode or the write fails (the failure prints `failurePrefix` and why).
    static QString writeAttachment(const QString &base64, const QString &storedName, const QString &fallbackName,
                                   const QString &failurePrefix);
    // The file name kept from a stored name: its last path part, without
    // anything that could name a folder; `fallback` when nothing is left.
    static QString safeFileName(const QString &storedName, const QString &fallback);

    // An image attachment ("image.png" when unnamed).
    Q_INVOKABLE static bool openImage(const QString &base64, const QString &fileName);
    // A PDF attachment; nothing happens without a file name.
    Q_INVOKABLE static bool openPdf(const QString &base64, const QString &fileName);
};
