#include "quitcontroller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

#include <algorithm>

Q_LOGGING_CATEGORY(lcQuit, PLOQ_APP_ID ".Quit")

QuitController::QuitController(RatingCheck ratingCheck, QObject *parent)
    : QObject(parent)
    , m_ratingCheck(std::move(ratingCheck))
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

QuitController::~QuitController()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void QuitController::quit()
{
    const bool wasShown = m_isRatingShown;
    markRatingShown();

    emit closingWindows();
    // A copy: closing a window may change the list.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (window->isVisible())
            window->close();
    }

    if (!wasShown)
        runRatingCheck();
    // Closing the last window asks Qt to quit, but Qt drops that request when
    // it arrives inside the prompt's own loop; with no window left, ask again.
    const QWindowList left = QGuiApplication::topLevelWindows();
    const bool anyVisible = std::any_of(left.begin(), left.end(), [](QWindow *w) { return w->isVisible(); });
    if (!anyVisible && QGuiApplication::quitOnLastWindowClosed())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool QuitController::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    if (m_inRatingCheck) {
        // The last window closed while the prompt's own loop runs: quit when
        // the prompt is answered, not under it.
        m_quitDeferred = true;
        event->ignore();
        return true;
    }
    if (!m_isRatingShown) {
        markRatingShown();
        runRatingCheck();
    }
    return false;
}

void QuitController::runRatingCheck()
{
    emit ratingCheckStarted();
    if (!m_ratingCheck) {
        qCDebug(lcQuit) << "no rating check installed";
        return;
    }
    m_inRatingCheck = true;
    m_ratingCheck();
    m_inRatingCheck = false;
    if (m_quitDeferred) {
        m_quitDeferred = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void QuitController::markRatingShown()
{
    if (m_isRatingShown)
        return;
    m_isRatingShown = true;
    emit isRatingShownChanged();
}
