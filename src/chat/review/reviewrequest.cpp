/*
 * Counts and announces each request once its delay has passed; calls close together are not
 * merged.
 */
#include "reviewrequest.h"

#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcReview, PLOQ_APP_ID ".ReviewRequest")

void ReviewRequest::requestReviewSoon()
{
    QTimer::singleShot(DelayMs, this, [this] {
        ++m_count;
        qCDebug(lcReview) << "Review requested; no review prompt on this platform";
        emit requested();
    });
}
