#include "progress/progress_json.h"

#include "platform/json.h"
#include "platform/text_order.h"

#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace morrowick {

namespace {

QJsonArray integerArray(const QList<int> &values) {
    QJsonArray array;
    for (const int v : values) array.append(v);
    return array;
}

QList<int> toInts(const QList<qint64> &values) {
    QList<int> out;
    out.reserve(values.size());
    for (const qint64 v : values) out.append(int(v)); // read within int range
    return out;
}

std::optional<QList<int>> optionalInts(JsonReader &reader, const QString &key) {
    if (!reader.has(key)) return std::nullopt;
    return toInts(reader.integers(key));
}

// Texts of a set, written in code point order so that equal sets give equal bytes.
QJsonArray sortedTexts(const QSet<QString> &texts) {
    QStringList list(texts.begin(), texts.end());
    std::sort(list.begin(), list.end(), codePointLess);
    return QJsonArray::fromStringList(list);
}

std::optional<QJsonObject> encodeGroup(const SavedGroup &group) {
    JsonWriter writer;
    writer.set(QStringLiteral("pieces"), integerArray(group.pieces))
        .set(QStringLiteral("dx"), group.dx)
        .set(QStringLiteral("dy"), group.dy);
    if (!writer.ok()) return std::nullopt;
    return writer.object();
}

std::optional<SavedGroup> decodeGroup(const QJsonValue &json) {
    JsonReader reader(json);
    SavedGroup group;
    group.pieces = toInts(reader.integers(QStringLiteral("pieces")));
    group.dx = reader.number(QStringLiteral("dx"));
    group.dy = reader.number(QStringLiteral("dy"));
    if (!reader.ok()) return std::nullopt;
    return group;
}

} // namespace

std::optional<QJsonObject> encodeSnapshot(const SessionSnapshot &s) {
    JsonWriter writer;
    writer.set(QStringLiteral("placed"), integerArray(s.placed))
        .set(QStringLiteral("tray"), integerArray(s.tray))
        .set(QStringLiteral("elapsed"), s.elapsed)
        .set(QStringLiteral("hints"), s.hints)
        .set(QStringLiteral("mistakes"), s.mistakes)
        .setOptional(QStringLiteral("assisted"), s.assisted)
        .setOptional(QStringLiteral("rotate"), s.rotate)
        .setOptional(QStringLiteral("table"), s.table)
        .setOptional(QStringLiteral("saved"), s.saved);
    if (s.turns) writer.set(QStringLiteral("turns"), integerArray(*s.turns));
    if (s.tableInset) writer.set(QStringLiteral("tableInset"), integerArray(*s.tableInset));
    if (s.groups) {
        QJsonArray groups;
        for (const SavedGroup &group : *s.groups) {
            const auto encoded = encodeGroup(group);
            if (!encoded) return std::nullopt;
            groups.append(*encoded);
        }
        writer.set(QStringLiteral("groups"), groups);
    }
    if (!writer.ok()) return std::nullopt;
    return writer.object();
}

std::optional<SessionSnapshot> decodeSnapshot(const QJsonValue &json) {
    JsonReader reader(json);
    SessionSnapshot s;
    s.placed = toInts(reader.integers(QStringLiteral("placed")));
    s.tray = toInts(reader.integers(QStringLiteral("tray")));
    s.elapsed = reader.number(QStringLiteral("elapsed"));
    s.hints = int(reader.integer(QStringLiteral("hints")));
    s.mistakes = int(reader.integer(QStringLiteral("mistakes")));
    s.assisted = reader.optionalBoolean(QStringLiteral("assisted"));
    s.rotate = reader.optionalBoolean(QStringLiteral("rotate"));
    s.turns = optionalInts(reader, QStringLiteral("turns"));
    s.table = reader.optionalBoolean(QStringLiteral("table"));
    if (const auto groups = reader.optionalArray(QStringLiteral("groups"))) {
        s.groups.emplace();
        for (const QJsonValue &item : *groups) {
            const auto group = decodeGroup(item);
            if (!group) return std::nullopt;
            s.groups->append(*group);
        }
    }
    s.tableInset = optionalInts(reader, QStringLiteral("tableInset"));
    s.saved = reader.optionalDate(QStringLiteral("saved"));
    if (!reader.ok()) return std::nullopt;
    return s;
}

std::optional<QJsonObject> encodeCompletion(const CompletionRecord &record) {
    JsonWriter writer;
    writer.set(QStringLiteral("bestSeconds"), record.bestSeconds)
        .set(QStringLiteral("bestStars"), record.bestStars)
        .set(QStringLiteral("times"), record.times)
        .setOptional(QStringLiteral("lastCompleted"), record.lastCompleted);
    if (!writer.ok()) return std::nullopt;
    return writer.object();
}

std::optional<CompletionRecord> decodeCompletion(const QJsonValue &json) {
    JsonReader reader(json);
    CompletionRecord record;
    record.bestSeconds = reader.number(QStringLiteral("bestSeconds"));
    record.bestStars = int(reader.integer(QStringLiteral("bestStars")));
    record.times = int(reader.integer(QStringLiteral("times")));
    record.lastCompleted = reader.optionalDate(QStringLiteral("lastCompleted"));
    if (!reader.ok()) return std::nullopt;
    return record;
}

std::optional<QJsonObject> encodeRankState(const RankSystem::State &state) {
    QJsonArray awards;
    for (const RankSystem::AwardRecord &award : state.awards) {
        JsonWriter writer;
        writer.set(QStringLiteral("id"), award.id).setOptional(QStringLiteral("date"), award.date);
        if (!writer.ok()) return std::nullopt;
        awards.append(writer.object());
    }
    JsonWriter writer;
    writer.set(QStringLiteral("points"), state.points)
        .set(QStringLiteral("largest"), state.largest)
        .set(QStringLiteral("finishes"), state.finishes)
        .set(QStringLiteral("counted"), sortedTexts(state.counted))
        .set(QStringLiteral("awards"), awards)
        .setOptional(QStringLiteral("backfillSummary"), state.backfillSummary);
    if (!writer.ok()) return std::nullopt;
    return writer.object();
}

std::optional<RankSystem::State> decodeRankState(const QJsonValue &json) {
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    JsonReader reader(json);
    RankSystem::State state;
    state.points = reader.integer(QStringLiteral("points"), kMin, kMax);
    state.largest = reader.integer(QStringLiteral("largest"), kMin, kMax);
    state.finishes = reader.integer(QStringLiteral("finishes"), kMin, kMax);
    const QStringList counted = reader.texts(QStringLiteral("counted"));
    state.counted = QSet<QString>(counted.begin(), counted.end());
    for (const QJsonValue &item : reader.array(QStringLiteral("awards"))) {
        JsonReader award(item);
        RankSystem::AwardRecord record{award.text(QStringLiteral("id")), award.optionalDate(QStringLiteral("date"))};
        if (!award.ok()) return std::nullopt;
        state.awards.append(record);
    }
    state.backfillSummary = reader.optionalBoolean(QStringLiteral("backfillSummary"));
    if (!reader.ok()) return std::nullopt;
    return state;
}

} // namespace morrowick
