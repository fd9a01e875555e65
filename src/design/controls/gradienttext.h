#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// One line of text filled with a horizontal gradient (the brand words). Drawn
// with QPainter, so it shows with every scene-graph backend.
class GradientText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged FINAL)
    // Stop positions from 0 to 1, one per colour; evenly spread when empty.
    Q_PROPERTY(QList<qreal> stops READ stops WRITE setStops NOTIFY stopsChanged FINAL)

public:
    explicit GradientText(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    QList<qreal> stops() const { return m_stops; }
    void setStops(const QList<qreal> &stops);

    void paint(QPainter *painter) override;

signals:
    void textChanged();
    void fontChanged();
    void colorsChanged();
    void stopsChanged();

private:
    void updateImplicitSize();

    QString m_text;
    QFont m_font;
    QList<QColor> m_colors;
    QList<qreal> m_stops;
};
