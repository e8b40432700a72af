/*
 * Tests which pictures a filter lets through, how facet menus are built from a list of pictures,
 * how a width and height become an orientation word, and how the JSON facet table is parsed. The
 * filter rows run against three sample pictures: one with its facets filled in, one with none, and
 * one that came from a feed. Small builders return a new filter or picture on each call, so no
 * test can disturb the values of another. Expected results are written out as literals, so a
 * changed rule shows up as a failing row with a name.
 */
#include "pictures/bundled_facets.h"
#include "pictures/picture_filter.h"

#include <QTest>

using namespace morrowick;

// Column values travel through Qt's meta-type system, so the types used as columns are declared
// here. The macro specialises a Qt template and has to stay at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(morrowick::PictureFilter)
Q_DECLARE_METATYPE(morrowick::PuzzlePicture)
Q_DECLARE_METATYPE(morrowick::BundledFacets::Table)

namespace {

const PuzzleCategory kRealms{QStringLiteral("realm"), QStringLiteral("Realms")};
const PuzzleCategory kMore{QStringLiteral("more"), QStringLiteral("More")};

// Colours and orientation hold words that occur nowhere else in the picture. A text search for
// "crimson" or "landscape" can therefore only succeed by looking into those two fields.
PuzzlePicture realm() {
    return {QStringLiteral("realm_01"),
            QStringLiteral("Realm I"),
            kRealms,
            std::nullopt,
            std::nullopt,
            {},
            {QStringLiteral("Fantasy"), QStringLiteral("Ink"), QStringLiteral("calm"), {QStringLiteral("castle")},
             {QStringLiteral("crimson"), QStringLiteral("gold")}, QStringLiteral("landscape"), 4}};
}

// Has no facets, so it shows what a set facet does with a picture that gives no value. It also
// serves as the blank base for withDifficulty() and facetOptions().
PuzzlePicture neon() {
    return {QStringLiteral("neon_02"), QStringLiteral("Neon Night II"), {QStringLiteral("neon"), QStringLiteral("Neon Nights")},
            std::nullopt, std::nullopt, {}, {}};
}

// The title shares "neon" with neon() but has no "night", which lets one search text tell the two
// apart. The name of the credit appears in no other field.
PuzzlePicture feed() {
    PuzzlePicture p{QStringLiteral("r-lights"), QStringLiteral("Neon Lights"), kMore, std::nullopt, std::nullopt,
                    QStringLiteral("2025-01-01"), {}};
    p.remote = RemotePicture{QStringLiteral("lights"), {}, {}, QStringLiteral("Jo Lensman"), {}, {}, {}};
    return p;
}

// No length is passed, so the text must end in a null character, as the u"" literals do.
PictureFilter withText(const char16_t *text) {
    PictureFilter filter;
    filter.text = QString::fromUtf16(text);
    return filter;
}

PuzzlePicture withDifficulty(int difficulty) {
    PuzzlePicture p = neon();
    p.facets.difficulty = difficulty;
    return p;
}

// Leaves the other conditions unset, so the level alone decides the result.
PictureFilter withLevel(PictureLevel level) {
    PictureFilter filter;
    filter.level = level;
    return filter;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it fills the
// table of rows for the slot it is named after, which then runs once per row.
class TestPictureFilter : public QObject {
    Q_OBJECT

private slots:
    void isActive_data();
    void isActive();
    void searchTokens_data();
    void searchTokens();
    void matches_data();
    void matches();
    void applyKeepsOrder();
    void levels();
    void facetOptions_data();
    void facetOptions();
    void orientationLabel_data();
    void orientationLabel();
    void bundledFacets_data();
    void bundledFacets();
};

// A filter is active as soon as one condition is set or the text holds something besides blanks.
void TestPictureFilter::isActive_data() {
    QTest::addColumn<PictureFilter>("filter");
    QTest::addColumn<bool>("active");
    QTest::newRow("empty") << PictureFilter() << false;
    QTest::newRow("three spaces") << withText(u"   ") << false;
    // Blank goes beyond the plain space: tab, U+00A0 and U+3000 count as well.
    QTest::newRow("tab, no-break and ideographic space") << withText(u"\t\u00a0\u3000") << false;
    // A line break does not count as blank, so this text makes the filter active.
    // QString::trimmed() would strip it, and so cannot stand in for the rule.
    QTest::newRow("line break") << withText(u" \n ") << true;
    QTest::newRow("a word") << withText(u" a ") << true;
    PictureFilter collection;
    collection.collection = kMore;
    QTest::newRow("collection") << collection << true;
    PictureFilter emptyStyle;
    // A facet set to empty text is still set, unlike one never assigned. To switch a facet off it
    // must be unset, not emptied.
    emptyStyle.style = QString();
    QTest::newRow("style set to empty text") << emptyStyle << true;
    QTest::newRow("level") << withLevel(PictureLevel::easy) << true;
}

void TestPictureFilter::isActive() {
    QFETCH(PictureFilter, filter);
    QFETCH(bool, active);
    QCOMPARE(filter.isActive(), active);
    // Active rows stop here, because what they let through depends on the picture and is tested in
    // matches().
    if (active) return;
    // An inactive filter passes everything, even what it would not match.
    const QList<PuzzlePicture> pictures{realm(), neon(), feed()};
    QCOMPARE(filter.apply(pictures), pictures);
}

// Text is split at spaces and commas, empty pieces are dropped and the rest is put in lower case.
// "  Neon,, Night " gives "neon" and "night".
void TestPictureFilter::searchTokens_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    // The plain literal is turned into a QString by Qt Test, which works because the column was
    // added as QString.
    QTest::newRow("repeated separators") << "  Neon,, Night " << QStringList{QStringLiteral("neon"), QStringLiteral("night")};
    QTest::newRow("comma and space") << "sunset,red sky"
                                     << QStringList{QStringLiteral("sunset"), QStringLiteral("red"), QStringLiteral("sky")};
    QTest::newRow("hyphen joins") << "a-b" << QStringList{QStringLiteral("a-b")};
    // Tab counts as blank in isActive() but does not separate words here, so the two rules must
    // not be merged into one.
    QTest::newRow("tab does not split") << "A\tB" << QStringList{QStringLiteral("a\tb")};
    QTest::newRow("only separators") << " ,, " << QStringList();
}

void TestPictureFilter::searchTokens() {
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(PictureFilter::searchTokens(text), tokens);
}

// Text and facets follow different rules. Words are looked for inside several fields without
// regard to case, and all of them must be found; a facet must equal the picture's value exactly,
// case included.
void TestPictureFilter::matches_data() {
    QTest::addColumn<PictureFilter>("filter");
    QTest::addColumn<PuzzlePicture>("picture");
    QTest::addColumn<bool>("passes");

    QTest::newRow("words in title") << withText(u"  Neon,, Night ") << neon() << true;
    // "Neon Lights" contains "neon" but not "night", and one missing word is enough to fail.
    QTest::newRow("one word missing") << withText(u"  Neon,, Night ") << feed() << false;
    // The title "Realm I" does not contain "realms", so this row passes through the category
    // title.
    QTest::newRow("category title") << withText(u"realms") << realm() << true;
    QTest::newRow("upper case search") << withText(u"CASTLE") << realm() << true;
    // The three words are found in three different fields, so no single field has to hold them
    // all.
    QTest::newRow("facet category, style, mood") << withText(u"fantasy ink calm") << realm() << true;
    QTest::newRow("feed credit") << withText(u"lensman") << feed() << true;
    QTest::newRow("colour not searched") << withText(u"crimson") << realm() << false;
    QTest::newRow("orientation not searched") << withText(u"landscape") << realm() << false;
    // The underscore is no separator, so the word stays "realm_01". The title alone would have
    // matched a search for "realm".
    QTest::newRow("id not searched") << withText(u"realm_01") << realm() << false;

    PictureFilter sameCollection;
    sameCollection.collection = kMore;
    QTest::newRow("collection") << sameCollection << feed() << true;
    PictureFilter retitled;
    // The collection is compared as a whole category, title included. A filter that keeps an old
    // title no longer matches pictures with the same id.
    retitled.collection = PuzzleCategory{QStringLiteral("more"), QStringLiteral("Mehr")};
    QTest::newRow("collection, same id other title") << retitled << feed() << false;

    PictureFilter category;
    category.category = QStringLiteral("fantasy");
    QTest::newRow("facet category is exact") << category << realm() << false;
    // Adding a row stores a copy of the filter, so changing the variable afterwards leaves the
    // earlier row as it was.
    category.category = QStringLiteral("Fantasy");
    QTest::newRow("facet category") << category << realm() << true;
    PictureFilter style;
    style.style = QStringLiteral("Ink");
    QTest::newRow("style") << style << realm() << true;
    // A picture without a style fails a style filter; a missing value is not treated as a match.
    QTest::newRow("style, none given") << style << neon() << false;
    PictureFilter mood;
    mood.mood = QStringLiteral("calm");
    QTest::newRow("mood") << mood << realm() << true;
    PictureFilter colour;
    // One equal entry in the list is enough: realm() has crimson and gold, and gold comes second.
    colour.color = QStringLiteral("gold");
    QTest::newRow("colour listed") << colour << realm() << true;
    colour.color = QStringLiteral("Gold");
    QTest::newRow("colour is exact") << colour << realm() << false;
    PictureFilter orientation;
    orientation.orientation = QStringLiteral("landscape");
    QTest::newRow("orientation") << orientation << realm() << true;
    QTest::newRow("orientation, none given") << orientation << neon() << false;

    // Builds on the style filter that realm() passes, so the text decides both rows.
    PictureFilter facetAndText = style;
    facetAndText.text = QStringLiteral("neon");
    QTest::newRow("facet passes, text fails") << facetAndText << realm() << false;
    facetAndText.text = QStringLiteral("realm");
    QTest::newRow("facet and text pass") << facetAndText << realm() << true;
}

void TestPictureFilter::matches() {
    QFETCH(PictureFilter, filter);
    QFETCH(PuzzlePicture, picture);
    QFETCH(bool, passes);
    QCOMPARE(filter.matches(picture), passes);
}

// The picture that fails stands between the two that pass. The result must close the gap and keep
// feed() ahead of neon(), as in the input.
void TestPictureFilter::applyKeepsOrder() {
    const QList<PuzzlePicture> pictures{feed(), realm(), neon()};
    const QList<PuzzlePicture> passed = withText(u"neon").apply(pictures);
    QCOMPARE(passed, (QList<PuzzlePicture>{feed(), neon()}));
}

void TestPictureFilter::levels() {
    // Tries difficulties from -1 to 6, beyond both ends of the levels. The three lists below then
    // also show that -1, 0 and 6 belong to no level.
    const auto passing = [](PictureLevel level) {
        QList<int> difficulties;
        for (int d = -1; d <= 6; ++d)
            if (withLevel(level).matches(withDifficulty(d))) difficulties << d;
        return difficulties;
    };
    QCOMPARE(passing(PictureLevel::easy), (QList<int>{1, 2}));
    QCOMPARE(passing(PictureLevel::medium), (QList<int>{3}));
    QCOMPARE(passing(PictureLevel::hard), (QList<int>{4, 5}));

    QStringList raws;
    // Each level must survive the trip to its raw text and back. The collected texts also fix the
    // spelling and the order of kAllPictureLevels.
    for (PictureLevel level : kAllPictureLevels) {
        raws << toRaw(level);
        QCOMPARE(pictureLevelFromRaw(toRaw(level)), level);
    }
    QCOMPARE(raws, (QStringList{QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")}));
    // Reading is exact about case: "Easy" is a level, "easy" gives no value.
    QCOMPARE(pictureLevelFromRaw(QStringLiteral("easy")), std::nullopt);
}

// Options are ordered by how often a value occurs, highest first, and ties by code point. Empty
// values give no option.
void TestPictureFilter::facetOptions_data() {
    QTest::addColumn<int>("facet");
    QTest::addColumn<QList<QStringList>>("values"); // one list of values per picture
    QTest::addColumn<QStringList>("options");
    // Makes one single-value list per picture. An empty string still yields a picture, one whose
    // facet is empty.
    const auto row = [](std::initializer_list<QString> values) {
        QList<QStringList> lists;
        for (const QString &v : values) lists << QStringList(v);
        return lists;
    };
    QTest::newRow("by count, empty left out")
        << int(FacetKind::style) << row({QStringLiteral("Ink"), QStringLiteral("Oil"), QStringLiteral("Ink"), QString()})
        << QStringList{QStringLiteral("Ink"), QStringLiteral("Oil")};
    // Both occur once, so the tie rule decides: "I" is U+0049 and "o" is U+006F. The input has
    // them the other way round, so keeping first-seen order would fail.
    QTest::newRow("ties, upper case first") << int(FacetKind::style) << row({QStringLiteral("oil"), QStringLiteral("Ink")})
                                            << QStringList{QStringLiteral("Ink"), QStringLiteral("oil")};
    // In UTF-16 the emoji U+1F600 starts with the unit D83D, which is below FFFD. Comparing code
    // units would put it before U+FFFD; comparing code points puts it last.
    QTest::newRow("ties in code point order")
        << int(FacetKind::mood) << row({QStringLiteral("\U0001F600"), QStringLiteral("\uFFFD"), QStringLiteral("z")})
        << QStringList{QStringLiteral("z"), QStringLiteral("\uFFFD"), QStringLiteral("\U0001F600")};
    QTest::newRow("category") << int(FacetKind::category) << row({QStringLiteral("sea"), QStringLiteral("city"), QStringLiteral("sea")})
                              << QStringList{QStringLiteral("sea"), QStringLiteral("city")};
    QTest::newRow("orientation") << int(FacetKind::orientation) << row({QStringLiteral("square")})
                                 << QStringList{QStringLiteral("square")};
    // Red counts 2 and blue 1, so red leads. If red counted once per picture, the tie would put
    // blue first.
    QTest::newRow("a colour twice in one picture counts twice")
        << int(FacetKind::color)
        << QList<QStringList>{{QStringLiteral("red"), QStringLiteral("red")}, {QStringLiteral("blue")}, {QString()}}
        << QStringList{QStringLiteral("red"), QStringLiteral("blue")};
    QTest::newRow("nothing given") << int(FacetKind::color) << QList<QStringList>{{}, {}} << QStringList();
}

// The facet arrives as an int, which needs no meta-type declaration, and is cast back where it is
// used.
void TestPictureFilter::facetOptions() {
    QFETCH(int, facet);
    QFETCH(QList<QStringList>, values);
    QFETCH(QStringList, options);
    QList<PuzzlePicture> pictures;
    for (const QStringList &value : values) {
        PuzzlePicture p = neon();
        PictureFacets &f = p.facets;
        // value(0) gives an empty string for an empty list, where indexing would be out of range.
        const QString first = value.value(0);
        switch (FacetKind(facet)) {
        case FacetKind::category: f.category = first; break;
        case FacetKind::style: f.style = first; break;
        case FacetKind::mood: f.mood = first; break;
        case FacetKind::color: f.colors = value; break;
        case FacetKind::orientation: f.orientation = first; break;
        }
        // The other facets carry a value that must not leak into this menu.
        if (FacetKind(facet) != FacetKind::style) f.style = QStringLiteral("other");
        pictures << p;
    }
    // The namespace is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(morrowick::facetOptions(pictures, FacetKind(facet)), options);
}

// The ratio of width to height decides, and both bounds belong to square: 1150/1000 = 1.15 and
// 870/1000 = 0.87 are square, while 1.151 is landscape and 0.869 portrait. A side that is zero,
// negative or absent gives empty text.
void TestPictureFilter::orientationLabel_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height"); // -1 for absent
    QTest::addColumn<QString>("label");
    QTest::newRow("3:2") << qint64(1500) << qint64(1000) << "landscape";
    QTest::newRow("2:3") << qint64(1000) << qint64(1500) << "portrait";
    QTest::newRow("upper bound") << qint64(1150) << qint64(1000) << "square";
    QTest::newRow("above upper bound") << qint64(1151) << qint64(1000) << "landscape";
    QTest::newRow("lower bound") << qint64(870) << qint64(1000) << "square";
    QTest::newRow("below lower bound") << qint64(869) << qint64(1000) << "portrait";
    QTest::newRow("zero width") << qint64(0) << qint64(1000) << "";
    QTest::newRow("negative height") << qint64(1000) << qint64(-5) << "";
    QTest::newRow("absent height") << qint64(1000) << qint64(-1) << "";
}

void TestPictureFilter::orientationLabel() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(QString, label);
    // Since -1 stands for an absent height, it cannot be tested as a real number; the negative row
    // uses -5 instead.
    const std::optional<qint64> h = height == -1 ? std::nullopt : std::optional<qint64>(height);
    QCOMPARE(PictureFacets::orientationLabel(width, h), label);
    // Uses the one known side as the height, so an absent width is covered without a row of its
    // own.
    if (height == -1) QCOMPARE(PictureFacets::orientationLabel(std::nullopt, width), QString());
}

// Parsing is all or nothing. Unknown keys, absent keys and nulls are accepted, but one value of
// the wrong type empties the whole table.
void TestPictureFilter::bundledFacets_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<BundledFacets::Table>("table");
    const PictureFacets full{QStringLiteral("sea"), QStringLiteral("Oil"), QStringLiteral("calm"),
                             {QStringLiteral("boat")}, {QStringLiteral("blue")}, QStringLiteral("square"), 3};
    // The key "extra" has no field to go to and must be passed over without failing the entry.
    QTest::newRow("full entry") << QByteArray(R"({"a_01": {"category": "sea", "style": "Oil", "mood": "calm",
        "tags": ["boat"], "colors": ["blue"], "orientation": "square", "difficulty": 3, "extra": [1]}})")
                                << BundledFacets::Table{{QStringLiteral("a_01"), full}};
    // Both entries stay in the table with default facets; having nothing to say about a picture
    // does not drop it.
    QTest::newRow("absent and null mean empty")
        << QByteArray(R"({"a_01": {}, "a_02": {"mood": null, "tags": null, "difficulty": null}})")
        << BundledFacets::Table{{QStringLiteral("a_01"), {}}, {QStringLiteral("a_02"), {}}};
    // 3.0 is a whole number and reads as 3, while 3.5 further down is refused.
    QTest::newRow("whole number written with a point")
        << QByteArray(R"({"a_01": {"difficulty": 3.0}})")
        << BundledFacets::Table{{QStringLiteral("a_01"), PictureFacets{{}, {}, {}, {}, {}, {}, 3}}};
    // Deliberately unfinished JSON: each row that uses it adds a second entry and the closing
    // brace. The first entry is valid, so an empty result shows that a bad neighbour discards it
    // too.
    const QByteArray good = R"({"a_01": {"style": "Oil"}, )";
    QTest::newRow("difficulty as text") << good + R"("a_02": {"difficulty": "3"}})" << BundledFacets::Table();
    QTest::newRow("fractional difficulty") << good + R"("a_02": {"difficulty": 3.5}})" << BundledFacets::Table();
    QTest::newRow("tag not a text") << good + R"("a_02": {"tags": ["x", 2]}})" << BundledFacets::Table();
    QTest::newRow("colours not a list") << good + R"("a_02": {"colors": "red"}})" << BundledFacets::Table();
    QTest::newRow("entry not an object") << good + R"("a_02": "Oil"})" << BundledFacets::Table();
    QTest::newRow("document an array") << QByteArray(R"([{"style": "Oil"}])") << BundledFacets::Table();
    QTest::newRow("not JSON") << QByteArray("{\"a_01\": ") << BundledFacets::Table();
}

void TestPictureFilter::bundledFacets() {
    QFETCH(QByteArray, json);
    QFETCH(BundledFacets::Table, table);
    QCOMPARE(BundledFacets::parse(json), table);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPictureFilter)
#include "tst_picture_filter.moc"
