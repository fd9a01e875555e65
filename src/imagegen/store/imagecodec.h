#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures in and out of the store. Decoding and encoding are slow for large
// images; callers run them off the GUI thread.
namespace imagecodec {

// The stored format: TIFF with LZW compression.
inline constexpr const char *StoreFormat = "tiff";

// True when the TIFF writer (the image-formats plugin) is there.
bool canWriteStoreFormat();
// Stops the program when it is not: the store would get no pictures.
void requireStoreFormat();

struct Decoded
{
    QImage image; // null when the bytes are no image
    QByteArray stored; // the TIFF bytes; empty when encoding failed
    QString error; // why `stored` is empty
};

// Decodes downloaded bytes and encodes the picture for the store.
Decoded decodeForStore(const QByteArray &bytes);

// The picture in `bytes`, any format Qt reads (null when none).
QImage decode(const QByteArray &bytes);
// The pixel size from the header alone; invalid when unreadable.
QSize pixelSize(const QByteArray &bytes);

// The TIFF bytes of an image (LZW); empty on failure.
QByteArray encodeForStore(const QImage &image, QString *error = nullptr);
// PNG bytes; empty on failure.
QByteArray encodePng(const QImage &image);

}
