#pragma once

// The store's review request. Linux has no store review sheet, so the
// request is logged and nothing is shown, as when a store decides not to.
namespace ploq {
void requestStoreReview();
}
