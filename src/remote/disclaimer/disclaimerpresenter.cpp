/*
 * Queues disclaimer requests and shows them one at a time. showDisclaimerIfNeeded() appends a
 * request from the event loop, presentNext() publishes the first in the list, and accept() removes
 * it, moves on to the next and runs the removed one's callback. The text getters read the first
 * request through current(), so a change at the front of the list has to be followed by
 * presentNext().
 */
#include "disclaimerpresenter.h"

#include "common/serviceslot.h"
#include "common/settings.h"

#include <QDesktopServices>

namespace ploq::remote {

namespace {
QPointer<DisclaimerPresenter> g_instance;

QString linkText(const QString &text, const QString &address, const QColor &color)
{
    // Both values go into one arg() call, so a "%1" inside the caller's text is not taken as a
    // placeholder.
    const QString shown = QStringLiteral("<font color=\"%1\">%2</font>").arg(color.name(), text.toHtmlEscaped());
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.scheme().isEmpty())
        return shown;
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), shown);
}
}

DisclaimerPresenter::DisclaimerPresenter(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
}

DisclaimerPresenter::~DisclaimerPresenter()
{
    if (g_instance == this)
        g_instance = nullptr;
}

DisclaimerPresenter *DisclaimerPresenter::instance()
{
    if (!g_instance)
        ploq::missingService("DisclaimerPresenter");
    return g_instance;
}

void DisclaimerPresenter::setInstance(DisclaimerPresenter *presenter)
{
    g_instance = presenter;
}

DisclaimerPresenter *DisclaimerPresenter::create(QQmlEngine *, QJSEngine *)
{
    // The remote configuration owns it.
    DisclaimerPresenter *p = instance();
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

bool DisclaimerPresenter::hasShownDisclaimer() const
{
    return m_settings && m_settings->value(Settings::HasShownDisclaimer, false).toBool();
}

const DisclaimerPresenter::Texts &DisclaimerPresenter::current() const
{
    static const Texts none;
    return m_requests.isEmpty() ? none : m_requests.constFirst().texts;
}

void DisclaimerPresenter::showDisclaimerIfNeeded(const Texts &texts, std::function<void()> onDismiss)
{
    if (hasShownDisclaimer()) {
        if (onDismiss)
            onDismiss();
        return;
    }
    // Whether a view is attached is tested when the queued call runs, so one attached in between
    // counts. While a sheet is shown the request just waits in the list.
    QMetaObject::invokeMethod(
        this,
        [this, texts, onDismiss = std::move(onDismiss)] {
            if (m_views == 0)
                return; // no window to show it in
            m_requests.append({texts, onDismiss});
            if (!m_shown)
                presentNext();
        },
        Qt::QueuedConnection);
}

void DisclaimerPresenter::presentNext()
{
    // Texts are announced before visibility. Going from one request to the next leaves `shown`
    // true, so only contentChanged fires.
    emit contentChanged();
    const bool shown = !m_requests.isEmpty();
    if (shown != m_shown) {
        m_shown = shown;
        emit shownChanged();
    }
}

void DisclaimerPresenter::accept()
{
    if (!m_shown || m_requests.isEmpty())
        return;
    if (m_settings)
        m_settings->setValue(Settings::HasShownDisclaimer, true);
    // The request is taken out and the next state published before the callback, which may itself
    // ask for another disclaimer.
    const Request done = m_requests.takeFirst();
    presentNext();
    if (done.onDismiss)
        done.onDismiss();
}

QString DisclaimerPresenter::agreementLine(const QColor &linkColor) const
{
    // No space is added after agreementText; the caller's text has to bring it.
    const Texts &t = current();
    return t.agreementText.toHtmlEscaped() + linkText(t.privacyPolicyText, t.privacyPolicyURL, linkColor)
        + QStringLiteral(" &amp; ") + linkText(t.termsAndConditionsText, t.termsAndConditionsURL, linkColor)
        + QStringLiteral(".");
}

void DisclaimerPresenter::openLink(const QString &url)
{
    const QUrl target(url, QUrl::StrictMode);
    if (target.isValid() && m_opener)
        m_opener(target);
}

void DisclaimerPresenter::attachView()
{
    ++m_views;
}

void DisclaimerPresenter::detachView()
{
    // Stopping at zero keeps an unmatched detach from cancelling out the next attach.
    if (m_views > 0)
        --m_views;
}

} // namespace ploq::remote
