#pragma once

// Resources the answer views' QML needs by name.

#include <QFont>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace ploq::formatting {

class FormattingAssets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl copyIcon READ copyIcon CONSTANT FINAL)
    Q_PROPERTY(QString textFamily READ textFamily CONSTANT FINAL)
    Q_PROPERTY(QString codeFamily READ codeFamily CONSTANT FINAL)
    Q_PROPERTY(QString linkColor READ linkColor CONSTANT FINAL)
public:
    explicit FormattingAssets(QObject *parent = nullptr);

    QUrl copyIcon() const;
    QString textFamily() const;
    QString codeFamily() const;
    QString linkColor() const;

    // A "ProductSans-*" face (Light, Regular, Medium, Bold) as bundled Manrope.
    Q_INVOKABLE QFont productSans(const QString &name, qreal pixelSize) const;
};

} // namespace ploq::formatting
