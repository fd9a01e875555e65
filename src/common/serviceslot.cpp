/*
 * Ends the process through qFatal(), with the service's name in the message.
 */
#include "serviceslot.h"

#include <QtGlobal>

namespace ploq {

void missingService(const char *name)
{
    qFatal("%s was looked up before the application installed one", name);
}

} // namespace ploq
