#pragma once

// The chat pane in a real window (offscreen): HomeScreenView over a chat
// engine wired to the stand-in and a real store, with the window's send path
// played by the harness (trim, skip empty or busy, send).
#include "chatharness.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

class NavigationState;

class ChatWindow : public QObject
{
    Q_OBJECT
public:
    explicit ChatWindow(HomeScreenViewModel *vm, QObject *parent = nullptr);
    ~ChatWindow() override;

    bool isReady() const { return m_window != nullptr; }
    QQuickWindow *window() const { return m_window; }
    QQuickItem *home() const { return m_home; }
    NavigationState *navigation() const { return m_navigation.get(); }
    // A named item below the window's content (objectName), or null.
    QQuickItem *find(const QString &objectName) const;
    // All named items of that name, in tree order.
    QList<QQuickItem *> findAll(const QString &objectName) const;

    int sendCount() const { return m_sends; }

    // Clicks the centre of an item.
    void click(QQuickItem *item);
    // Types text into the focused item.
    void type(const QString &text);
    // Saves the window's image to `path` (PNG).
    bool grab(const QString &path);

signals:
    void sent();

private slots:
    void send();

private:
    HomeScreenViewModel *m_vm;
    std::unique_ptr<NavigationState> m_navigation;
    QQmlApplicationEngine m_engine;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_home;
    int m_sends = 0;
};
