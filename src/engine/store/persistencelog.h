#pragma once

#include <QLoggingCategory>

// The chat store's own category ("<app id>.Persistence").
Q_DECLARE_LOGGING_CATEGORY(lcPersistence)
