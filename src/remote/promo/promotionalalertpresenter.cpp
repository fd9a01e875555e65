/*
 * Holds the one promotional alert on screen and reports how it ended. present() fills the texts
 * and icon and stores a completion; finish() hides the alert and passes the choice to that
 * completion. openAppStore() is separate: it builds the store page's address and hands it to
 * m_opener. The static text and address helpers touch no shared state.
 */
#include "promotionalalertpresenter.h"

#include "common/serviceslot.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPointer>
#include <QTextBoundaryFinder>

Q_LOGGING_CATEGORY(lcPromotion, PLOQ_APP_ID ".Promotion")

namespace ploq::remote {

namespace {
QPointer<PromotionalAlertPresenter> g_instance;

int graphemeCount(const QString &text)
{
    // Counts what a reader sees as one character: a heart followed by its variation selector is
    // one, not two. toNextBoundary() returns -1 at the end, and at once for empty text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool isAllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}
}

PromotionalAlertPresenter::PromotionalAlertPresenter(QObject *parent)
    : QObject(parent)
    , m_opener([](const QUrl &url) { QDesktopServices::openUrl(url); })
{
}

PromotionalAlertPresenter::~PromotionalAlertPresenter()
{
    if (g_instance == this)
        g_instance = nullptr;
}

PromotionalAlertPresenter *PromotionalAlertPresenter::instance()
{
    if (!g_instance)
        ploq::missingService("PromotionalAlertPresenter");
    return g_instance;
}

void PromotionalAlertPresenter::setInstance(PromotionalAlertPresenter *presenter)
{
    g_instance = presenter;
}

PromotionalAlertPresenter *PromotionalAlertPresenter::create(QQmlEngine *, QJSEngine *)
{
    // The remote configuration owns it.
    PromotionalAlertPresenter *p = instance();
    QJSEngine::setObjectOwnership(p, QJSEngine::CppOwnership);
    return p;
}

QString PromotionalAlertPresenter::alertText(const QString &subtitle)
{
    QString text = subtitle;
    // The search text is two characters, a backslash and the letter n; real line breaks pass
    // through unchanged.
    text.replace(QStringLiteral("\\n"), QStringLiteral("\n\n"));
    return text;
}

QString PromotionalAlertPresenter::paddedButtonTitle(const QString &title)
{
    const int length = graphemeCount(title);
    QString padded = title;
    if (length < 25) {
        // Half the shortfall goes on each side, rounded down: "Try Now" has 7 characters and gets
        // 9 spaces left and right, 25 in all; 8 characters get 8 each, 24 in all.
        const QString pad((25 - length) / 2, u' ');
        padded = pad + title + pad;
    }
    return padded + QChar(0x200C);
}

QUrl PromotionalAlertPresenter::storePageUrl(const QString &storeBase, const QString &appId)
{
    if (!isAllDigits(appId))
        return {};
    QUrl base(storeBase, QUrl::StrictMode);
    if (!base.isValid() || base.scheme() != u"https" || base.host().isEmpty())
        return {};
    QString path = base.path();
    // A base path of "/us/" and the id 123 give "/us/app/id123"; without the trimming a double
    // slash would result.
    while (path.endsWith(u'/'))
        path.chop(1);
    base.setPath(path + QStringLiteral("/app/id") + appId);
    base.setQuery(QString());
    base.setFragment(QString());
    return base;
}

void PromotionalAlertPresenter::present(const PromotionalPopupConfig &config, const QImage &image,
                                        Completion completion)
{
    if (m_shown) {
        // Only one alert at a time; the one it replaces counts as cancelled.
        Completion earlier = std::move(m_completion);
        // A moved-from std::function has no specified content, so it is emptied explicitly before
        // the callback runs.
        m_completion = nullptr;
        if (earlier)
            earlier(false);
    }
    m_title = config.title;
    m_message = alertText(config.subtitle);
    m_buttonTitle = paddedButtonTitle(config.buttonTitle);
    m_icon = image; // drawn at IconSize by the view, sharp on any screen scale
    m_completion = std::move(completion);
    emit contentChanged();
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
}

void PromotionalAlertPresenter::finish(bool actionChosen)
{
    if (!m_shown)
        return;
    m_shown = false;
    // The hidden state is set and announced before the callback, so that may call present() again
    // at once; a second finish() finds m_shown false and does nothing.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    emit shownChanged();
    if (completion)
        completion(actionChosen);
}

void PromotionalAlertPresenter::openAppStore(const QString &appId)
{
    // An id that is empty or not all digits yields an invalid address, so nothing opens.
    const QUrl url = storePageUrl(m_storeBase, appId);
    if (!url.isValid()) {
        qCInfo(lcPromotion) << "no store page for the promoted app" << appId;
        return;
    }
    if (m_opener)
        m_opener(url);
}

} // namespace ploq::remote
