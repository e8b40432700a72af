/*
 * Checks the sheet on which a player picks a piece count, from its static rules up to clicks on
 * its buttons. The rules run on rows of data: which count is chosen first, what the main button
 * says and how a credit reads. The other tests build real widgets on a ProgressStore and settings
 * taken from TestFolders, click them, then read back their state, signals and stored settings.
 * Folders and store are declared before the widgets so that they outlive them.
 */
#include "app/heart_button.h"
#include "presentation/presentation_keys.h"
#include "app/app_keys.h"
#include "app/piece_count_sheet.h"
#include "pictures/catalogue.h"
#include "pictures/custom_photos.h"
#include "presentation/settings_controls.h"
#include "presentation/settings_view.h"
#include "presentation/text_button.h"
#include "progress/progress_store.h"
#include "progress/puzzle_key.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"

#include "test_folders.h"

#include <QPushButton>
#include "screenshots.h"

#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

const QString kLastCount = AppKeys::lastPieceCount;

// Piece numbers run on from the placed list into the tray, so no piece is in both: snapshotOf(2,
// 1) gives placed {0, 1} and tray {2}. The total need not match the count it is saved under, as
// the share is worked out from the two lists.
SessionSnapshot snapshotOf(int placed, int tray) {
    SessionSnapshot snapshot;
    for (int i = 0; i < placed; ++i) snapshot.placed.append(i);
    for (int i = 0; i < tray; ++i) snapshot.tray.append(placed + i);
    return snapshot;
}

PuzzlePicture feedPicture(std::optional<QString> credit, std::optional<QString> license) {
    PuzzlePicture picture;
    picture.id = QStringLiteral("r-sea");
    picture.title = QStringLiteral("Sea");
    picture.remote = RemotePicture{QStringLiteral("sea"), QUrl(QStringLiteral("https://example.org/p/sea.jpg")),
                                   QUrl(QStringLiteral("https://example.org/t/sea.jpg")), std::move(credit),
                                   std::move(license), std::nullopt, std::nullopt};
    return picture;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row, so
// the two must be renamed together. QFETCH finds a column by the variable's name at run time, so a
// mismatch still compiles.
class PieceCountSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fonts::load(); }
    void defaultCount_data();
    void defaultCount();
    void resumeShare_data();
    void resumeShare();
    void creditLine_data();
    void creditLine();
    void recordsAndSavedPuzzlesOnTheTiles();
    void startStoresTheCountAndClosingDoesNot();
    void removeOnlyForOwnPhotos();
    void aLongTitleWraps();
    void twoHeartsOfOnePictureAgree();
};

void PieceCountSheetTest::defaultCount_data() {
    QTest::addColumn<QList<int>>("saved");
    QTest::addColumn<std::optional<qint64>>("last");
    QTest::addColumn<int>("count");
    // 300 stands before 96 and 150 is stored as the last count, so neither the first save nor the
    // last count may win over the smallest save.
    QTest::newRow("the smallest saved puzzle wins") << QList<int>{300, 96} << std::optional<qint64>(150) << 96;
    QTest::newRow("the last count started") << QList<int>{} << std::optional<qint64>(150) << 150;
    // 100 is not among the counts on offer, so it is passed over and 48 is used, as with nothing
    // stored.
    QTest::newRow("a last count that is no option") << QList<int>{} << std::optional<qint64>(100) << 48;
    QTest::newRow("nothing stored") << QList<int>{} << std::optional<qint64>() << 48;
    QTest::newRow("a saved count that is no option") << QList<int>{100} << std::optional<qint64>(24) << 24;
}

void PieceCountSheetTest::defaultCount() {
    QFETCH(QList<int>, saved);
    QFETCH(std::optional<qint64>, last);
    QFETCH(int, count);
    SnapshotMap snapshots;
    for (int pieces : saved) snapshots[PuzzleKey::storageKey(QStringLiteral("p"), pieces)] = snapshotOf(1, 1);
    // A smaller saved puzzle of another picture whose id also begins with p. Were saves matched by
    // that bare prefix, 12 would win in every row.
    snapshots[PuzzleKey::storageKey(QStringLiteral("p-other"), 12)] = snapshotOf(1, 1);
    QCOMPARE(PieceCountSheet::defaultCount(snapshots, QStringLiteral("p"), last), count);
}

void PieceCountSheetTest::resumeShare_data() {
    QTest::addColumn<int>("placed");
    QTest::addColumn<int>("tray");
    QTest::addColumn<QString>("label");
    // 2 of 3 pieces is 66.67 percent, and the label drops the fraction instead of rounding up to
    // 67.
    QTest::newRow("two of three") << 2 << 1 << QStringLiteral("Resume · 66%");
    // 199 of 200 is 99.5 percent; rounding up would say 100 for a puzzle that still lacks a piece.
    QTest::newRow("one short of all") << 199 << 1 << QStringLiteral("Resume · 99%");
    // With no pieces the share would be 0 divided by 0, yet a save that exists has to read as 0
    // percent.
    QTest::newRow("nothing in it") << 0 << 0 << QStringLiteral("Resume · 0%");
}

void PieceCountSheetTest::resumeShare() {
    QFETCH(int, placed);
    QFETCH(int, tray);
    QFETCH(QString, label);
    SnapshotMap snapshots;
    snapshots[PuzzleKey::storageKey(QStringLiteral("p"), 96)] = snapshotOf(placed, tray);
    const auto fraction = PieceCountSheet::resumeFraction(snapshots, QStringLiteral("p"), 96);
    QVERIFY(fraction.has_value());
    QCOMPARE(PieceCountSheet::mainButtonLabel(fraction), label);
    // A count without a save gives no value, which differs from a share of 0: the first leads to
    // Start, the second to Resume.
    QCOMPARE(PieceCountSheet::resumeFraction(snapshots, QStringLiteral("p"), 48), std::nullopt);
    QCOMPARE(PieceCountSheet::mainButtonLabel(std::nullopt), QStringLiteral("Start"));
}

void PieceCountSheetTest::creditLine_data() {
    QTest::addColumn<PuzzlePicture>("picture");
    QTest::addColumn<QString>("line");
    QTest::newRow("credit and licence") << feedPicture(QStringLiteral("Ana Ruiz"), QStringLiteral("CC BY 4.0"))
                                        << QStringLiteral("Credit: Ana Ruiz · CC BY 4.0");
    QTest::newRow("licence alone") << feedPicture(std::nullopt, QStringLiteral("CC0")) << QStringLiteral("CC0");
    QTest::newRow("credit alone") << feedPicture(QStringLiteral("Ana Ruiz"), std::nullopt) << QStringLiteral("Credit: Ana Ruiz");
    // A null QString compares equal to an empty one, so this row accepts either.
    QTest::newRow("neither") << feedPicture(std::nullopt, std::nullopt) << QString();
    QTest::newRow("built in") << builtInPictures().first() << QString();
    PuzzlePicture photo;
    photo.id = QStringLiteral("mine-1");
    photo.category = CustomPhotos::category();
    photo.fileURL = QStringLiteral("/tmp/none.jpg");
    QTest::newRow("own photo") << photo << QString();
}

void PieceCountSheetTest::creditLine() {
    QFETCH(PuzzlePicture, picture);
    QFETCH(QString, line);
    QCOMPARE(PieceCountSheet::creditLine(picture), line);
}

void PieceCountSheetTest::recordsAndSavedPuzzlesOnTheTiles() {
    TestFolders folders;
    ProgressStore progress(folders.defaults());
    const PuzzlePicture picture = builtInPictures().first();
    progress.recordCompletion(picture.id, 48, 3, 245);
    progress.saveSnapshot(snapshotOf(2, 1), picture.id, 48);
    progress.saveSnapshot(snapshotOf(5, 5), picture.id, 150);
    PieceCountSheet sheet(picture, progress, folders.defaults());
    // The tiles stand in the order of the eight counts: 12, 24, 48, 96, 150, 300, 500, 1000.
    const QHash<int, qsizetype> place = {{12, 0}, {48, 2}, {150, 4}};
    // place.value gives 0 for a count it does not hold, which would quietly read the tile for 12.
    // Add a count to place before asking for its tile here.
    const auto tile = [&](int count) { return sheet.tiles().at(place.value(count)); };
    // The smallest saved puzzle is chosen; its record stands on its tile, and Start offers to resume.
    QCOMPARE(sheet.count(), 48);
    // The record is shown although 48 also has a save, which by itself would read In progress as
    // on 150. 245 seconds are 4 minutes and 5 seconds.
    QCOMPARE(tile(48)->status(), QStringLiteral("★3 · 4:05"));
    QVERIFY(tile(48)->isSelected());
    QCOMPARE(sheet.startButton()->text(), QStringLiteral("Resume · 66%"));
    QCOMPARE(tile(150)->status(), QStringLiteral("In progress"));
    QCOMPARE(tile(12)->status(), QStringLiteral(" "));
    // The label follows the tile chosen.
    QTest::mouseClick(tile(12), Qt::LeftButton);
    QCOMPARE(sheet.count(), 12);
    QCOMPARE(sheet.startButton()->text(), QStringLiteral("Start"));
    // Relax mode names no stars and no times.
    folders.defaults().setBool(PresentationKeys::relax.key, true);
    // The sheet was built before the setting changed, so the status has to follow it while the
    // sheet stays open.
    QCOMPARE(tile(48)->status(), QStringLiteral("Finished"));
}

void PieceCountSheetTest::startStoresTheCountAndClosingDoesNot() {
    TestFolders folders;
    ProgressStore progress(folders.defaults());
    QList<int> started;
    {
        // The inner block destroys this sheet before the next one is made, so the count has to
        // reach that one through the settings.
        PieceCountSheet sheet(builtInPictures().first(), progress, folders.defaults());
        connect(&sheet, &PieceCountSheet::startRequested, this, [&](int count) { started.append(count); });
        QTest::mouseClick(sheet.tiles()[5], Qt::LeftButton); // 300
        QVERIFY(!folders.defaults().contains(kLastCount));
        QTest::mouseClick(sheet.startButton(), Qt::LeftButton);
        QCOMPARE(started, QList<int>{300});
        QCOMPARE(folders.defaults().integer(kLastCount), std::optional<qint64>(300));
    }
    // Another picture, with nothing saved for it, so its first count can come from the stored 300
    // alone.
    PieceCountSheet next(builtInPictures()[1], progress, folders.defaults());
    connect(&next, &PieceCountSheet::startRequested, this, [&](int count) { started.append(count); });
    QCOMPARE(next.count(), 300);
    QTest::mouseClick(next.tiles()[0], Qt::LeftButton);
    next.closeButton()->click();
    QCOMPARE(started.size(), 1);
    QCOMPARE(folders.defaults().integer(kLastCount), std::optional<qint64>(300));
}

void PieceCountSheetTest::aLongTitleWraps() {
    TestFolders folders;
    ProgressStore progress(folders.defaults());
    PuzzlePicture photo = builtInPictures().first();
    photo.title = QStringLiteral("The harbour at dawn with the fishing boats coming home");
    PieceCountSheet sheet(photo, progress, folders.defaults());
    sheet.resize(PieceCountSheet::sheetSize);
    sheet.show();
    QCoreApplication::processEvents();
    const QStringList lines = sheet.titleLabel()->shownLines();
    QCOMPARE(lines.size(), 2);
    // Joined with a space the lines give back the whole title, so wrapping neither drops words nor
    // cuts them short.
    QCOMPARE(lines.join(u' '), photo.displayTitle());
}

void PieceCountSheetTest::removeOnlyForOwnPhotos() {
    TestFolders folders;
    ProgressStore progress(folders.defaults());
    PuzzlePicture photo;
    photo.id = QStringLiteral("mine-1");
    photo.title = QStringLiteral("Beach");
    photo.category = CustomPhotos::category();
    photo.fileURL = folders.support() + QStringLiteral("/none.jpg");
    int removed = 0;
    PieceCountSheet own(photo, progress, folders.defaults());
    connect(&own, &PieceCountSheet::removeRequested, this, [&] { ++removed; });
    own.resize(PieceCountSheet::sheetSize);
    own.show();
    if (!own.removeButton()) QFAIL("no Remove for an own photo");
    // The first click only asks, saying what goes with the photo; keeping it changes nothing.
    QTest::mouseClick(own.removeButton(), Qt::LeftButton);
    QCOMPARE(removed, 0);
    QVERIFY(own.removalQuestion()->isVisible());
    QVERIFY(!own.removeButton()->isVisible());
    saveShot(own, QStringLiteral("sheet-remove-photo"));
    QTest::mouseClick(own.keepButton(), Qt::LeftButton);
    QCOMPARE(removed, 0);
    QVERIFY(!own.removalQuestion()->isVisible());
    QVERIFY(own.removeButton()->isVisible());
    // Asked again and answered, it goes.
    QTest::mouseClick(own.removeButton(), Qt::LeftButton);
    QTest::mouseClick(own.confirmRemoveButton(), Qt::LeftButton);
    QCOMPARE(removed, 1);
    // Same id and file, with just the category's title changed: that is enough for it not to count
    // as an own photo.
    PuzzlePicture almost = photo;
    almost.category.title = QStringLiteral("Mine");
    PieceCountSheet other(almost, progress, folders.defaults());
    // Where removal is not offered the accessor returns null, so callers must test it before use.
    QVERIFY(!other.removeButton());
    PieceCountSheet builtIn(builtInPictures().first(), progress, folders.defaults());
    QVERIFY(!builtIn.removeButton());
}

// Both buttons stand on one store and one id. A click on either changes the store, and the other
// has to follow without being touched, in both directions.
void PieceCountSheetTest::twoHeartsOfOnePictureAgree() {
    TestFolders folders;
    ProgressStore progress(folders.defaults());
    HeartButton first(QStringLiteral("realm_01"), progress);
    HeartButton second(QStringLiteral("realm_01"), progress);
    QCOMPARE(first.symbol(), QStringLiteral("heart"));
    QCOMPARE(first.accessibleName(), QStringLiteral("Add to favourites"));
    QTest::mouseClick(&first, Qt::LeftButton);
    QVERIFY(progress.favourites().contains(QStringLiteral("realm_01")));
    QCOMPARE(second.symbol(), QStringLiteral("heart.fill"));
    QCOMPARE(second.accessibleName(), QStringLiteral("Remove from favourites"));
    QTest::mouseClick(&second, Qt::LeftButton);
    QVERIFY(!progress.favourites().contains(QStringLiteral("realm_01")));
    QCOMPARE(first.symbol(), QStringLiteral("heart"));
}

// The class is declared in a .cpp file, so its moc output has to be included after it, or the
// Q_OBJECT parts would be undefined at link time.
QTEST_MAIN(PieceCountSheetTest)
#include "tst_piece_count_sheet.moc"
