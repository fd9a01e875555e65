/*
 * Writes a store review request to the log and returns.
 */
#include "storereview.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStoreReview, PLOQ_APP_ID ".StoreReview")

namespace ploq {
void requestStoreReview()
{
    qCInfo(lcStoreReview) << "Review requested; no store review on this platform";
}
}
