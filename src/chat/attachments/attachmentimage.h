/*
 * Declares a Quick item that takes its picture from one of several sources and paints a reduced
 * copy. The source properties are inputs, while valid and imageSize are results read from the
 * thumbnail that reload() last made.
 */
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A thumbnail from the shared cache, scaled to fit (or to fill) with rounded
// corners: of a stored turn's attachment (`rowId`, `kind`, `base64`) or of a
// file on disk (`fileUrl`). `valid` is false when no image can be made.
class AttachmentImage : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rowId READ rowId WRITE setRowId NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString base64 READ base64 WRITE setBase64 NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QUrl fileUrl READ fileUrl WRITE setFileUrl NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY fillChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged FINAL)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY validChanged FINAL)

public:
    explicit AttachmentImage(QQuickItem *parent = nullptr);

    QString rowId() const { return m_rowId; }
    void setRowId(const QString &id);
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QString base64() const { return m_base64; }
    void setBase64(const QString &base64);
    QUrl fileUrl() const { return m_fileUrl; }
    void setFileUrl(const QUrl &url);
    // Returns the image as it was set, not the reduced copy that is painted.
    QImage image() const { return m_direct; }
    void setImage(const QImage &image);
    bool fill() const { return m_fill; }
    void setFill(bool fill);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool isValid() const { return !m_thumb.isNull(); }
    // The thumbnail's size, which can be smaller than the source's; empty while there is no image.
    QSize imageSize() const { return m_thumb.size(); }

    // Draws nothing while there is no thumbnail, so the item stays transparent.
    void paint(QPainter *painter) override;

signals:
    // Shared by all source properties, so a change to one makes bindings on the others read again
    // too.
    void sourceChanged();
    void fillChanged();
    void radiusChanged();
    // Also sent when only the thumbnail's size changes, because imageSize relies on it.
    void validChanged();

private:
    // Must run after every source change; fill and radius do not need it.
    void reload();

    QString m_rowId;
    QString m_kind = QStringLiteral("image");
    QString m_base64;
    QUrl m_fileUrl;
    // While this is not null it takes precedence over the file and the stored turn; setting a null
    // image lets them show again.
    QImage m_direct;
    // Written only by reload(), and the single basis for validity, size and painting.
    QImage m_thumb;
    bool m_fill = false;
    qreal m_radius = 8;
    bool m_pending = false;
};
