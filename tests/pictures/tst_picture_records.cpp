/*
 * Checks that pictures and feed errors compare by their full contents, that a picture's hash
 * agrees with its equality, and that the list of piece counts keeps its numbers, names and order.
 */
#include "pictures/picture_records.h"
#include "pictures/piece_count_option.h"

#include <QTest>

using namespace morrowick;

class TestPictureRecords : public QObject {
    Q_OBJECT

private slots:
    void pictureEqualityTakesEveryField();
    void feedErrorEquality_data();
    void feedErrorEquality();
    void pieceCountOptions();
};

namespace {

// Builds a separate value on each call, so comparing two results tests contents and not a shared
// copy.
PuzzlePicture feedPicture() {
    RemotePicture remote{QStringLiteral("lake"),
                         QUrl(QStringLiteral("https://pictures.example/lake.jpg")),
                         QUrl(QStringLiteral("https://pictures.example/lake-thumb.jpg")),
                         QStringLiteral("A. Painter"),
                         std::nullopt,
                         std::nullopt,
                         123456};
    return {QStringLiteral("r-lake"), QStringLiteral("Lake"), {QStringLiteral("more"), QStringLiteral("More")},
            std::nullopt, remote, QStringLiteral("2025-04-01"), {}};
}

} // namespace

// Changes one field at a time in a copy, at different depths: inside the facets, inside the
// optional remote part and inside the category.
void TestPictureRecords::pictureEqualityTakesEveryField() {
    const PuzzlePicture picture = feedPicture();
    QVERIFY(picture == feedPicture());
    // Equal pictures must hash alike, or a hashed container would fail to find them.
    QCOMPARE(qHash(picture), qHash(feedPicture()));

    PuzzlePicture otherFacets = picture;
    otherFacets.facets.difficulty = 3;
    QVERIFY(picture != otherFacets);

    PuzzlePicture otherCredit = picture;
    otherCredit.remote->credit.reset();
    QVERIFY(picture != otherCredit);
    // Unequal values may share a hash in general. This line asks for more: the credit has to take
    // part in it.
    QVERIFY(qHash(picture) != qHash(otherCredit));

    PuzzlePicture otherCategoryTitle = picture;
    otherCategoryTitle.category.title = QStringLiteral("Mehr");
    QVERIFY(picture != otherCategoryTitle);
}

// Cases are passed as ints and turned into errors by make() in the test.
void TestPictureRecords::feedErrorEquality_data() {
    QTest::addColumn<int>("leftCase");
    QTest::addColumn<int>("leftNumber");
    QTest::addColumn<int>("rightCase");
    QTest::addColumn<int>("rightNumber");
    QTest::addColumn<bool>("equal");
    const int status = int(FeedError::Case::badStatus);
    const int newer = int(FeedError::Case::newerFormat);
    QTest::newRow("same status") << status << 404 << status << 404 << true;
    QTest::newRow("other status") << status << 404 << status << 500 << false;
    // The number 2 is a status on one side and a version on the other, so comparing numbers alone
    // would wrongly call them equal.
    QTest::newRow("same number, other case") << status << 2 << newer << 2 << false;
    QTest::newRow("same version") << newer << 2 << newer << 2 << true;
}

void TestPictureRecords::feedErrorEquality() {
    QFETCH(int, leftCase);
    QFETCH(int, leftNumber);
    QFETCH(int, rightCase);
    QFETCH(int, rightNumber);
    QFETCH(bool, equal);
    // A kind other than badStatus becomes newerFormat, so a row for a third case needs a new
    // branch here.
    const auto make = [](int kind, int number) {
        return kind == int(FeedError::Case::badStatus) ? FeedError::badStatus(number) : FeedError::newerFormat(number);
    };
    QCOMPARE(make(leftCase, leftNumber) == make(rightCase, rightNumber), equal);
    QVERIFY(FeedError::notAnImage() == FeedError::notAnImage());
    // An error that carries no number must not equal one whose number happens to be 0.
    QVERIFY(FeedError::notAnImage() != FeedError::badStatus(0));
}

// Fixes order as well as content, so adding, renaming or moving an option means changing this list
// too.
void TestPictureRecords::pieceCountOptions() {
    QStringList shown;
    for (const PieceCountOption &option : PieceCountOption::all())
        shown << QString::number(option.count) + u' ' + QString::fromUtf8(option.name);
    QCOMPARE(shown, QStringList({QStringLiteral("12 Starter"), QStringLiteral("24 Easy"), QStringLiteral("48 Relaxed"),
                                 QStringLiteral("96 Classic"), QStringLiteral("150 Challenging"),
                                 QStringLiteral("300 Master"), QStringLiteral("500 Marathon"),
                                 QStringLiteral("1000 Epic")}));
    // Names compare by text, not by where the text is stored.
    const QByteArray copied("Epic");
    // The bytes in copied lie at another address than the option's own name, so comparing pointers
    // would fail here. The extra parentheses keep the comma inside the braces from splitting the
    // macro's arguments.
    QVERIFY((PieceCountOption{1000, copied.constData()} == PieceCountOption::all().back()));
    QVERIFY((PieceCountOption{1000, "Easy"} != PieceCountOption::all().back()));
}

QTEST_GUILESS_MAIN(TestPictureRecords)
#include "tst_picture_records.moc"
