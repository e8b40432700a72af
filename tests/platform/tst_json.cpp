/*
 * Runs JSON text and values through JsonReader and JsonWriter, and strings through two ordering
 * functions, and checks what comes out. Most tests are table-driven: a _data method fills the
 * rows, and the method of the same name runs once per row and fetches the columns by name. A
 * reader carries its failure along, so a test makes its reads first and then asks ok() a single
 * time. The writer works the same way and gives its text, or nothing, at the end. The tests share
 * no state, so they can run in any order.
 */
#include "platform/json.h"
#include "platform/text_order.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>

using namespace morrowick;

class TestJson : public QObject {
    Q_OBJECT

private slots:
    void requiredMembers_data();
    void requiredMembers();
    void optionalMembers_data();
    void optionalMembers();
    void integerRange_data();
    void integerRange();
    void integersReadExactly_data();
    void integersReadExactly();
    void datesOutOfRangeAreDamage_data();
    void datesOutOfRangeAreDamage();
    void firstFailureSticks();
    void writerOmitsAbsentAndRefusesNonFinite();
    void datesCountFrom2001();
    void codePointOrder_data();
    void codePointOrder();
    void normalizedOrderTakesComposedAndDecomposedAlike();
};

// Each failing row has exactly one bad member, so a failure can be traced to one rule. The two
// rows with 3.5 and 3.0 mark the line for integers: the value must be whole, but how it is written
// does not matter.
void TestJson::requiredMembers_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::newRow("all there, unknown ignored") << QByteArray(R"({"id":"a","n":3,"on":true,"extra":[1]})") << true;
    QTest::newRow("missing member") << QByteArray(R"({"id":"a","on":true})") << false;
    QTest::newRow("null member") << QByteArray(R"({"id":null,"n":3,"on":true})") << false;
    QTest::newRow("number as text") << QByteArray(R"({"id":"a","n":"3","on":true})") << false;
    QTest::newRow("fraction for integer") << QByteArray(R"({"id":"a","n":3.5,"on":true})") << false;
    QTest::newRow("integer written as 3.0") << QByteArray(R"({"id":"a","n":3.0,"on":true})") << true;
    QTest::newRow("boolean as number") << QByteArray(R"({"id":"a","n":3,"on":1})") << false;
}

void TestJson::requiredMembers() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    const auto object = parseJsonObject(json);
    QVERIFY(object);
    JsonReader reader(*object);
    const QString id = reader.text(QStringLiteral("id"));
    const qint64 n = reader.integer(QStringLiteral("n"));
    const bool on = reader.boolean(QStringLiteral("on"));
    // One check covers the three reads above, because a failure in an earlier read is still there
    // after the later ones. For the row with a null id the first read fails, and the good n and on
    // do not clear it. The values are compared only in the rows that should succeed.
    QCOMPARE(reader.ok(), ok);
    if (ok) {
        QCOMPARE(id, QStringLiteral("a"));
        QCOMPARE(n, 3);
        QVERIFY(on);
    }
}

void TestJson::optionalMembers_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray(R"({})") << true << false;
    QTest::newRow("null") << QByteArray(R"({"title":null})") << true << false;
    QTest::newRow("text") << QByteArray(R"({"title":"Snow"})") << true << true;
    QTest::newRow("wrong type") << QByteArray(R"({"title":7})") << false << false;
    // A single wrong element spoils the list: ["a",2] is a failure, not a list holding just "a".
    QTest::newRow("list with a number") << QByteArray(R"({"tags":["a",2]})") << false << false;
}

// Reads both optional members in every row, though a row holds at most one of them. A missing or
// null member gives no value and leaves the reader ok; a member of the wrong type gives no value
// and fails it. That is why ok and present are separate columns. No row has a good tags list, so
// tags must come back without a value each time.
void TestJson::optionalMembers() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(bool, present);
    JsonReader reader(*parseJsonObject(json));
    const auto title = reader.optionalText(QStringLiteral("title"));
    const auto tags = reader.optionalTexts(QStringLiteral("tags"));
    QCOMPARE(reader.ok(), ok);
    QCOMPARE(title.has_value(), present);
    QVERIFY(!tags);
}

void TestJson::integerRange_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("inside") << 1000.0 << true;
    QTest::newRow("lowest") << 12.0 << true;
    QTest::newRow("below") << 11.0 << false;
    QTest::newRow("above") << 1001.0 << false;
    // 1e300 is finite and whole, so a test for fractions would let it pass. It has to be turned
    // down by size before any conversion to qint64, since converting a double outside that range
    // is undefined in C++.
    QTest::newRow("beyond exact doubles") << 1e300 << false;
}

// Both bounds belong to the range: 12 passes and 11 fails, and 1001 fails against the upper bound
// of 1000.
void TestJson::integerRange() {
    QFETCH(double, value);
    QFETCH(bool, ok);
    QJsonObject object{{QStringLiteral("pieces"), value}};
    JsonReader reader(object);
    reader.integer(QStringLiteral("pieces"), 12, 1000);
    QCOMPARE(reader.ok(), ok);
}

void TestJson::integersReadExactly_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    constexpr qint64 top = std::numeric_limits<qint64>::max();
    // 2^53 + 1 is the first positive integer a double cannot hold: by way of a double it would
    // come back as 9007199254740992. The row therefore fails if the reader ever takes that way.
    // The next row, 2^53 + 2, does fit a double and has to work too.
    QTest::newRow("2^53 + 1") << QByteArray(R"({"n":9007199254740993})") << true << qint64(9007199254740993);
    QTest::newRow("2^53 + 2") << QByteArray(R"({"n":9007199254740994})") << true << qint64(9007199254740994);
    QTest::newRow("2^62") << QByteArray(R"({"n":4611686018427387904})") << true << (qint64(1) << 62);
    QTest::newRow("largest") << QByteArray(R"({"n":9223372036854775807})") << true << top;
    QTest::newRow("smallest") << QByteArray(R"({"n":-9223372036854775808})") << true << std::numeric_limits<qint64>::min();
    QTest::newRow("3000000000") << QByteArray(R"({"n":3000000000})") << true << qint64(3000000000);
    QTest::newRow("whole double") << QByteArray(R"({"n":1.5e3})") << true << qint64(1500);
    // This is 2^63, one more than the largest qint64. As doubles the two are the same number,
    // because the largest value rounds up to 2^63, so a range check made in doubles could not tell
    // this row from the row named "largest".
    QTest::newRow("past 64 bits") << QByteArray(R"({"n":9223372036854775808})") << false << qint64(0);
    QTest::newRow("1e300") << QByteArray(R"({"n":1e300})") << false << qint64(0);
    QTest::newRow("fraction") << QByteArray(R"({"n":0.5})") << false << qint64(0);
}

void TestJson::integersReadExactly() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    JsonReader reader(*parseJsonObject(json));
    const qint64 n = reader.integer(QStringLiteral("n"), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    QCOMPARE(reader.ok(), ok);
    if (ok) QCOMPARE(n, value);
    // The same through a list.
    JsonReader list(*parseJsonObject(QByteArray(json).replace(":", ":[").replace("}", "]}")));
    // The replacements turn {"n":0.5} into {"n":[0.5]}. They change every colon and closing brace,
    // so a new row must keep to one member with a plain number, or the list text will no longer
    // parse as meant.
    const QList<qint64> values =
        list.integers(QStringLiteral("n"), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    QCOMPARE(list.ok(), ok);
    if (ok) QCOMPARE(values, QList<qint64>{value});
}

void TestJson::datesOutOfRangeAreDamage_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::newRow("today") << QByteArray(R"({"saved":788000000})") << true;
    // Seconds count from the start of 2001, which is 978307200 s after the Unix epoch.
    // 252423993599 + 978307200 = 253402300799, the last second of the year 9999 in UTC.
    QTest::newRow("year 9999") << QByteArray(R"({"saved":252423993599})") << true;
    // Multiplied by 1000 this number alone still fits 64 bits; it is the shift between the epochs
    // that pushes it over. 9223371100000000 + 978307200 = 9223372078307200 s, and in milliseconds
    // that is more than 9223372036854775807. A check made before the shift would miss it.
    QTest::newRow("milliseconds past 64 bits") << QByteArray(R"({"saved":9223371100000000})") << false;
    QTest::newRow("1e17") << QByteArray(R"({"saved":1e17})") << false;
    QTest::newRow("1e300") << QByteArray(R"({"saved":1e300})") << false;
    QTest::newRow("-1e300") << QByteArray(R"({"saved":-1e300})") << false;
}

// A number that is no usable date counts as a failure of the reader, not as a missing member,
// although the member is optional. So a value is present exactly when the reader is ok, and a date
// that is handed out is also valid.
void TestJson::datesOutOfRangeAreDamage() {
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    JsonReader reader(*parseJsonObject(json));
    const auto date = reader.optionalDate(QStringLiteral("saved"));
    QCOMPARE(reader.ok(), ok);
    QCOMPARE(date.has_value(), ok);
    if (ok) QVERIFY(date->isValid());
}

// Member "a" is a number read as text, which fails and puts the member's name in the error. Member
// "b" is good text, yet it reads as empty afterwards and the error still speaks of "a", so the
// message points at the first cause. A value that is not an object fails in the constructor,
// before any read.
void TestJson::firstFailureSticks() {
    JsonReader reader(*parseJsonObject(R"({"a":1,"b":"x"})"));
    reader.text(QStringLiteral("a"));
    QVERIFY(!reader.ok());
    const QString error = reader.error();
    QVERIFY(error.contains(QStringLiteral("\"a\"")));
    QCOMPARE(reader.text(QStringLiteral("b")), QString()); // nothing more is read once it failed
    QCOMPARE(reader.error(), error);
    JsonReader notAnObject{QJsonValue(3)};
    QVERIFY(!notAnObject.ok());
}

void TestJson::writerOmitsAbsentAndRefusesNonFinite() {
    JsonWriter writer;
    writer.set(QStringLiteral("placed"), QJsonArray{}).set(QStringLiteral("elapsed"), 12.5);
    writer.setOptional(QStringLiteral("tableInset"), std::optional<qint64>());
    writer.setOptional(QStringLiteral("title"), std::optional<QString>(QStringLiteral("x")));
    QVERIFY(writer.ok());
    // The absent tableInset leaves no key behind, while the empty list is kept as []. The members
    // stand in key order and not in the order of the calls: elapsed comes before placed, which was
    // set first.
    QCOMPARE(*writer.toJson(), QByteArray(R"({"elapsed":12.5,"placed":[],"title":"x"})"));

    // JSON has no form for NaN or infinity. One such number fails the whole writer, so toJson
    // gives nothing at all instead of text with a hole in it.
    JsonWriter bad;
    bad.set(QStringLiteral("elapsed"), std::nan(""));
    QVERIFY(!bad.ok());
    QVERIFY(!bad.toJson());
    JsonWriter infinite;
    infinite.set(QStringLiteral("x"), HUGE_VAL);
    QVERIFY(!infinite.toJson());
}

void TestJson::datesCountFrom2001() {
    const QDateTime date(QDate(2001, 1, 2), QTime(0, 0, 1), QTimeZone::utc());
    // One day and one second after the start of 2001: 86400 + 1. Negative values reach back before
    // it, with the fraction kept as milliseconds, so -1.5 is 23:59:58.500 on the last day of 2000.
    QCOMPARE(toReferenceSeconds(date), 86401.0);
    QCOMPARE(fromReferenceSeconds(-1.5), QDateTime(QDate(2000, 12, 31), QTime(23, 59, 58, 500), QTimeZone::utc()));
    JsonWriter writer;
    writer.set(QStringLiteral("saved"), date);
    JsonReader reader(writer.object());
    QCOMPARE(reader.date(QStringLiteral("saved")), date);
    QVERIFY(reader.ok());
}

void TestJson::codePointOrder_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("ascii") << QStringLiteral("2025-03-01") << QStringLiteral("2025-03-02") << -1;
    QTest::newRow("prefix first") << QStringLiteral("snow") << QStringLiteral("snow_01") << -1;
    QTest::newRow("equal") << QStringLiteral("é") << QStringLiteral("é") << 0;
    // "Z" is U+005A and "a" is U+0061, so capitals come first: neither case folding nor the rules
    // of a language take part.
    QTest::newRow("case") << QStringLiteral("Z") << QStringLiteral("a") << -1;
    // U+FF5E against U+1F600: UTF-16 units would put the emoji first.
    QTest::newRow("above the BMP sorts last") << QString(QChar(0xFF5E)) << QString::fromUcs4(U"\U0001F600") << -1;
}

// Compares both ways round, so the order must be antisymmetric. The results are matched exactly
// with -1, 0 and 1; a bare difference of code points would not do.
void TestJson::codePointOrder() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(compareCodePoints(a, b), order);
    QCOMPARE(compareCodePoints(b, a), -order);
}

// The two spellings look alike but start with different code points, U+00E9 and U+0065, so the
// plain comparison tells them apart and the normalizing one must not. In the last line the first
// letters are equal once normalized, and "t" before "u" decides.
void TestJson::normalizedOrderTakesComposedAndDecomposedAlike() {
    const QString composed = QStringLiteral("\u00E9t\u00E9");
    const QString decomposed = QStringLiteral("e\u0301te\u0301");
    QVERIFY(compareCodePoints(composed, decomposed) != 0);
    QCOMPARE(compareNormalizedTexts(composed, decomposed), 0);
    QCOMPARE(compareNormalizedTexts(decomposed, QStringLiteral("\u00E9u")), -1);
}

QTEST_GUILESS_MAIN(TestJson)
#include "tst_json.moc"
