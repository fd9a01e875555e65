#pragma once

#include <QObject>

// App-wide notifications; one instance, built in main() and handed to whoever listens.
class AppEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Declared for the engine to observe; nothing in this system emits it yet.
    void chatsDidMergeFromCloud();
};
