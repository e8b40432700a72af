/*
 * Puts the gallery's rules to the test as plain functions: filters, pictures, records and saved
 * puzzles go in, and the tile, menu, badge or text that comes out is compared. No window is
 * opened. Where a rule is a table of cases, a slot ending in _data fills the rows and the slot of
 * the same name runs once for each, fetching the columns by name. The other slots build one small
 * situation and follow it through several calls. Each test makes its own input and leaves nothing
 * behind, so their order does not matter.
 */
#include "app/gallery_rules.h"
#include "pictures/custom_photos.h"
#include "progress/puzzle_key.h"

#include <QTest>

using namespace morrowick;

namespace {

// Both the id and the title are written out, because the rules compare a category as a whole: the
// same id under another title is not the player's own collection.
PuzzleCategory mine() { return {QStringLiteral("mine"), QStringLiteral("My Photos")}; }

// The id serves as the title too, since the tests tell pictures apart by id alone. Facets and
// category stay empty unless given, and an empty one offers nothing to a filter menu.
PuzzlePicture picture(const QString &id, PictureFacets facets = {}, PuzzleCategory category = {}) {
    PuzzlePicture p;
    p.id = id;
    p.title = id;
    p.category = std::move(category);
    p.facets = std::move(facets);
    return p;
}

// Just the stars differ between records here. The time and the count of finishes are filled in so
// that the record reads as one real finish; no test in this program looks at them.
CompletionRecord record(int stars) {
    CompletionRecord r;
    r.bestStars = stars;
    r.bestSeconds = 60;
    r.times = 1;
    return r;
}

} // namespace

// Several slots share their name with the function they check. Inside the class the plain name
// finds the slot, so those calls are written with morrowick:: in front; without it they would not
// compile.
class GalleryRulesTest : public QObject {
    Q_OBJECT

private slots:
    void addPhotoTile_data();
    void addPhotoTile();
    void collectionChoices_data();
    void collectionChoices();
    void badge_data();
    void badge();
    void marksLookAtTheEightCountsAndTheWholeId();
    void countText_data();
    void countText();
    void contentLanguage_data();
    void contentLanguage();
    void menusOfferEveryPictureAndNameTheChoice();
    void aCollectionNoLongerOfferedStillNamesItself();
    void menuValuesWriteOnlyTheirField();
    void placedPercent_data();
    void placedPercent();
    void continueOffersOnlyListedPictures();
    void favouritesCountOnlyListedPictures();
    void dailyDateIsAHeading_data();
    void dailyDateIsAHeading();
};

// The tile for adding a photo belongs to two views: the gallery with nothing filtered, and the
// player's own collection. Any other filter in the table hides it.
void GalleryRulesTest::addPhotoTile_data() {
    QTest::addColumn<PictureFilter>("filter");
    QTest::addColumn<bool>("shown");
    PictureFilter spaces;
    // A search of blanks finds everything, so it has to count as no search at all and keep the
    // tile.
    spaces.text = QStringLiteral("   ");
    PictureFilter searched;
    searched.text = QStringLiteral("castle");
    PictureFilter mineOnly;
    mineOnly.collection = mine();
    // Once the own photos are chosen, a text and a level on top do not take the tile away,
    // although the same text alone does.
    PictureFilter mineAndMore = mineOnly;
    mineAndMore.text = QStringLiteral("castle");
    mineAndMore.level = PictureLevel::hard;
    PictureFilter otherMine;
    // Shares the id "mine" but not the title. A rule that looked at the id alone would show the
    // tile here, and the row expects it hidden.
    otherMine.collection = PuzzleCategory{QStringLiteral("mine"), QStringLiteral("Mine")};
    PictureFilter feedCollection;
    feedCollection.collection = PuzzleCategory{QStringLiteral("feed-sea"), QStringLiteral("Sea")};
    PictureFilter styled;
    styled.style = QStringLiteral("Neon");

    QTest::newRow("nothing filtered") << PictureFilter{} << true;
    QTest::newRow("only spaces typed") << spaces << true;
    QTest::newRow("a search") << searched << false;
    QTest::newRow("a facet") << styled << false;
    QTest::newRow("own photos") << mineOnly << true;
    QTest::newRow("own photos with more filters") << mineAndMore << true;
    QTest::newRow("id mine, another title") << otherMine << false;
    QTest::newRow("a feed collection") << feedCollection << false;
}

void GalleryRulesTest::addPhotoTile() {
    QFETCH(PictureFilter, filter);
    QFETCH(bool, shown);
    QCOMPARE(showsAddPhotoTile(filter), shown);
}

void GalleryRulesTest::collectionChoices_data() {
    QTest::addColumn<QList<PuzzleCategory>>("feedCategories");
    QTest::addColumn<QList<PuzzlePicture>>("feedPictures");
    QTest::addColumn<bool>("hasPhotos");
    QTest::addColumn<QStringList>("ids");
    // Sea stands before Art on purpose: sorting by name or id would turn them round, so the
    // expected ids show that the feed's own order is kept.
    const QList<PuzzleCategory> feed = {{QStringLiteral("feed-sea"), QStringLiteral("Sea")},
                                        {QStringLiteral("feed-art"), QStringLiteral("Art")}};
    // The second picture is what brings More into the list. The first lies in a collection the
    // feed already names, so it adds nothing and Sea is not listed twice.
    const QList<PuzzlePicture> inMore = {picture(QStringLiteral("f1"), {}, feed[0]),
                                         picture(QStringLiteral("f2"), {}, moreCategory())};
    // Has the id of More but another title. It must not bring up a More entry, since choosing that
    // entry would stand for a category this picture is not in.
    const QList<PuzzlePicture> nearlyMore = {picture(QStringLiteral("f3"), {}, {QStringLiteral("more"), QStringLiteral("Others")})};

    QTest::newRow("nothing") << QList<PuzzleCategory>{} << QList<PuzzlePicture>{} << false << QStringList{};
    QTest::newRow("the feed's, in its order") << feed << QList<PuzzlePicture>{} << false
                                              << QStringList{QStringLiteral("feed-sea"), QStringLiteral("feed-art")};
    QTest::newRow("then More, then My Photos") << feed << inMore << true
                                               << QStringList{QStringLiteral("feed-sea"), QStringLiteral("feed-art"),
                                                              QStringLiteral("more"), QStringLiteral("mine")};
    QTest::newRow("More only for exactly that category") << QList<PuzzleCategory>{} << nearlyMore << false << QStringList{};
    QTest::newRow("photos alone") << QList<PuzzleCategory>{} << QList<PuzzlePicture>{} << true
                                  << QStringList{QStringLiteral("mine")};
}

// The rows compare ids, which is enough to settle which collections are offered and in what order.
// Titles are not compared here, except for the last entry when there are photos.
void GalleryRulesTest::collectionChoices() {
    QFETCH(QList<PuzzleCategory>, feedCategories);
    QFETCH(QList<PuzzlePicture>, feedPictures);
    QFETCH(bool, hasPhotos);
    QFETCH(QStringList, ids);
    QStringList got;
    for (const PuzzleCategory &category : morrowick::collectionChoices(feedCategories, feedPictures, hasPhotos))
        got << category.id;
    QCOMPARE(got, ids);
    // Compares the whole category, title included, with the one the photo store uses. Taking
    // last() needs a list that is not empty: each row with photos expects "mine", so the
    // comparison above has already ended the test if nothing came back.
    if (hasPhotos) QCOMPARE(morrowick::collectionChoices(feedCategories, feedPictures, hasPhotos).last(), CustomPhotos::category());
}

// A tile has room for one badge. Stars come first, even over a saved puzzle; relaxed play hides
// them, and then a saved puzzle may show. With best, relax and inProgress all true the badge is
// therefore inProgress, and without the saved puzzle it is none.
void GalleryRulesTest::badge_data() {
    QTest::addColumn<bool>("best");
    QTest::addColumn<bool>("relax");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<TileBadge>("badge");
    QTest::newRow("stars, saved too") << true << false << true << TileBadge::stars;
    QTest::newRow("stars") << true << false << false << TileBadge::stars;
    QTest::newRow("relaxed, saved") << true << true << true << TileBadge::inProgress;
    QTest::newRow("relaxed, finished only") << true << true << false << TileBadge::none;
    QTest::newRow("never finished, saved") << false << false << true << TileBadge::inProgress;
    QTest::newRow("never finished, saved, relaxed") << false << true << true << TileBadge::inProgress;
    QTest::newRow("nothing") << false << false << false << TileBadge::none;
    QTest::newRow("nothing, relaxed") << false << true << false << TileBadge::none;
}

void GalleryRulesTest::badge() {
    QFETCH(bool, best);
    QFETCH(bool, relax);
    QFETCH(bool, inProgress);
    QFETCH(TileBadge, badge);
    TileMarks marks;
    // A picture never finished has no best at all, which is not the same as a best of 0 stars, so
    // the field is left unset for those rows.
    if (best) marks.best = 2;
    marks.inProgress = inProgress;
    QCOMPARE(tileBadge(marks, relax), badge);
}

// The three ids are beginnings of one another: r-1, r-12 and r-123. Storage keys have the form
// id|count, so a search for keys that merely start with the id would hand one picture the marks of
// another.
void GalleryRulesTest::marksLookAtTheEightCountsAndTheWholeId() {
    CompletionMap completions;
    completions[PuzzleKey::storageKey(QStringLiteral("r-12"), 48)] = record(2);
    // Two counts of the same picture are finished, with 2 stars at 48 pieces and 3 at 300. The
    // tile shows the highest, 3, whichever count it came from.
    completions[PuzzleKey::storageKey(QStringLiteral("r-12"), 300)] = record(3);
    // Not one of the eight counts: never looked at.
    completions[PuzzleKey::storageKey(QStringLiteral("r-12"), 100)] = record(5);
    SnapshotMap snapshots;
    // An empty snapshot is enough: a saved puzzle counts as in progress because its key is there,
    // whatever has been placed in it.
    snapshots[PuzzleKey::storageKey(QStringLiteral("r-123"), 24)] = SessionSnapshot{};
    const QSet<QString> favourites = {QStringLiteral("r-12")};

    const TileMarks r12 = tileMarks(QStringLiteral("r-12"), completions, snapshots, favourites);
    QCOMPARE(r12.best, std::optional<int>(3));
    QVERIFY(!r12.inProgress); // r-123's saved puzzle is not r-12's
    QVERIFY(r12.favourite);

    const TileMarks r123 = tileMarks(QStringLiteral("r-123"), completions, snapshots, favourites);
    QCOMPARE(r123.best, std::nullopt);
    QVERIFY(r123.inProgress);
    QVERIFY(!r123.favourite);
    // Nothing is stored under r-1, though both other ids begin with it. All its marks must be at
    // their defaults, which the comparison with an empty TileMarks checks in one go.
    QCOMPARE(tileMarks(QStringLiteral("r-1"), completions, snapshots, favourites), TileMarks{});
}

// Zero takes the plural, as English does; just 1 has the singular. The numbers are wrapped in
// qsizetype because Qt Test wants a row's value to have exactly the type of its column.
void GalleryRulesTest::countText_data() {
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qsizetype(0) << QStringLiteral("0 pictures");
    QTest::newRow("one") << qsizetype(1) << QStringLiteral("1 picture");
    QTest::newRow("many") << qsizetype(227) << QStringLiteral("227 pictures");
}

void GalleryRulesTest::countText() {
    QFETCH(qsizetype, count);
    QFETCH(QString, text);
    QCOMPARE(pictureCountText(count), text);
}

// A language chosen in the game outranks the system's list. Otherwise the list is searched in
// order for a language the content has, and English is the answer when none is found.
void GalleryRulesTest::contentLanguage_data() {
    QTest::addColumn<AppLanguage>("chosen");
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    const QStringList germanSecond = {QStringLiteral("en-GB"), QStringLiteral("de-DE")};
    QTest::newRow("chosen in the game") << AppLanguage::ko << germanSecond << QStringLiteral("ko");
    QTest::newRow("chosen Traditional Chinese") << AppLanguage::zhHant << QStringList{} << QStringLiteral("zh-Hant");
    // English in first place does not end the search: en-GB is passed over and de-DE gives "de".
    // Stopping at the first entry would give this player English.
    QTest::newRow("English first, German second") << AppLanguage::system << germanSecond << QStringLiteral("de");
    QTest::newRow("Chinese without script or region") << AppLanguage::system << QStringList{QStringLiteral("zh")}
                                                       << QStringLiteral("zh-Hans");
    // With no script named, the region decides: Taiwan and Hong Kong read Traditional. A bare "zh"
    // has neither and falls to Simplified, as the row before expects.
    QTest::newRow("Chinese in Taiwan") << AppLanguage::system << QStringList{QStringLiteral("zh-TW")} << QStringLiteral("zh-Hant");
    QTest::newRow("Chinese in Hong Kong") << AppLanguage::system << QStringList{QStringLiteral("zh-HK")}
                                          << QStringLiteral("zh-Hant");
    QTest::newRow("Simplified script named") << AppLanguage::system << QStringList{QStringLiteral("zh-Hans-CN")}
                                             << QStringLiteral("zh-Hans");
    QTest::newRow("only unsupported") << AppLanguage::system
                                      << QStringList{QStringLiteral("en-US"), QStringLiteral("it-IT"), QStringLiteral("pt-BR")}
                                      << QStringLiteral("en");
    QTest::newRow("no list") << AppLanguage::system << QStringList{} << QStringLiteral("en");
}

void GalleryRulesTest::contentLanguage() {
    QFETCH(AppLanguage, chosen);
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(morrowick::contentLanguage(chosen, preferred), language);
}

// Follows one filter through the menus built for two pictures. The third argument, the collections
// on offer, is empty, so the last menu has nothing to open.
void GalleryRulesTest::menusOfferEveryPictureAndNameTheChoice() {
    PictureFacets sea;
    sea.colors = {QStringLiteral("blue"), QStringLiteral("teal")};
    sea.orientation = QStringLiteral("landscape");
    sea.style = QStringLiteral("Painterly");
    PictureFacets dusk;
    dusk.colors = {QStringLiteral("blue")};
    dusk.orientation = QStringLiteral("portrait");
    // Blue is in both pictures and teal in one, so the colour menu must list blue first with a
    // count of 2 against 1.
    const QList<PuzzlePicture> pictures = {picture(QStringLiteral("a"), sea), picture(QStringLiteral("b"), dusk)};
    PictureFilter filter;
    filter.color = QStringLiteral("teal");
    filter.level = PictureLevel::medium;

    const QList<FilterMenuModel> menus = filterMenus(filter, pictures, {});
    // The checks below pick menus by position, so the order is part of what is tested: a menu put
    // in between would shift them. Checking the size first also keeps those positions within the
    // list.
    QCOMPARE(menus.size(), 7);
    const FilterMenuModel &colour = menus[3];
    QCOMPARE(colour.kind, FilterMenuModel::Kind::color);
    // Labels are the capitalised forms; values stay as stored, most frequent first.
    QCOMPARE(colour.choices, (QList<FilterMenuModel::Choice>{{QStringLiteral("Blue"), QStringLiteral("blue")},
                                                              {QStringLiteral("Teal"), QStringLiteral("teal")}}));
    QCOMPARE(colour.chosenLabel, std::optional<QString>(QStringLiteral("Teal")));
    QCOMPARE(colour.chipText(), QStringLiteral("Colour: Teal"));
    QCOMPARE(menus[4].choices.first().label, QStringLiteral("Landscape"));
    // No orientation is chosen, so the chip bears the menu's bare name. A chosen value would
    // follow it after a colon, as with the colour above.
    QCOMPARE(menus[4].chipText(), QStringLiteral("Shape"));
    // No picture has a mood or a category: nothing to offer, so the menu is off. Level always offers.
    QVERIFY(!menus[2].isEnabled());
    QVERIFY(!menus[0].isEnabled());
    QVERIFY(menus[5].isEnabled());
    QCOMPARE(menus[5].chipText(), QStringLiteral("Level: Medium"));
    QVERIFY(!menus[6].isEnabled()); // no collections
    // Each word gets a capital and the rest is lowered, so a value stored all in capitals reads
    // like the others.
    QCOMPARE(capitalised(QStringLiteral("ink wash")), QStringLiteral("Ink Wash"));
    QCOMPARE(capitalised(QStringLiteral("LANDSCAPE")), QStringLiteral("Landscape"));
}

// The filter holds a whole category, title included, so the menu can name it with no collections
// on offer. A facet is held as a bare value and gets its label from the choices, so it loses its
// name along with them.
void GalleryRulesTest::aCollectionNoLongerOfferedStillNamesItself() {
    PictureFilter filter;
    filter.collection = mine();
    const QList<FilterMenuModel> menus = filterMenus(filter, {}, {});
    QCOMPARE(menus[6].chosenLabel, std::optional<QString>(QStringLiteral("My Photos")));
    // Having a label does not switch the menu on; that depends on there being choices to pick
    // from.
    QVERIFY(!menus[6].isEnabled());
    // A facet value that left the pictures keeps filtering but names nothing.
    PictureFilter styled;
    styled.style = QStringLiteral("Neon");
    QCOMPARE(filterMenus(styled, {}, {})[1].chosenLabel, std::nullopt);
    QCOMPARE(filterMenus(styled, {}, {})[1].chipText(), QStringLiteral("Style"));
}

// A menu hands back plain text, which is turned into the type of its field. The text and the mood
// are set beforehand to show that the other fields come through untouched.
void GalleryRulesTest::menuValuesWriteOnlyTheirField() {
    PictureFilter filter;
    filter.text = QStringLiteral("castle");
    filter.mood = QStringLiteral("Calm");
    const QList<PuzzleCategory> offered = {mine()};

    // The id "mine" is looked up among the offered collections, and the full category found there
    // goes into the filter.
    PictureFilter next = withMenuValue(filter, FilterMenuModel::Kind::collection, QStringLiteral("mine"), offered);
    QCOMPARE(next.collection, std::optional<PuzzleCategory>(mine()));
    QCOMPARE(next.text, filter.text);
    QCOMPARE(next.mood, filter.mood);
    // Starts from a filter that already has a collection. An id not on offer therefore has to
    // clear the field; leaving it alone would keep the old collection and fail here.
    QCOMPARE(withMenuValue(next, FilterMenuModel::Kind::collection, QStringLiteral("gone"), offered).collection, std::nullopt);
    QCOMPARE(withMenuValue(next, FilterMenuModel::Kind::collection, std::nullopt, offered).collection, std::nullopt);

    next = withMenuValue(filter, FilterMenuModel::Kind::level, QStringLiteral("Hard"), offered);
    QCOMPARE(next.level, std::optional(PictureLevel::hard));
    // The same holds for a level: a name that is no level clears the one chosen before, so
    // "Tricky" does not leave Hard in place.
    QCOMPARE(withMenuValue(next, FilterMenuModel::Kind::level, QStringLiteral("Tricky"), offered).level, std::nullopt);
    next = withMenuValue(filter, FilterMenuModel::Kind::mood, std::nullopt, offered);
    QCOMPARE(next.mood, std::nullopt);
    QCOMPARE(next.text, filter.text);
}

// The share is rounded down. Two of three is 66.67 and gives 66; 199 of 200 is 99.5 and gives 99,
// so a puzzle with a piece left does not read as 100. With no pieces at all the answer is 0, and
// the division by zero must be avoided.
void GalleryRulesTest::placedPercent_data() {
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("tray");
    QTest::addColumn<int>("percent");
    QTest::newRow("two of three") << 2 << 1 << 66;
    QTest::newRow("one short of two hundred") << 199 << 1 << 99;
    QTest::newRow("none placed") << 0 << 5 << 0;
    QTest::newRow("nothing at all") << 0 << 0 << 0;
}

void GalleryRulesTest::placedPercent() {
    QFETCH(int, placed);
    QFETCH(int, tray);
    QFETCH(int, percent);
    SessionSnapshot snapshot;
    // Both lists count from 0, so the same numbers turn up in each. That does no harm, since the
    // percentage comes from the sizes of the lists: 2 placed and 1 in the tray make 3 pieces.
    for (int i = 0; i < placed; ++i) snapshot.placed.append(i);
    for (int i = 0; i < tray; ++i) snapshot.tray.append(i);
    QCOMPARE(morrowick::placedPercent(snapshot), percent);
}

// The saved puzzles decide the order and the listed pictures merely filter it: b comes before a
// although the list has a first. One picture saved at two counts gives two items.
void GalleryRulesTest::continueOffersOnlyListedPictures() {
    const QList<PuzzlePicture> listed = {picture(QStringLiteral("a")), picture(QStringLiteral("b"))};
    SessionSnapshot snapshot;
    const QList<PuzzleInProgress> saved = {
        {{QStringLiteral("b"), 96}, snapshot},
        {{QStringLiteral("gone"), 48}, snapshot}, // its picture left the feed: kept, not offered
        {{QStringLiteral("b"), 1000}, snapshot},
        {{QStringLiteral("a"), 12}, snapshot},
    };
    QStringList keys;
    for (const ContinueItem &item : continueItems(saved, listed)) keys << item.key.storageKey();
    QCOMPARE(keys, (QStringList{QStringLiteral("b|96"), QStringLiteral("b|1000"), QStringLiteral("a|12")}));
    QVERIFY(continueItems(saved, {}).isEmpty());
}

// Three favourites are stored but one is not in the list, so the count is 2. Counting the stored
// set would promise more pictures than the gallery can show.
void GalleryRulesTest::favouritesCountOnlyListedPictures() {
    const QList<PuzzlePicture> listed = {picture(QStringLiteral("a")), picture(QStringLiteral("b")), picture(QStringLiteral("c"))};
    QCOMPARE(listedFavourites(listed, {QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("left-the-feed")}), 2);
    QCOMPARE(listedFavourites(listed, {}), 0);
}

// The order of day and month, the punctuation and the capital differ by language, so each row
// spells out the full text. The day has a single digit to show that no zero is put before it.
void GalleryRulesTest::dailyDateIsAHeading_data() {
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << AppLanguage::en << QStringLiteral("Saturday, Jan 2");
    QTest::newRow("es") << AppLanguage::es << QStringLiteral("Sábado, 2 de enero");
    QTest::newRow("fr") << AppLanguage::fr << QStringLiteral("Samedi 2 janvier");
    QTest::newRow("de") << AppLanguage::de << QStringLiteral("Samstag, 2. Jan.");
    QTest::newRow("ja") << AppLanguage::ja << QStringLiteral("1月2日 土曜日");
    QTest::newRow("ko") << AppLanguage::ko << QStringLiteral("1월 2일 토요일");
}

// The daily card's date is its heading: a capital first, and the month in full where the short
// form would read as an abbreviation in a heading.
void GalleryRulesTest::dailyDateIsAHeading() {
    QFETCH(AppLanguage, language);
    QFETCH(QString, expected);
    QCOMPARE(dailyDateText(QDate(2027, 1, 2), language), expected);
}

// Supplies main() with an application for the tests. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GalleryRulesTest)
#include "tst_gallery_rules.moc"
