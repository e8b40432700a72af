/*
 * Turns saved puzzles, completion records, text sets and the rank state into JSON and back.
 * Snapshots are streamed as text through JsonText, while the other encoders build Qt JSON values.
 * Both kinds of writer remember a failure, so an encoder writes its members first and asks ok()
 * before handing anything out. The decoders work the same way with JsonReader: they fill a local
 * record, then return it or drop it whole. Member names are spelled out separately in each encoder
 * and decoder and have to stay equal, or stored progress no longer reads.
 */
#include "progress/progress_json.h"

#include "platform/json.h"
#include "platform/text_order.h"

#include <QJsonArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace morrowick {

namespace {

// Counts are whole numbers of any size a 64-bit integer holds.
constexpr qint64 kAnyCount = std::numeric_limits<qint64>::min();
constexpr qint64 kMostCount = std::numeric_limits<qint64>::max();

QList<int> toInts(const QList<qint64> &values) {
    QList<int> out;
    out.reserve(values.size());
    for (const qint64 v : values) out.append(int(v)); // read within int range
    return out;
}

// An absent key gives nullopt, which stays distinct from a key holding an empty list. A key that
// is present goes through the same reading as a required list.
std::optional<QList<int>> optionalInts(JsonReader &reader, const QString &key) {
    if (!reader.has(key)) return std::nullopt;
    return toInts(reader.integers(key));
}

// Texts of a set, written in code point order so that equal sets give equal bytes.
QJsonArray sortedTexts(const QSet<QString> &texts) {
    // A QSet has no fixed iteration order, and it can differ from run to run, so the texts are
    // copied to a list and sorted first.
    QStringList list(texts.begin(), texts.end());
    std::sort(list.begin(), list.end(), codePointLess);
    return QJsonArray::fromStringList(list);
}

// A group reads whole or not at all. decodeSnapshot gives up the entire snapshot when one of its
// groups fails.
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

namespace {

// Saved puzzles are written after every move, and a 1000-piece table makes tens of thousands of
// numbers: they are written straight into compact JSON text rather than through a JSON tree.
class JsonText {
public:
    // Turns false in number() and never goes back to true. Ask it before using take(), because a
    // failed text is not valid JSON.
    [[nodiscard]] bool ok() const { return m_ok; }
    [[nodiscard]] QByteArray take() const { return QByteArray(m_out.data(), qsizetype(m_out.size())); }

    // The name goes out unescaped, so pass only literals that need no escaping. Names that come
    // from data belong in the overload below. After the name m_first is set, so the value adds no
    // comma; the value then clears it, and the next member starts with one:
    // {"placed":[1],"tray":[]}.
    void member(const char *name) {
        separate();
        m_out.append(1, '"').append(name).append("\":");
        m_first = true; // no comma before the value
    }
    // For names taken from data, such as the keys of the snapshot map: quotes, backslashes and
    // control characters in them are escaped by string().
    void member(QStringView name) {
        separate();
        string(name);
        m_out += ':';
        m_first = true;
    }
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    void integer(qint64 n) {
        separate();
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room. to_chars writes no terminating zero; the length comes from the
        // end pointer.
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
        m_out.append(buffer, std::size_t(end - buffer));
    }
    // The shortest text that reads back as the same double. A number that is not finite fails the
    // whole text.
    void number(double d) {
        separate();
        // JSON has no form for infinity or NaN. The text is left with a gap here, which does no
        // harm because encodeSnapshots discards it once ok() is false.
        if (!std::isfinite(d)) {
            m_ok = false;
            return;
        }
        // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters.
        // to_chars also ignores the locale, so the decimal sign is a point everywhere.
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, d).ptr;
        m_out.append(buffer, std::size_t(end - buffer));
    }
    void boolean(bool b) {
        separate();
        m_out.append(b ? "true" : "false");
    }
    void integers(const QList<int> &list) {
        beginArray();
        for (const int n : list) integer(n);
        endArray();
    }

private:
    // Writes a quoted text without a separator; the caller has already called separate().
    // Characters that need no escape are passed over and later written as one run starting at run.
    // For a"b, the quote at index 1 flushes a, writes \" and moves run to 2; the b goes out after
    // the loop.
    void string(QStringView text) {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += '"';
        qsizetype run = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            const bool surrogate = QChar::isSurrogate(u);
            if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i; // a whole pair is one character of UTF-8
                continue;
            }
            if (u != u'"' && u != u'\\' && u >= 0x20 && !surrogate) continue;
            // Whole surrogate pairs stay inside a run and lone surrogates end it, so the
            // conversion to UTF-8 finds nothing it would have to replace.
            appendUtf8(text.mid(run, i - run));
            run = i + 1;
            if (u < 0x20 || surrogate) {
                // A lone surrogate has no UTF-8 form: escaped, it reads back as the same text.
                m_out.append("\\u");
                for (const int shift : {12, 8, 4, 0}) m_out.append(1, kHex[(u >> shift) & 15]);
            } else {
                // Only the quote and the backslash get here, so narrowing to char loses nothing.
                m_out.append(1, '\\').append(1, char(u));
            }
        }
        appendUtf8(text.mid(run));
        m_out += '"';
    }
    void appendUtf8(QStringView text) {
        const QByteArray utf8 = text.toUtf8();
        m_out.append(utf8.constData(), std::size_t(utf8.size()));
    }
    // Every value, opening bracket and member name passes through here first, which keeps the
    // commas right without the callers counting elements.
    void separate() {
        if (!m_first) m_out += ',';
        m_first = false;
    }
    void open(char c) {
        separate();
        m_out += c;
        m_first = true;
    }
    // A closed container is a finished value of its parent, so whatever follows it there needs a
    // comma. This also holds for an empty one, where m_first was still true.
    void close(char c) {
        m_out += c;
        m_first = false;
    }

    std::string m_out; // grows faster than a QByteArray one character at a time
    // True while the next token must have no comma before it: at the start, after an opening
    // bracket and after a member name.
    bool m_first = true;
    bool m_ok = true;
};

// The five plain fields are always written because decodeSnapshot requires them. An optional field
// without a value is left out altogether, not written as null, so it reads back as absent; an
// optional list that is present but empty is written as [].
void writeSnapshot(JsonText &t, const SessionSnapshot &s) {
    t.beginObject();
    t.member("placed");
    t.integers(s.placed);
    t.member("tray");
    t.integers(s.tray);
    t.member("elapsed");
    t.number(s.elapsed);
    t.member("hints");
    t.integer(s.hints);
    t.member("mistakes");
    t.integer(s.mistakes);
    auto optionalBool = [&t](const char *name, const std::optional<bool> &value) {
        if (!value) return;
        t.member(name);
        t.boolean(*value);
    };
    optionalBool("assisted", s.assisted);
    optionalBool("rotate", s.rotate);
    if (s.turns) {
        t.member("turns");
        t.integers(*s.turns);
    }
    optionalBool("table", s.table);
    if (s.groups) {
        t.member("groups");
        t.beginArray();
        for (const SavedGroup &group : *s.groups) {
            t.beginObject();
            t.member("pieces");
            t.integers(group.pieces);
            t.member("dx");
            t.number(group.dx);
            t.member("dy");
            t.number(group.dy);
            t.endObject();
        }
        t.endArray();
    }
    if (s.tableInset) {
        t.member("tableInset");
        t.integers(*s.tableInset);
    }
    if (s.saved) {
        t.member("saved");
        // An invalid date has no number and fails the text, as any value that cannot be encoded.
        t.number(s.saved->isValid() ? toReferenceSeconds(*s.saved) : std::numeric_limits<double>::quiet_NaN());
    }
    t.endObject();
}

} // namespace

// The map is walked in key order, so equal maps give equal bytes, and an empty map gives {}. A
// single number that is not finite in any snapshot fails the text for all of them.
std::optional<QByteArray> encodeSnapshots(const SnapshotMap &snapshots) {
    JsonText t;
    t.beginObject();
    for (auto it = snapshots.begin(); it != snapshots.end(); ++it) {
        t.member(it.key());
        writeSnapshot(t, it.value());
    }
    t.endObject();
    if (!t.ok()) return std::nullopt;
    return t.take();
}

// Each entry of the stored map is decoded on its own, so a nullopt here costs that one puzzle and
// not the others.
std::optional<SessionSnapshot> decodeSnapshot(const QJsonValue &json) {
    JsonReader reader(json);
    SessionSnapshot s;
    s.placed = toInts(reader.integers(QStringLiteral("placed")));
    s.tray = toInts(reader.integers(QStringLiteral("tray")));
    s.elapsed = reader.number(QStringLiteral("elapsed"));
    // The bounds span the whole 64-bit range, so a negative count is accepted as stored.
    s.hints = reader.integer(QStringLiteral("hints"), kAnyCount, kMostCount);
    s.mistakes = reader.integer(QStringLiteral("mistakes"), kAnyCount, kMostCount);
    s.assisted = reader.optionalBoolean(QStringLiteral("assisted"));
    s.rotate = reader.optionalBoolean(QStringLiteral("rotate"));
    s.turns = optionalInts(reader, QStringLiteral("turns"));
    s.table = reader.optionalBoolean(QStringLiteral("table"));
    if (const auto groups = reader.optionalArray(QStringLiteral("groups"))) {
        // Made before the loop so that an empty array gives a present, empty list rather than an
        // absent one.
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

// The star count is read with the reader's default bounds and narrowed to int, while times may use
// the whole 64-bit range.
std::optional<CompletionRecord> decodeCompletion(const QJsonValue &json) {
    JsonReader reader(json);
    CompletionRecord record;
    record.bestSeconds = reader.number(QStringLiteral("bestSeconds"));
    record.bestStars = int(reader.integer(QStringLiteral("bestStars")));
    record.times = reader.integer(QStringLiteral("times"), kAnyCount, kMostCount);
    record.lastCompleted = reader.optionalDate(QStringLiteral("lastCompleted"));
    if (!reader.ok()) return std::nullopt;
    return record;
}

QByteArray encodeTextSet(const QSet<QString> &texts) { return toJsonBytes(sortedTexts(texts)); }

// Adds to set without clearing it first. ["a", 1, "b"] adds a and b and returns false; bytes that
// are no array leave set as it was. A repeated text merges silently and does not count as damage.
bool decodeTextSet(const QByteArray &bytes, QSet<QString> &set) {
    const auto array = parseJsonArray(bytes);
    if (!array) return false;
    bool whole = true;
    for (const QJsonValue &item : *array) {
        if (item.isString())
            set.insert(item.toString());
        else
            whole = false;
    }
    return whole;
}

// One award that does not encode gives up the whole state, so a shortened list of awards is never
// stored. Awards keep their order; the counted texts are sorted.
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

std::optional<RankSystem::State> decodeRankState(const QJsonValue &json, bool *whole) {
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    JsonReader reader(json);
    RankSystem::State state;
    state.points = reader.integer(QStringLiteral("points"), kMin, kMax);
    state.largest = reader.integer(QStringLiteral("largest"), kMin, kMax);
    state.finishes = reader.integer(QStringLiteral("finishes"), kMin, kMax);
    const QStringList counted = reader.texts(QStringLiteral("counted"));
    // Repeated texts merge here without clearing whole.
    state.counted = QSet<QString>(counted.begin(), counted.end());
    bool allRead = true;
    for (const QJsonValue &item : reader.array(QStringLiteral("awards"))) {
        // One award that does not read costs only itself (or only its date), never the others.
        JsonReader name(item);
        const QString id = name.text(QStringLiteral("id"));
        if (!name.ok()) {
            allRead = false;
            continue;
        }
        // A second reader on the same item keeps a date that fails apart from the name, which has
        // already read well. The outer reader sees neither failure, so its ok() speaks only for
        // the state's own members.
        JsonReader when(item);
        std::optional<QDateTime> date = when.optionalDate(QStringLiteral("date"));
        if (!when.ok()) {
            allRead = false;
            date.reset();
        }
        state.awards.append({id, date});
    }
    state.backfillSummary = reader.optionalBoolean(QStringLiteral("backfillSummary"));
    if (!reader.ok()) return std::nullopt;
    // Written on success only; when the result is nullopt the caller's flag keeps its earlier
    // value.
    if (whole) *whole = allRead;
    return state;
}

} // namespace morrowick
