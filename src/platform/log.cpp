/*
 * Defines the shared logging category, with debug messages off by default.
 */
#include "platform/log.h"

namespace morrowick {
Q_LOGGING_CATEGORY(lcMorrowick, "morrowick", QtInfoMsg)
} // namespace morrowick
