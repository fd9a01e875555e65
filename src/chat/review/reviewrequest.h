#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The store review request. Linux has no such system prompt: the request is
// logged and nothing is shown (the platform "decides not to show").
class ReviewRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int requestCount READ requestCount NOTIFY requested FINAL)

public:
    static constexpr int DelayMs = 500;

    using QObject::QObject;

    int requestCount() const { return m_count; }
    // Asks for a review half a second from now.
    Q_INVOKABLE void requestReviewSoon();

signals:
    void requested();

private:
    int m_count = 0;
};
