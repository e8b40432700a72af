/*
 * Pins the exact values of the seeded generator and the text hash, and how many raw outputs a
 * bounded draw or a shuffle uses. A test seeds a generator, runs one operation and compares the
 * result; outputsUsed then works out the count from the change in state. The count matters because
 * each draw starts where the last one stopped, so one output more or less shifts everything drawn
 * later from the same seed.
 */
#include "platform/split_mix64.h"

#include <QTest>

#include <vector>

using namespace morrowick;

namespace {

constexpr std::uint64_t kIncrement = 0x9E3779B97F4A7C15ULL;

// How many outputs a generator has used since it was seeded: the state moves by one increment each.
std::uint64_t outputsUsed(std::uint64_t seed, const SplitMix64 &generator) {
    // An odd number is its own inverse modulo 8, so 3 bits are right at the start. Each round
    // doubles them: 6, 12, 24, 48, then 96, which covers all 64 after five rounds.
    std::uint64_t inverse = kIncrement; // Newton's iteration for the inverse modulo 2^64 of an odd number
    for (int i = 0; i < 6; ++i) inverse *= 2 - kIncrement * inverse;
    // After n outputs the difference is n * kIncrement modulo 2^64, and the inverse leaves n.
    // Unsigned subtraction wraps, so this also holds once the state has passed 2^64.
    return (generator.state() - seed) * inverse;
}

} // namespace

class SeededGeneratorTest : public QObject {
    Q_OBJECT
private slots:
    void firstOutputsOfSeedZero() {
        SplitMix64 generator(0);
        const std::vector<std::uint64_t> expected{0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL,
                                                  0x06C45D188009454FULL, 0xF88BB8A8724C81ECULL};
        for (const std::uint64_t value : expected) QCOMPARE(generator.next(), value);
        SplitMix64 a(123456789);
        SplitMix64 b(123456789);
        for (int i = 0; i < 1000; ++i) QCOMPARE(a.next(), b.next());
    }

    void fnv1a64_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("hash");
        // With no bytes to mix in, the result is the hash's starting value.
        QTest::newRow("empty") << QString() << quint64(0xCBF29CE484222325ULL);
        QTest::newRow("a") << QStringLiteral("a") << quint64(0xAF63DC4C8601EC8CULL);
        // UTF-8 bytes: hashing UTF-16 units or Latin-1 would give another value.
        QTest::newRow("accented key") << QStringLiteral("Caf\u00e9|12") << quint64(0x5A7880D4DF59CF18ULL);
        QTest::newRow("CJK key") << QStringLiteral("\u65e5\u672c|24") << quint64(0xDC2820B80214A7F1ULL);
    }
    void fnv1a64() {
        QFETCH(QString, text);
        QFETCH(quint64, hash);
        QCOMPARE(morrowick::fnv1a64(text), hash);
        // The view only borrows these bytes, so the array must outlive it. Both overloads have to
        // agree on the same text.
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(morrowick::fnv1a64(std::string_view(utf8.constData(), std::size_t(utf8.size()))), hash);
    }

    // The result is the high word of output * bound. Seed 0 first gives 0xE220A8397B1DCDAF, about
    // 0.883 of 2^64, so bound 10 yields 8. A low word below 2^64 % bound is rejected, which keeps
    // all results equally likely.
    void nextBelow_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<quint64>("bound");
        QTest::addColumn<quint64>("result");
        QTest::addColumn<quint64>("outputs");
        // One output is used even though 0 is the only possible result.
        QTest::newRow("bound 1") << quint64(5) << quint64(1) << quint64(0) << quint64(1);
        QTest::newRow("bound 10") << quint64(0) << quint64(10) << quint64(8) << quint64(1);
        QTest::newRow("bound 3") << quint64(7) << quint64(3) << quint64(1) << quint64(1);
        // The first low word falls below the threshold 0x1FFFFFFFFFF801: one more output is drawn.
        QTest::newRow("double's bound, first rejected")
            << quint64(147) << quint64((1ULL << 53) + 1) << quint64(8210357681368271ULL) << quint64(2);
        // Here 2^64 % bound is 2^63 - 1, so nearly half of all outputs are rejected.
        QTest::newRow("half-range bound, rejected twice")
            << quint64(0) << quint64((1ULL << 63) + 1) << quint64(243808509735772839ULL) << quint64(3);
    }
    void nextBelow() {
        QFETCH(quint64, seed);
        QFETCH(quint64, bound);
        QFETCH(quint64, result);
        QFETCH(quint64, outputs);
        SplitMix64 generator(seed);
        QCOMPARE(generator.nextBelow(bound), result);
        QCOMPARE(outputsUsed(seed, generator), outputs);
    }

    void nextDouble_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<double>("value");
        // Seeds whose first output is 1 (bounded draw 0) and all ones (bounded draw 2^53).
        QTest::newRow("lower end") << quint64(0xF8364607E9C949BDULL) << -0.02;
        QTest::newRow("upper end") << quint64(0x31628AF67B2131ABULL) << 0.02;
        // Seed 147 draws 8210357681368271 in nextBelow_data. Divided by 2^53 that is 0.9115, and
        // -0.02 + 0.9115 * 0.04 gives 0.01646.
        QTest::newRow("after a rejection") << quint64(147) << 0.01646131255305228;
    }
    void nextDouble() {
        QFETCH(quint64, seed);
        QFETCH(double, value);
        SplitMix64 generator(seed);
        const double drawn = generator.nextDouble(-0.02, 0.02);
        // QCOMPARE allows doubles a small difference, so == is used to demand the exact value. 17
        // digits are enough to tell any two doubles apart.
        QVERIFY2(drawn == value, qPrintable(QString::number(drawn, 'g', 17)));
    }

    void nextBoolUsesBit17() {
        SplitMix64 generator(42);
        SplitMix64 copy(42);
        // A clear bit gives true, and each call uses one whole output, or the two generators would
        // fall out of step.
        for (int i = 0; i < 64; ++i) QCOMPARE(generator.nextBool(), ((copy.next() >> 17) & 1U) == 0);
    }

    // These orders belong to seed 9. Walking the list the other way could alter them even if the
    // mixing stayed fair.
    void shuffle_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<std::vector<int>>("order");
        QTest::newRow("empty") << 0 << std::vector<int>{};
        QTest::newRow("one") << 1 << std::vector<int>{0};
        QTest::newRow("two") << 2 << std::vector<int>{1, 0};
        QTest::newRow("three") << 3 << std::vector<int>{2, 0, 1};
        QTest::newRow("ten") << 10 << std::vector<int>{6, 7, 4, 8, 5, 2, 3, 9, 0, 1};
    }
    void shuffle() {
        QFETCH(int, size);
        QFETCH(std::vector<int>, order);
        std::vector<int> list(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) list[static_cast<std::size_t>(i)] = i;
        SplitMix64 generator(9);
        generator.shuffle(list);
        QCOMPARE(list, order);
        // One bounded draw per position but the last; none at all below two elements.
        QCOMPARE(outputsUsed(9, generator), quint64(size < 2 ? 0 : size - 1));
    }
};


QTEST_GUILESS_MAIN(SeededGeneratorTest)
#include "tst_seeded_generator.moc"
