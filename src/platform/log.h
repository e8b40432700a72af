#pragma once

#include <QLoggingCategory>

namespace morrowick {
// The game's one logging category ("morrowick").
Q_DECLARE_LOGGING_CATEGORY(lcMorrowick)
} // namespace morrowick
