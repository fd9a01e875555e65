#pragma once

// A typeset formula as a bitmap, and its request and result types.

#include <QColor>
#include <QImage>
#include <QMetaType>
#include <QSizeF>
#include <QString>

namespace ploq::formatting {

// A typeset formula. The bitmap is a template: its ink is drawn in black (plus
// the red and yellow of MathJax's error display and any colour the TeX asks
// for); tinted() recolours the black ink to the colour of the text around it,
// so one typeset serves light and dark themes alike.
struct MathImage
{
    QImage image; // devicePixelRatio is the scale it was made for; null for an empty formula
    QSizeF size; // in points (device-independent pixels)
    qreal descent = 0; // points of the image below the text baseline (inline placement)
    bool hasError = false; // MathJax reported a TeX error (shown in its own red)

    // The image with its black ink replaced by `color`; other colours stay.
    // With a valid `errorColor`, red ink (errors, unknown commands) takes that
    // colour and an error's yellow box a faint wash of it, so errors read in
    // either appearance.
    QImage tinted(const QColor &color, const QColor &errorColor = QColor()) const;
    // The same formula in a quarter of the bytes when its ink is all black
    // (most are): the template's alpha alone, which tinted() reads alike.
    MathImage compacted() const;
};

// What to typeset.
struct MathRequest
{
    QString tex;
    bool display = false; // display (block) formula instead of inline
    qreal scale = 2.0; // device pixel ratio of the target screen
    qreal fontSize = 16.0; // point size of the surrounding text; 1 ex = fontSize / 2
};

// The answer to a request: at once from the cache, or later through a signal.
struct MathResult
{
    enum class Status {
        Ready, // image holds the formula
        Pending, // show the TeX source as placeholder text; the image follows
        Failed, // the typesetter is unavailable or gave no image: show the TeX source
    };
    Status status = Status::Pending;
    QString key; // cache key; the later signal carries the same key
    MathImage image;
};

} // namespace ploq::formatting

Q_DECLARE_METATYPE(ploq::formatting::MathImage)
Q_DECLARE_METATYPE(ploq::formatting::MathResult)
