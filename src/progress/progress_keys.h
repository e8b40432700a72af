#pragma once

#include <QLatin1StringView>

namespace morrowick::ProgressKeys {

// The progress is kept under these, one JSON value each.
inline constexpr QLatin1StringView snapshots{"progress.snapshots"};
inline constexpr QLatin1StringView completions{"progress.completions"};
inline constexpr QLatin1StringView dailyDone{"progress.dailyDone"};
inline constexpr QLatin1StringView favourites{"progress.favourites"};
inline constexpr QLatin1StringView rank{"progress.rank"};
// A stored value that could not be read is copied under its key plus this before it is written over.
inline constexpr QLatin1StringView unreadableSuffix{".unreadable"};
// Set to true once the migration out of the old container has run; it never runs again.
inline constexpr QLatin1StringView migrationGuard{"migration.fromSandboxContainer.v1"};

} // namespace morrowick::ProgressKeys
