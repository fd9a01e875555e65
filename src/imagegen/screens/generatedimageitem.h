#pragma once

#include "imagegen/screens/generatedimagepresenter.h"
#include <QImage>

#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Draws a picture upright and centred: scaled to fit, or to fill and cropped,
// with rounded corners when asked. The picture is given, or read from `source`.
class GeneratedImageItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The record whose picture is drawn (the screen's preview).
    Q_PROPERTY(GeneratedImagePresenter *presenter READ presenter WRITE setPresenter NOTIFY presenterChanged FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool crop READ crop WRITE setCrop NOTIFY paintedRectChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    // The drawn picture's rectangle inside the item.
    Q_PROPERTY(QRectF paintedRect READ paintedRect NOTIFY paintedRectChanged FINAL)
public:
    explicit GeneratedImageItem(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    GeneratedImagePresenter *presenter() const { return m_presenter; }
    void setPresenter(GeneratedImagePresenter *presenter);
    void setImage(const QImage &image);
    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool crop() const { return m_crop; }
    void setCrop(bool crop);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QRectF paintedRect() const;
    void paint(QPainter *painter) override;

signals:
    void imageChanged();
    void presenterChanged();
    void paintedRectChanged();
    void sourceChanged();
    void radiusChanged();

private:
    void loadSource();

    QImage m_image;
    QPointer<GeneratedImagePresenter> m_presenter;
    QUrl m_source;
    bool m_crop = false;
    qreal m_radius = 0;
};
