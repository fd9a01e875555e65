/*
 * Defines the logging category used for the chat store's messages.
 */
#include "persistencelog.h"

Q_LOGGING_CATEGORY(lcPersistence, PLOQ_APP_ID ".Persistence")
