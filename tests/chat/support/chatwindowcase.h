#pragma once

// Base of the chat window test classes: one stand-in per executable, a fresh
// engine, store and window for every test function, in English.
#include "chatwindow.h"

#include <QObject>
#include <memory>

class ChatWindowCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<StandIn> m_standIn;
    std::unique_ptr<ChatHarness> h;
    std::unique_ptr<ChatWindow> w;

    // The first visible item of that name, or null.
    QQuickItem *visible(const QString &name) const;
    static void setLanguage(const QString &code);

private slots:
    void initTestCase();
    void init();
    void cleanup();
};
