// Any bytes as the stored progress forms: each decoder's result is written back and read again as
// the same value. An input that starts with a zero byte is, after it, a whole stored map of saved
// puzzles, whose keys must come back as they were too.

#include "fuzz_support.h"

#include "platform/json.h"
#include "progress/progress_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace morrowick;
using namespace morrowick::fuzz;

namespace {

// Goes through the bytes as they would be stored: the snapshot is encoded in a map under one key,
// parsed, and looked up under that same key. The key must match at both ends, or the lookup gives
// an undefined value.
void snapshotRoundTrip(const QJsonValue &value) {
    const auto snapshot = decodeSnapshot(value);
    if (!snapshot) return;
    const auto bytes = encodeSnapshots({{QStringLiteral("a|12"), *snapshot}});
    if (!bytes) return; // a value that does not encode is never written
    const auto object = parseJsonObject(*bytes);
    require(object.has_value(), "written snapshots do not parse");
    const auto again = decodeSnapshot(object->value(QStringLiteral("a|12")));
    require(again.has_value(), "a written snapshot does not read");
    // The two decoded values are compared, not the output with the input. A decoder may therefore
    // tidy what it reads, provided that its own result survives the trip.
    require(*again == *snapshot, "a snapshot reads back changed");
}

// The encoder gives a single object, which is decoded directly; unlike the snapshot's trip, no
// text is written or parsed in between.
void completionRoundTrip(const QJsonValue &value) {
    const auto record = decodeCompletion(value);
    if (!record) return;
    const auto object = encodeCompletion(*record);
    if (!object) return;
    const auto again = decodeCompletion(QJsonValue(*object));
    require(again.has_value(), "a written completion does not read");
    require(*again == *record, "a completion reads back changed");
}

void rankRoundTrip(const QJsonValue &value) {
    const auto state = decodeRankState(value);
    if (!state) return;
    const auto object = encodeRankState(*state);
    if (!object) return;
    const auto again = decodeRankState(QJsonValue(*object));
    require(again.has_value(), "a written rank state does not read");
    require(*again == *state, "a rank state reads back changed");
}

// The saved puzzles as the store reads them: every member that reads, under its key.
SnapshotMap snapshotsOf(const QJsonObject &stored) {
    SnapshotMap map;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (auto snapshot = decodeSnapshot(it.value())) map.insert(it.key(), *snapshot);
    return map;
}

void snapshotMapRoundTrip(const QByteArray &bytes) {
    const auto stored = parseJsonObject(bytes);
    if (!stored) return;
    const SnapshotMap map = snapshotsOf(*stored);
    const auto written = encodeSnapshots(map);
    if (!written) return;
    const auto again = parseJsonObject(*written);
    require(again.has_value(), "written saved puzzles do not parse");
    require(snapshotsOf(*again) == map, "saved puzzles read back changed (a key or a value)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    if (bytes.startsWith('\0')) {
        snapshotMapRoundTrip(bytes.mid(1));
        return 0;
    }
    QSet<QString> texts;
    if (decodeTextSet(bytes, texts)) {
        QSet<QString> again;
        require(decodeTextSet(encodeTextSet(texts), again) && again == texts, "a text set reads back changed");
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull()) return 0;
    // The stored maps hold one form per member; a lone form is tried as each kind too.
    QJsonArray values;
    if (document.isObject()) {
        const QJsonObject object = document.object();
        values.append(object);
        for (auto it = object.begin(); it != object.end(); ++it) values.append(it.value());
    } else {
        values = document.array();
    }
    for (const QJsonValue &value : values) {
        snapshotRoundTrip(value);
        completionRoundTrip(value);
        rankRoundTrip(value);
    }
    return 0;
}
