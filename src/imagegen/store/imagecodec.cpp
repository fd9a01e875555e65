/*
 * Turns encoded picture bytes into a QImage and back through in-memory buffers. decodeForStore
 * chains the two directions: it decodes downloaded bytes, then encodes the result as TIFF.
 * Failures come back as a null image or empty bytes, and a missing TIFF writer would look like one
 * more failed write, so requireStoreFormat belongs at startup.
 */
#include "imagecodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace imagecodec {

namespace {
// QImageWriter's compression code for LZW in the TIFF plugin.
constexpr int TiffLzw = 1;
}

bool canWriteStoreFormat()
{
    return QImageWriter::supportedImageFormats().contains(StoreFormat);
}

void requireStoreFormat()
{
    if (!canWriteStoreFormat())
        qFatal("The TIFF image writer is missing: install the Qt image-formats plugins "
               "(qt6-image-formats-plugins). Generated images could not be stored.");
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Turns the pixels upright by the orientation metadata, so the encoders receive an already
    // rotated picture.
    reader.setAutoTransform(true);
    return reader.read();
}

QSize pixelSize(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Orientation is not applied here: a 4000x3000 photo marked as turned by 90 degrees gives
    // 4000x3000, while decode gives 3000x4000.
    return reader.size();
}

QByteArray encodeForStore(const QImage &image, QString *error)
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("There is no image to store.");
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, StoreFormat);
    writer.setCompression(TiffLzw);
    if (!writer.write(image)) {
        if (error)
            *error = QStringLiteral("The image could not be encoded for storage: ") + writer.errorString();
        return {};
    }
    return bytes;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

Decoded decodeForStore(const QByteArray &bytes)
{
    Decoded result;
    result.image = decode(bytes);
    // Undecodable bytes leave `error` empty too, so test the image before the error.
    if (result.image.isNull())
        return result;
    result.stored = encodeForStore(result.image, &result.error);
    return result;
}

}
