#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The quit path of the application: the Quit command closes every window and
// then runs the one-time rating check; any other way of ending the process
// (last window closed, session logout, QCoreApplication::quit) runs the same
// check first when it has not run yet in this process. Whether a prompt is
// really shown is the check's own business (it remembers that across runs).
class QuitController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application object")
    Q_PROPERTY(bool isRatingShown READ isRatingShown NOTIFY isRatingShownChanged FINAL)

public:
    using RatingCheck = std::function<void()>;

    // Watches the application's quit requests from now on.
    explicit QuitController(RatingCheck ratingCheck, QObject *parent = nullptr);
    ~QuitController() override;

    // The Quit command (Ctrl+Q): close all windows, then the rating check;
    // the application then ends because no window is left.
    Q_INVOKABLE void quit();

    // A quit asked for by the system (a signal at logout or from a process
    // manager): nobody is there to answer a prompt, so the rating check is
    // left for a later run and the quit goes through.
    void skipRatingCheck() { markRatingShown(); }

    // The rating check has run (or is running) in this process.
    bool isRatingShown() const { return m_isRatingShown; }

signals:
    void isRatingShownChanged();
    // Before the windows close; tests and logs follow the order with these.
    void closingWindows();
    void ratingCheckStarted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runRatingCheck();
    void markRatingShown();

    RatingCheck m_ratingCheck;
    bool m_isRatingShown = false;
    bool m_inRatingCheck = false;
    bool m_quitDeferred = false;
};
