/*
 * Reports a refused service through qFatal, which does not return.
 */
#include "platform/shared_instance.h"

#include <QtGlobal>

namespace morrowick {

void SharedServices::refuse(const char *service, const char *why) { qFatal("The service %s %s.", service, why); }

} // namespace morrowick
