/*
 * Tests the collection sheet by opening a real view over a fresh progress store and clicking its
 * widgets. Each test first records completions or favourites in the store, then opens the view and
 * reads back its tabs, cards and labels. Clicks on hearts and pictures are checked through the
 * store, the view and the list of picked pictures. Several checks come straight after a click with
 * no event processing between, so they also require the view to update at once.
 */
#include "app/collection_view.h"
#include "presentation/presentation_keys.h"
#include "app/heart_button.h"
#include "pictures/catalogue.h"
#include "presentation/awards_shelf.h"
#include "presentation/settings_view.h"
#include "progress/progress_store.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/segmented_control.h"

#include "screenshots.h"
#include "test_folders.h"

#include <QPointer>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace morrowick;
using namespace morrowick::test;

namespace {

// Answers at once with no image, so cards are built without loading or decoding anything.
PictureThumb::Source noThumbnails() {
    return [](const PuzzlePicture &, QObject *, PictureThumb::Answer answer) { answer(std::nullopt); };
}

// Declare this before the view it opens: the view's signal handler captures this object, and
// locals are destroyed in reverse order, so the view goes first.
struct Collection {
    TestFolders folders;
    ProgressStore progress{folders.defaults()};
    QList<PuzzlePicture> picked;
    QList<PuzzlePicture> pictures = builtInPictures();

    std::unique_ptr<CollectionView> open(bool onAwards) {
        auto view = std::make_unique<CollectionView>(pictures, onAwards, progress, folders.defaults(), nullptr, noThumbnails());
        QObject::connect(view.get(), &CollectionView::picked, [this](const PuzzlePicture &p) { picked.append(p); });
        // The fixed sheet size makes column counts and scroll ranges repeatable.
        view->resize(CollectionView::sheetSize);
        view->show();
        return view;
    }
};

} // namespace

class CollectionViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests, so the widgets they build are measured with the loaded
    // fonts.
    void initTestCase() { Fonts::load(); }
    void emptyTabsShowTheirNotes();
    void finishedRowsAndTheirCards();
    void favouritesInGalleryOrderFollowTheHeart();
    void theThumbnailPicksTheHeartDoesNot();
    void fourColumnsAtTheSheetsWidth();
    void aHeartTurnsInPlaceAndThePageKeepsItsScroll();
};

void CollectionViewTest::emptyTabsShowTheirNotes() {
    Collection c;
    auto view = c.open(false);
    QCOMPARE(view->tab(), CollectionView::Tab::finished);
    QCOMPARE(view->tabs()->segments(),
             (QStringList{QStringLiteral("Finished 0"), QStringLiteral("Favourites 0"), QStringLiteral("Awards")}));
    QVERIFY(view->cards().isEmpty());
    auto *note = view->content()->findChild<LinesLabel *>();
    // QFAIL returns from the test function, so the pointer is not used when it is null.
    if (!note) QFAIL("no note");
    QCOMPARE(note->text(), QStringLiteral("Finish a puzzle and it will be kept here."));
    view->setTab(CollectionView::Tab::favourites);
    // The note is looked up afresh, since the other tab has content of its own.
    note = view->content()->findChild<LinesLabel *>();
    if (!note) QFAIL("no note");
    QCOMPARE(note->text(), QStringLiteral("Tap the heart on a picture to keep it here."));
    // From the rank card it opens on the awards.
    auto awards = c.open(true);
    QCOMPARE(awards->tab(), CollectionView::Tab::awards);
    QVERIFY(qobject_cast<AwardsShelf *>(awards->content()));
}

void CollectionViewTest::finishedRowsAndTheirCards() {
    Collection c;
    const PuzzlePicture picture = builtInPictures()[5];
    // Three completions of one picture must make one row. The row's best line comes from the
    // 500-piece run, the largest, although the 96-piece run was recorded last.
    c.progress.recordCompletion(picture.id, 24, 2, 50);
    c.progress.recordCompletion(picture.id, 500, 3, 3725);
    c.progress.recordCompletion(picture.id, 96, 1, 400);
    c.progress.recordCompletion(QStringLiteral("r-gone"), 48, 3, 60); // a feed picture no longer listed
    auto view = c.open(false);
    // Two ids were recorded but only one is among the pictures given to the view, so the count is
    // 1.
    QCOMPARE(view->tabs()->segments().first(), QStringLiteral("Finished 1"));
    QCOMPARE(view->cards().size(), 1);
    const QList<CollectionView::FinishedRow> rows = view->finishedRows();
    QCOMPARE(rows.first().finished.largestPieces(), 500);
    auto *best = view->cards().first()->findChild<LinesLabel *>(QStringLiteral("bestLine"));
    if (!best) QFAIL("no best line");
    // 3725 seconds is shown as minutes and seconds without hours: 62 * 60 + 5.
    QCOMPARE(best->text(), QStringLiteral("★3 · 62:05"));
    // Relax mode drops the star line; the badges and the share button stay.
    c.folders.defaults().setBool(PresentationKeys::relax.key, true);
    // The cards are asked for again, so this holds whether the view changes the card or builds a
    // new one. The setting must take effect while the view is open.
    QVERIFY(!view->cards().first()->findChild<LinesLabel *>(QStringLiteral("bestLine")));
}

void CollectionViewTest::favouritesInGalleryOrderFollowTheHeart() {
    Collection c;
    // Index 9 is marked before index 2, so the order expected below can only come from the gallery
    // and not from the order of marking. The unlisted id must be left out of the count.
    c.progress.setFavourite(builtInPictures()[9].id, true);
    c.progress.setFavourite(builtInPictures()[2].id, true);
    c.progress.setFavourite(QStringLiteral("r-gone"), true);
    auto view = c.open(false);
    view->setTab(CollectionView::Tab::favourites);
    QCOMPARE(view->tabs()->segments()[1], QStringLiteral("Favourites 2"));
    QStringList ids;
    for (const PuzzlePicture &p : view->favouritePictures()) ids << p.id;
    QCOMPARE(ids, (QStringList{builtInPictures()[2].id, builtInPictures()[9].id}));
    // Un-hearting on the tab removes the card at once.
    auto *heart = view->cards().first()->findChild<HeartButton *>();
    if (!heart) QFAIL("no heart");
    QTest::mouseClick(heart, Qt::LeftButton);
    QCOMPARE(view->cards().size(), 1);
    QCOMPARE(view->tabs()->segments()[1], QStringLiteral("Favourites 1"));
    // The click on the heart must not count as choosing the picture as well.
    QVERIFY(c.picked.isEmpty());
    saveShot(*view, QStringLiteral("collection-favourites"));
}

// At the sheet's 760 points, with enough favourites to scroll, the cards lie in four columns whose
// faces line up with the title.
void CollectionViewTest::fourColumnsAtTheSheetsWidth() {
    Collection c;
    // Sixteen cards make four full rows of four.
    for (int i = 0; i < 16; ++i) c.progress.setFavourite(builtInPictures()[i].id, true);
    auto view = c.open(false);
    view->setTab(CollectionView::Tab::favourites);
    QCOMPARE(view->width(), 760);
    // Lets the layout settle before positions are read.
    QCoreApplication::processEvents();
    // Cards in one column share a left edge, so the number of distinct x positions is the number
    // of columns.
    QSet<int> columns;
    for (const QWidget *card : view->cards()) columns.insert(card->mapTo(view.get(), QPoint()).x());
    QCOMPARE(columns.size(), 4);
    // Each card carries 6 points of room for its shadow: the first face starts at 20, as the title.
    QCOMPARE(*std::min_element(columns.begin(), columns.end()) + 6, 20);
    saveShot(*view, QStringLiteral("collection-four-columns"));
}

// Scrolled down the finished cards, a heart tapped springs where it is: the card is not built again
// and the page does not jump back to the top. On the favourites page the card let go of leaves and
// the page stays where it was.
void CollectionViewTest::aHeartTurnsInPlaceAndThePageKeepsItsScroll() {
    Collection c;
    // Each picture is both finished and a favourite, so both tabs have enough cards to scroll.
    for (int i = 0; i < 20; ++i) {
        c.progress.recordCompletion(builtInPictures()[i].id, 48, 3, 90);
        c.progress.setFavourite(builtInPictures()[i].id, true);
    }
    auto view = c.open(false);
    QCoreApplication::processEvents();
    auto *scroll = view->findChild<QScrollArea *>();
    if (!scroll) QFAIL("no scroll area");
    QScrollBar *bar = scroll->verticalScrollBar();
    // Without a real distance to scroll, the later checks that the position is kept would prove
    // nothing.
    QVERIFY(bar->maximum() > 300);
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    // QPointer turns null when its object is destroyed, which is how the test learns whether the
    // card was built again.
    QPointer<HeartButton> heart = view->cards().last()->findChild<HeartButton *>();
    if (!heart) QFAIL("no heart");
    QTest::mouseClick(heart, Qt::LeftButton);
    // Objects given to deleteLater stay alive until this event is delivered. Without this line a
    // replaced heart would still exist and the next check would pass wrongly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(heart);
    QVERIFY(heart->isSpringing());
    QVERIFY(!heart->isFavourite());
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(view->tabs()->segments()[1], QStringLiteral("Favourites 19"));

    view->setTab(CollectionView::Tab::favourites);
    // The favourites page needs its layout done first, as the halfway point is taken from its
    // scroll range.
    QCoreApplication::processEvents();
    bar->setValue(bar->maximum() / 2);
    const int halfway = bar->value();
    QVERIFY(halfway > 0);
    auto *first = view->cards().first()->findChild<HeartButton *>();
    if (!first) QFAIL("no heart on the favourites page");
    QTest::mouseClick(first, Qt::LeftButton);
    // Twenty favourites less the one let go on the finished tab and the one here. At four columns,
    // 19 and 18 cards both take five rows, so the page keeps its height and the position can stay
    // as it was.
    QCOMPARE(view->cards().size(), 18);
    QCOMPARE(bar->value(), halfway);
}

void CollectionViewTest::theThumbnailPicksTheHeartDoesNot() {
    Collection c;
    const PuzzlePicture picture = builtInPictures()[1];
    c.progress.recordCompletion(picture.id, 48, 3, 90);
    auto view = c.open(false);
    QWidget *card = view->cards().first();
    auto *heart = card->findChild<HeartButton *>();
    if (!heart) QFAIL("no heart");
    QTest::mouseClick(heart, Qt::LeftButton);
    QVERIFY(c.picked.isEmpty());
    QVERIFY(c.progress.favourites().contains(picture.id));
    // The card as it stands after the heart's change (whatever the page made of it), and a click on
    // its picture away from the heart.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The heart is found again through the view, because the earlier card and heart pointers would
    // dangle if the page had replaced the card.
    auto *shownHeart = view->cards().first()->findChild<HeartButton *>();
    if (!shownHeart) QFAIL("no heart after the change");
    QVERIFY(shownHeart->isVisible());
    QWidget *thumb = shownHeart->parentWidget();
    // The heart sits on the thumbnail as its child, so the click goes to the parent, at a point 20
    // right of and 10 below the centre.
    QTest::mouseClick(thumb, Qt::LeftButton, {}, thumb->rect().center() + QPoint(20, 10));
    QCOMPARE(c.picked.size(), 1);
    QCOMPARE(c.picked.first().id, picture.id);
    saveShot(*view, QStringLiteral("collection-finished"));
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(CollectionViewTest)
#include "tst_collection_view.moc"
