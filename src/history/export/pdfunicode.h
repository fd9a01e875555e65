#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

// Qt's PDF writer maps glyphs back to characters only up to U+FFFF, so
// characters above it (most emoji) are drawn but cannot be copied or searched.
// This fills in the missing entries of a font's ToUnicode map, as an
// incremental update appended to the file (no object moves).
namespace PdfUnicode {

// The glyphs of one face in the order they were first drawn: the writer
// numbers a face's subset in that order, starting at 1.
struct FaceUse
{
    QList<quint32> glyphOrder;
    // Characters above U+FFFF by the glyph that draws them.
    QHash<quint32, char32_t> wideCharacters;
    // Characters up to U+FFFF by glyph: checked against the writer's own
    // map, so that a numbering that does not match leaves the file alone.
    QHash<quint32, char32_t> narrowCharacters;
};

// `baseFontPrefix` picks the face's fonts by their /BaseFont name. Returns
// false (and leaves `pdf` as it was) when nothing was added.
bool addWideCharacters(QByteArray &pdf, const QByteArray &baseFontPrefix, const FaceUse &use);

} // namespace PdfUnicode
