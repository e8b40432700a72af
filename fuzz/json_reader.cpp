// Any bytes through the strict JSON reader: every kind of read on every member, and what a read
// that succeeds promises.

#include "fuzz_support.h"

#include "platform/json.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using namespace morrowick;
using namespace morrowick::fuzz;

namespace {

// Each block makes a reader of its own, so that ok() speaks for the reads of that block alone and
// a failure under one kind does not colour the next. Only the object's direct members are visited;
// a nested object is read as a value, not walked.
void readEveryWay(const QJsonObject &object) {
    for (const QString &key : object.keys()) {
        {
            JsonReader reader(object);
            const qint64 n = reader.integer(key, -1000, 1000);
            // The returned number means something only when ok() holds, so a failed read may give
            // any value without breaking the property.
            require(!reader.ok() || (n >= -1000 && n <= 1000), "an integer read outside its range");
        }
        {
            JsonReader reader(object);
            // The widest range, so no whole number is refused for its size. A route that passed
            // through a double would show here: 9007199254740993 would come back as
            // 9007199254740992.
            const qint64 n = reader.integer(key, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
            if (reader.ok()) {
                // A whole number reads the same through the value's own conversion.
                const auto again = JsonReader::toInteger(object.value(key), std::numeric_limits<qint64>::min(),
                                                         std::numeric_limits<qint64>::max());
                require(again && *again == n, "an integer read two ways differs");
            }
        }
        {
            JsonReader reader(object);
            const double d = reader.number(key);
            require(!reader.ok() || std::isfinite(d), "a number read that is not finite");
        }
        {
            JsonReader reader(object);
            const QDateTime date = reader.date(key);
            require(!reader.ok() || date.isValid(), "a date read that is not valid");
        }
        {
            // Nothing is promised about these results beyond returning. The four share one reader,
            // so the later reads also run on a reader that may already have failed.
            JsonReader reader(object);
            (void)reader.text(key);
            (void)reader.boolean(key);
            (void)reader.object(key);
            (void)reader.array(key);
        }
        {
            JsonReader reader(object);
            const QStringList texts = reader.texts(key);
            // toArray() gives an empty array for a value that is no array, so a successful read of
            // such a value would have to return no texts.
            require(!reader.ok() || texts.size() == object.value(key).toArray().size(), "texts read short");
        }
        {
            JsonReader reader(object);
            const QList<qint64> numbers = reader.integers(key, 0, 100);
            if (reader.ok())
                for (const qint64 n : numbers) require(n >= 0 && n <= 100, "integers read outside their range");
        }
        {
            // One reader again for the whole row, so the optional reads are also tried after an
            // earlier one has failed.
            JsonReader reader(object);
            (void)reader.optionalText(key);
            (void)reader.optionalBoolean(key);
            (void)reader.optionalNumber(key);
            (void)reader.optionalInteger(key);
            (void)reader.optionalDate(key);
            (void)reader.optionalObject(key);
            (void)reader.optionalArray(key);
            (void)reader.optionalTexts(key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    if (const auto object = parseJsonObject(bytes)) {
        readEveryWay(*object);
        // What was read is written back as JSON that reads again.
        require(parseJsonObject(toJsonBytes(*object)).has_value(), "an object written back does not read");
    }
    if (const auto array = parseJsonArray(bytes)) {
        QJsonObject wrapped;
        // Elements become members named "0", "1" and so on, which lets the same reads serve
        // arrays. The cap of 64 bounds the work a long array can cause.
        for (qsizetype i = 0; i < qMin<qsizetype>(array->size(), 64); ++i)
            wrapped.insert(QString::number(i), array->at(i));
        readEveryWay(wrapped);
    }
    return 0;
}
