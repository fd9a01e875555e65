#include "chatwindowcase.h"

#include "design/l10n/localizer.h"

#include <QTest>

QQuickItem *ChatWindowCase::visible(const QString &name) const
{
    for (QQuickItem *item : w->findAll(name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

void ChatWindowCase::setLanguage(const QString &code)
{
    Localizer::instance()->setLanguage(code);
}

void ChatWindowCase::initTestCase()
{
    m_standIn = std::make_unique<StandIn>();
    QVERIFY2(m_standIn->isRunning(), qPrintable(m_standIn->errorString()));
}

void ChatWindowCase::init()
{
    QVERIFY(m_standIn->reset());
    h = std::make_unique<ChatHarness>(*m_standIn);
    QVERIFY(h->start());
    w = std::make_unique<ChatWindow>(&h->vm());
    QVERIFY(w->isReady());
    setLanguage(QStringLiteral("en"));
}

void ChatWindowCase::cleanup()
{
    // The window goes before the harness, because it uses the view model that the harness owns.
    w.reset();
    if (h)
        h->waitIdle(5000);
    h.reset();
    if (Localizer::instance())
        Localizer::instance()->setLanguage(QStringLiteral("en"));
}
