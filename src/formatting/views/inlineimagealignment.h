#pragma once

// Qt's rich text reads no vertical alignment for images from HTML, so every
// inline image stands on the baseline. A formula that reaches below its
// baseline is marked in its URL ("?bottom") and padded below; this helper
// gives such images bottom alignment in the text view's document, which
// puts the padded bottom on the line's bottom and the formula's own baseline
// on the text's.
//
//     TextEdit { id: edit; InlineImageAlignment { document: edit.textDocument } }

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QtQml/qqmlregistration.h>

class QTextDocument;

namespace ploq::formatting {

class InlineImageAlignment : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged FINAL)
public:
    static constexpr const char *kBottomMarker = "?bottom";
    // An invisible image that only deepens its line (middle alignment counts
    // half of an image below the baseline, and nothing draws).
    static constexpr const char *kMiddleMarker = "?middle";

    explicit InlineImageAlignment(QObject *parent = nullptr);

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);

    // Gives every marked image of `doc` its alignment; returns how many changed.
    static int apply(QTextDocument *doc);

signals:
    void documentChanged();

private:
    void update();

    QPointer<QQuickTextDocument> m_document;
    QMetaObject::Connection m_connection;
    bool m_applying = false;
};

} // namespace ploq::formatting
