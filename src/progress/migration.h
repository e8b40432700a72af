#pragma once

#include "platform/user_defaults.h"

#include <QString>

#include <optional>

namespace morrowick {

// Set to true once the migration has run; it never runs again for this user.

// The identifier the earlier, sandboxed build ran under: its container is named after it.
inline const QString kBundleIdentifier = QStringLiteral("app.morrowick.Morrowick");

// Where the migration looks and writes.
struct MigrationPlaces {
    QString home;                            // holds "Library/Containers/<bundle id>/Data"
    std::optional<QString> bundleIdentifier; // absent: nothing to migrate from
    std::optional<QString> supportFolder;    // the game's own support folder; absent: photos stay
};

// Carries the game's own preferences and own photos out of the earlier build's sandbox container
// once: no existing key is overwritten and an existing photos folder is left alone. Run first of
// all at start-up, before any store reads the settings or the photos folder.
void migrateOutOfSandbox();
void migrateOutOfSandbox(UserDefaults &defaults, const MigrationPlaces &places);

// The preferences step alone, on the bytes of a preferences file (binary or XML property list):
// carries the game's own entries into defaults, never over an existing key, and returns how many it
// carried. Bytes that are no property list of a dictionary carry nothing; an entry whose name or
// text cannot be read is skipped.
int carryPreferences(UserDefaults &defaults, const QByteArray &propertyList);

} // namespace morrowick
