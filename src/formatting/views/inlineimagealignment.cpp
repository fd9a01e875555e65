/*
 * Keeps the alignment of images in a text document in step with the marker that ends each image's
 * name. setDocument() follows the document's contentsChanged signal, which leads through update()
 * to apply(). Since apply() edits formats in that same document, it sets the signal off again, and
 * m_applying ends the loop there.
 */
#include "inlineimagealignment.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace ploq::formatting {

InlineImageAlignment::InlineImageAlignment(QObject *parent)
    : QObject(parent)
{
}

void InlineImageAlignment::setDocument(QQuickTextDocument *document)
{
    if (document == m_document)
        return;
    // The old document's connection goes first; otherwise its edits would go on triggering
    // update() for the new one.
    disconnect(m_connection);
    m_document = document;
    if (m_document && m_document->textDocument())
        m_connection
            = connect(m_document->textDocument(), &QTextDocument::contentsChanged, this, &InlineImageAlignment::update);
    emit documentChanged();
    update();
}

void InlineImageAlignment::update()
{
    if (m_applying || !m_document || !m_document->textDocument())
        return;
    m_applying = true;
    apply(m_document->textDocument());
    m_applying = false;
}

int InlineImageAlignment::apply(QTextDocument *doc)
{
    const QString bottom = QLatin1String(kBottomMarker), middle = QLatin1String(kMiddleMarker);
    int changed = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            // A name that ends in neither marker keeps the alignment it has, so the comparison
            // below skips it.
            const auto wanted = name.endsWith(bottom) ? QTextCharFormat::AlignBottom
                : name.endsWith(middle)               ? QTextCharFormat::AlignMiddle
                                                      : format.verticalAlignment();
            if (format.verticalAlignment() == wanted)
                continue;
            // Only the alignment is set here and then merged, so the image's name and size stay as
            // they are.
            QTextCharFormat aligned;
            aligned.setVerticalAlignment(wanted);
            QTextCursor cursor(doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(aligned);
            ++changed;
        }
    }
    return changed;
}

} // namespace ploq::formatting
