#pragma once

#include "progress/progress_records.h"
#include "progress/rank_system.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace morrowick {

// The stored JSON forms. Encoders give nothing when a number is not finite, so that such a value is
// never written; decoders give nothing when a required member is missing or of the wrong type.
// The whole map of saved puzzles as compact JSON text.
[[nodiscard]] std::optional<QByteArray> encodeSnapshots(const SnapshotMap &snapshots);
[[nodiscard]] std::optional<SessionSnapshot> decodeSnapshot(const QJsonValue &json);

[[nodiscard]] std::optional<QJsonObject> encodeCompletion(const CompletionRecord &record);
[[nodiscard]] std::optional<CompletionRecord> decodeCompletion(const QJsonValue &json);

// A set of texts (day keys, favourite picture ids) as an array.
[[nodiscard]] QByteArray encodeTextSet(const QSet<QString> &texts);
// Nothing unless the data is an array holding only texts.
// Adds the texts of a stored set to set; false when it did not read whole (an element that is no
// text is left out, the others are kept).
[[nodiscard]] bool decodeTextSet(const QByteArray &bytes, QSet<QString> &set);

[[nodiscard]] std::optional<QJsonObject> encodeRankState(const RankSystem::State &state);
// Nothing unless the counts and the list of awards read. An award whose name does not read is left
// out, and one whose date does not read is kept without it; whole, when given, is then set to false.
[[nodiscard]] std::optional<RankSystem::State> decodeRankState(const QJsonValue &json, bool *whole = nullptr);

} // namespace morrowick
