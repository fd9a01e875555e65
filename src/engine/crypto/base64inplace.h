#pragma once

#include <QByteArray>

namespace ploq {
// Replaces `bytes` with its standard base64 (with padding, no line breaks),
// in the same buffer: the buffer grows by a third instead of a second buffer
// as large as the body being allocated.
void toBase64InPlace(QByteArray &bytes);
}
