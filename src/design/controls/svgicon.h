#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// An SVG icon drawn as a template in one colour: "currentColor" in the file
// (the icon sets' stroke and fill) becomes `color`. `name` looks the icon up
// under :/ploq/icons/<name>.svg; `source` names any other SVG.
class SvgIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Icon)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged FINAL)

public:
    explicit SvgIcon(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool isValid() const { return !m_svg.isEmpty(); }

    void paint(QPainter *painter) override;

signals:
    void nameChanged();
    void sourceChanged();
    void colorChanged();
    void validChanged();

private:
    void reload();

    QString m_name;
    QUrl m_source;
    QColor m_color = Qt::black;
    QByteArray m_svg;
};
