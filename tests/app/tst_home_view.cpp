#include "app/collection_view.h"
#include "app/app_keys.h"
#include "app/filter_bar.h"
#include "app/gallery_cards.h"
#include "app/help_view.h"
#include "app/home_top_bar.h"
#include "app/home_view.h"
#include "ui/cross_fade.h"
#include "ui/spinner.h"
#include "ui/adaptive_grid.h"
#include "app/picture_grid.h"
#include "app/picture_tile.h"
#include "app/piece_count_sheet.h"
#include "pictures/catalogue.h"
#include "platform/build_config.h"
#include "presentation/palette.h"
#include "presentation/rank_card.h"
#include "presentation/rank_summary_card.h"
#include "presentation/settings_controls.h"
#include "presentation/settings_view.h"
#include "presentation/text_button.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/sheet_host.h"

#include "gallery_fixture.h"
#include "pixel_probe.h"
#include "png_bytes.h"
#include "screenshots.h"
#include "stepped_clock.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace morrowick;
using namespace morrowick::test;

namespace {

const QString kHelpSeen = AppKeys::helpSeen.key;

// One call of the gallery's start callback. The daily flag tells a start from the daily card from
// one that resumes a saved puzzle, which may be the same picture.
struct Started {
    QString id;
    int pieces = 0;
    bool daily = false;
};

// A gallery in a window of the usual size, shown, with what it starts recorded.
struct ShownHome {
    // Built in the constructor's body, when the list that the callback appends to already exists.
    std::unique_ptr<HomeView> home;
    QList<Started> started;

    // The callback given to the gallery captures this object's address, so a ShownHome has to stay
    // where it was built; moved elsewhere, it would leave the starts going to the old place.
    ShownHome() {
        home = std::make_unique<HomeView>([this](const PuzzlePicture &p, int pieces, bool daily) {
            started.append({p.id, pieces, daily});
        });
        home->resize(980, 760);
        home->show();
        (void)QTest::qWaitForWindowExposed(home.get());
        // Exposure alone does not mean that all posted events are handled; this pass delivers
        // those still queued before a test looks at the widgets.
        QCoreApplication::processEvents();
    }
    // Null when no sheet is open. Tests pass the result through qobject_cast, which gives null for
    // a null or a different kind of sheet, so one check covers both.
    [[nodiscard]] QWidget *sheet() const { return home->sheets()->currentSheet(); }
    // Waits for the sheet's move to end and closes it.
    void closeSheet() const {
        // Dismissing only begins the close. The wait then runs the event loop until there is
        // neither a current sheet nor one still closing, for at most three seconds; its result is
        // dropped, so a timeout shows up only in the caller's next check.
        home->sheets()->dismiss();
        (void)QTest::qWaitFor([this] { return !home->sheets()->currentSheet() && !home->sheets()->isClosing(); }, 3000);
    }
};

// Calls back for every event of the objects it is installed on.
class FunctionEventFilter : public QObject {
public:
    explicit FunctionEventFilter(std::function<bool(QObject *, QEvent *)> filter) : m_filter(std::move(filter)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_filter(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_filter;
};

// Returns the full path of the new file, or an empty string when it cannot be opened for writing.
// The QFile closes as the function returns, so the bytes are flushed before the caller imports the
// file.
QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes) {
    QFile file(folder + u'/' + name);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return file.fileName();
}

// Encodes a picture of one flat colour in memory. Even the 20001 by 2 strip needs only 160,008
// bytes as pixels, at four bytes each, so oversized dimensions cost little to make.
QByteArray pngOf(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(120, 160, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH carry it. The
// macro specialises a template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ImportProblem)

class HomeViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theFirstVisitOpensHelpAndRemembersIt();
    void theFirstFrameComesBeforeTheSheetAndTheFeed();
    void helpClosesAndOpensItsLinks();
    void aRebuiltRankShowsItsSummaryOnce();
    void theFilterBarFollowsTypingMenusAndClear();
    void shelvesAndTheAddTileFollowTheFilter();
    void aFailedImportChangesNothing_data();
    void aFailedImportChangesNothing();
    void anImportedPhotoOpensItsSheet();
    void theTopBarSwitchesSoundAndOpensSheets();
    void theOfflineNoteNeedsAFailureAndNoFeedPictures();
    void theDailyCardContinueRowAndCollectionCard();
    void screenshots_data();
    void screenshots();
    void dailyCardInEveryLanguage();
    void theDailyCardTurnsAtMidnight();
    void theDailyPictureFadesInWhenItArrives();
    void theFeedsPictureOfTheDayIsTheDailyPuzzle();
    void fourColumnsFromTheSmallestWindow_data();
    void fourColumnsFromTheSmallestWindow();
    void tilesADragBringsInAskOnceItStops();
    void sheetScreenshots_data();
    void sheetScreenshots();
};

// Done once for the whole run, before any gallery lays out its text.
void HomeViewTest::initTestCase() { Fonts::load(); }

// Takes the addresses the game asks the desktop to open, instead of a browser.
class OpenedLinks : public QObject {
    Q_OBJECT

public:
    OpenedLinks() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~OpenedLinks() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

void HomeViewTest::helpClosesAndOpensItsLinks() {
    GalleryServices services;
    services.folders.defaults().set(AppKeys::helpSeen, true);
    ShownHome shown;
    shown.home->openHelp();
    auto *help = qobject_cast<HelpView *>(shown.sheet());
    if (!help) QFAIL("no help");
    // Its two links open the game's page and its privacy page.
    OpenedLinks links;
    QVERIFY(help->supportLink()->isEnabled() && help->privacyLink()->isEnabled());
    QTest::mouseClick(help->supportLink(), Qt::LeftButton);
    QTest::mouseClick(help->privacyLink(), Qt::LeftButton);
    QCOMPARE(links.urls, (QList<QUrl>{BuildConfig::homePageUrl(), BuildConfig::privacyUrl()}));
    // Its close button closes it, and the gallery knows.
    QVERIFY(shown.home->showsHelp());
    QTest::mouseClick(help->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!shown.home->sheets()->currentSheet() && !shown.home->sheets()->isClosing());
    QVERIFY(!shown.home->showsHelp());
    // An address that is not https is never opened.
    QVERIFY(!HelpView::isOpenableLink(QUrl(QStringLiteral("http://morrowick.app/"))));
    QVERIFY(!HelpView::isOpenableLink(QUrl(QStringLiteral("file:///etc/passwd"))));
}

// The stored flag and the gallery's own welcome state are checked apart: the flag turns true at
// once, while the welcome lasts as long as the gallery that began with it.
void HomeViewTest::theFirstVisitOpensHelpAndRemembersIt() {
    GalleryServices services;
    {
        // The inner scope destroys this gallery before the second one is built, so the second
        // visit can know of the first only through the services.
        ShownHome shown;
        auto *help = qobject_cast<HelpView *>(shown.sheet());
        if (!help) QFAIL("no help on the first visit");
        QVERIFY(help->isFirstRun());
        QCOMPARE(help->titleText(), QStringLiteral("Welcome to Morrowick"));
        QCOMPARE(help->bottomButton()->text(), QStringLiteral("Let's play"));
        // Stored as soon as the gallery shows, before help is closed.
        QCOMPARE(services.folders.defaults().boolValue(kHelpSeen), std::optional(true));
        // The stored flag is already true here, yet this gallery still counts as the welcome. That
        // is why help reopened further down is a first run again.
        QVERIFY(shown.home->isWelcome());
        QTest::mouseClick(help->bottomButton(), Qt::LeftButton);
        QTRY_VERIFY(!shown.home->sheets()->currentSheet() && !shown.home->sheets()->isClosing());
        QVERIFY(!shown.home->showsHelp());
        // Help asked for again in the same gallery still welcomes.
        shown.home->openHelp();
        auto *again = qobject_cast<HelpView *>(shown.sheet());
        if (!again) QFAIL("no help");
        QVERIFY(again->isFirstRun());
    }
    // A new gallery on the same services finds the flag set: no sheet opens by itself, and help
    // asked for has its ordinary title and button.
    ShownHome second;
    QVERIFY(!second.sheet());
    QVERIFY(!second.home->isWelcome());
    second.home->openHelp();
    auto *help = qobject_cast<HelpView *>(second.sheet());
    if (!help) QFAIL("no help");
    QCOMPARE(help->titleText(), QStringLiteral("How to play"));
    QCOMPARE(help->bottomButton()->text(), QStringLiteral("Done"));
}

// The gallery's first frame is drawn before the welcome sheet is made and the feed is asked (its
// secure connection is slow to set up); both follow as soon as the frame is drawn.
void HomeViewTest::theFirstFrameComesBeforeTheSheetAndTheFeed() {
    GalleryServices services;
    HomeView home([](const PuzzlePicture &, int, bool) {});
    home.resize(980, 760);
    bool sheetAtFirstFrame = true;
    FeedStatus::Case feedAtFirstFrame = FeedStatus::Case::loading;
    FunctionEventFilter frames([&](QObject *, QEvent *event) {
        if (event->type() == QEvent::Paint) {
            sheetAtFirstFrame = home.sheets()->currentSheet() != nullptr;
            feedAtFirstFrame = services.feed.status().kind;
            home.removeEventFilter(&frames);
        }
        return false;
    });
    home.installEventFilter(&frames);
    home.show();
    QVERIFY(!home.sheets()->currentSheet());
    QVERIFY(QTest::qWaitForWindowExposed(&home));
    QTRY_VERIFY(qobject_cast<HelpView *>(home.sheets()->currentSheet()));
    QVERIFY(!sheetAtFirstFrame);
    QCOMPARE(feedAtFirstFrame, FeedStatus::Case::idle);
    QTRY_VERIFY(!services.server.requests().isEmpty());
}

// Follows the pending-summary flag from a store rebuilt over existing finishes, through the sheet
// being closed, to a later gallery that opens without it.
void HomeViewTest::aRebuiltRankShowsItsSummaryOnce() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    // The finish goes into the defaults through the first store, so the second store, made over
    // the same defaults, has something on record to rebuild a rank from.
    services.progress.recordCompletion(builtInPictures().first().id, 48, 3, 200);
    // A rank state made again from the finishes on record, as after the update that brought ranks.
    ProgressStore rebuilt(services.folders.defaults());
    // The flag is optional, and value_or reads an unset one as no summary due.
    QVERIFY(rebuilt.rank().backfillSummary.value_or(false));
    // The gallery is not handed a store but finds the shared one, so the rebuilt store has to be
    // installed before a ShownHome is made.
    SharedInstance<ProgressStore>::install(&rebuilt);
    {
        ShownHome shown;
        auto *card = qobject_cast<RankSummaryCard *>(shown.sheet());
        if (!card) QFAIL("no rank summary");
        QVERIFY(shown.home->showsRankSummary());
        shown.closeSheet();
        QVERIFY(!shown.home->showsRankSummary());
        // With the sheet closed the flag is down in the store itself, so the next gallery has no
        // summary to show.
        QVERIFY(!rebuilt.rank().backfillSummary.value_or(false));
    }
    ShownHome later;
    QVERIFY(!later.sheet());
    // The rebuilt store is a local that ends with this function, so the shared instance is pointed
    // back at the store the services own.
    SharedInstance<ProgressStore>::install(&services.progress);
}

void HomeViewTest::theFilterBarFollowsTypingMenusAndClear() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    ShownHome shown;
    FilterBar *bar = shown.home->filterBar();
    const auto total = builtInPictures().size();
    QCOMPARE(bar->countText(), QStringLiteral("%1 pictures").arg(total));
    QVERIFY(bar->clearButton()->isHidden());
    QVERIFY(bar->clearTextButton()->isHidden());
    for (const FilterChip *chip : bar->chips()) QVERIFY(!chip->model().chosenLabel);
    // No feed and no photos: nothing to collect by, so the Collection menu is off and faint.
    QVERIFY(!bar->chips().last()->isEnabled());

    // Spaces show the field's clear button but filter nothing.
    QTest::keyClicks(bar->searchField(), QStringLiteral("  "));
    QVERIFY(!bar->clearTextButton()->isHidden());
    QVERIFY(bar->clearButton()->isHidden());
    QCOMPARE(bar->countText(), QStringLiteral("%1 pictures").arg(total));
    bar->searchField()->clear();
    QTest::keyClicks(bar->searchField(), QStringLiteral("zzzz"));
    QCOMPARE(shown.home->filter().text, QStringLiteral("zzzz"));
    QCOMPARE(bar->countText(), QStringLiteral("0 pictures"));
    QVERIFY(!bar->clearButton()->isHidden());
    QVERIFY(shown.home->grid()->pictures().isEmpty());
    QTest::mouseClick(bar->clearTextButton(), Qt::LeftButton);
    QCOMPARE(shown.home->filter(), PictureFilter{});
    QCOMPARE(shown.home->grid()->pictures().size(), total);

    // A colour from the menu: the raw value is stored, the chip names its capitalised label.
    FilterChip *colour = bar->chips()[3];
    std::unique_ptr<QMenu> menu(colour->makeMenu(nullptr));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.first()->text(), QStringLiteral("All"));
    QVERIFY(actions[1]->isSeparator());
    QAction *second = actions[3];
    const QString value = colour->model().choices[1].value;
    QCOMPARE(second->text(), capitalised(value));
    // The chip's capsule, inside its rounded end: cream until something is chosen, then orange.
    const auto capsule = [bar] {
        FilterChip *chip = bar->chips()[3];
        return pixelAt(chip->grab().toImage(), QPointF(5, chip->height() / 2.0)).rgb();
    };
    QVERIFY(capsule() != Palette::orange().rgb());
    second->trigger();
    QCOMPARE(capsule(), Palette::orange().rgb());
    QCOMPARE(shown.home->filter().color, std::optional(value));
    QCOMPARE(bar->chips()[3]->model().chipText(), QStringLiteral("Colour: ") + capitalised(value));
    const qsizetype passing = shown.home->grid()->pictures().size();
    QVERIFY(passing > 0 && passing < total);
    QCOMPARE(bar->countText(), passing == 1 ? QStringLiteral("1 picture") : QStringLiteral("%1 pictures").arg(passing));
    // The chosen entry carries the check mark; "All" never does.
    menu.reset(bar->chips()[3]->makeMenu(nullptr));
    QVERIFY(menu->actions()[3]->isChecked());
    QVERIFY(!menu->actions()[0]->isCheckable());

    // "Clear" empties every part of the filter at once.
    QTest::keyClicks(bar->searchField(), QStringLiteral("realm"));
    QTest::mouseClick(bar->clearButton(), Qt::LeftButton);
    QCOMPARE(shown.home->filter(), PictureFilter{});
    QVERIFY(bar->searchField()->text().isEmpty());
    QVERIFY(bar->clearButton()->isHidden());
    // It is one animated change: what showed fades out over the grid and chips as they now are.
    QPointer<CrossFade> fade = shown.home->findChild<CrossFade *>();
    QVERIFY(fade);
    QVERIFY(fade->opacity() > 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(fade && fade->opacity() < 0.9, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!fade, 2000);
}

void HomeViewTest::shelvesAndTheAddTileFollowTheFilter() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    services.serveFeed(12);
    // The feed has to be in before the gallery is built, since the shelf and the grid's size are
    // checked straight after.
    QVERIFY(services.fetchFeed());
    ShownHome shown;
    QCOMPARE(shown.home->shelfBlocks().size(), 1);
    const ShelfBlock *shelf = shown.home->shelfBlocks().first();
    QCOMPARE(shelf->titleLabel()->text(), QStringLiteral("This week's picks"));
    QCOMPARE(shelf->tiles().size(), 6);
    QVERIFY(shown.home->grid()->showsAddTile());
    // The grid holds all twelve feed pictures besides the built-in ones; the six on the shelf are
    // shown there as well, not taken out of the grid.
    QCOMPARE(shown.home->grid()->pictures().size(), builtInPictures().size() + 12);
    // The Collection menu offers the feed's two collections ('&' shown as it is); no photos yet.
    const FilterChip *collection = shown.home->filterBar()->chips().last();
    QVERIFY(collection->isEnabled());
    std::unique_ptr<QMenu> menu(const_cast<FilterChip *>(collection)->makeMenu(nullptr));
    // Four entries: "All", the separator and the two collections. In Qt menu text a doubled
    // ampersand is drawn as one, while a single one would mark a shortcut letter.
    QCOMPARE(menu->actions().size(), 4);
    QCOMPARE(menu->actions()[3]->text(), QStringLiteral("Art && Craft"));

    // Any filter hides the shelves and the add tile...
    PictureFilter searched;
    searched.text = QStringLiteral("feed");
    shown.home->setFilter(searched);
    QVERIFY(shown.home->shelfBlocks().isEmpty());
    QVERIFY(!shown.home->grid()->showsAddTile());
    // The search finds the twelve feed pictures and none of the built-in ones.
    QCOMPARE(shown.home->grid()->pictures().size(), 12);
    // ...except the own photos, with or without more, where the add tile follows them.
    PictureFilter mineAndSearch = searched;
    mineAndSearch.collection = CustomPhotos::category();
    shown.home->setFilter(mineAndSearch);
    // No photo has been imported, so the grid is empty here, and the add tile is all it has to
    // offer.
    QVERIFY(shown.home->grid()->pictures().isEmpty());
    QVERIFY(shown.home->grid()->showsAddTile());
    shown.home->clearFilter();
    QCOMPARE(shown.home->shelfBlocks().size(), 1);

    // A tile's click opens the piece-count sheet for its picture.
    PictureTile *tile = shown.home->shelfBlocks().first()->tiles().first();
    QTest::mouseClick(tile, Qt::LeftButton);
    QCOMPARE(shown.home->chosen()->id, QStringLiteral("r-p0"));
    QVERIFY(qobject_cast<PieceCountSheet *>(shown.sheet()));
}

// Each row is a file to write, its bytes and the problem the import must answer with.
void HomeViewTest::aFailedImportChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ImportProblem>("problem");
    QTest::newRow("not a picture") << QStringLiteral("notes.jpg") << QByteArray("just some text, not an image")
                                   << ImportProblem::notAPicture;
    // The strip has only 40,002 pixels in all, far fewer than the 6000 by 6000 picture below that
    // passes the pixel limits, so it is the length of its side that is refused.
    QTest::newRow("too many pixels") << QStringLiteral("strip.png") << pngOf({20001, 2}) << ImportProblem::tooManyPixels;
    // The empty name tells the test to write nothing and to use a path where no file exists.
    QTest::newRow("no such file") << QString() << QByteArray() << ImportProblem::unreadableFile;
    // Within the pixel limits, but a 16-bit PNG is decoded whole at eight bytes a pixel.
    QTest::newRow("too large to open") << QStringLiteral("deep.png")
                                       << pngHeaderOnly({6000, 6000}, 16, PngColour::rgba, false)
                                       << ImportProblem::tooLargeToOpen;
    QTest::newRow("PNG claiming a 2 GB text chunk")
        << QStringLiteral("tiny.png")
        << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000010000000108000000003a7e9b5564000025744558746162")
        << ImportProblem::notAPicture;
    // A valid PNG cut off after 60 bytes, so it begins as a picture and ends before its data does.
    QTest::newRow("PNG chunk past its end")
        << QStringLiteral("short.png") << pngOf({40, 30}).left(60) << ImportProblem::notAPicture;
}

void HomeViewTest::aFailedImportChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(ImportProblem, problem);
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    ShownHome shown;
    // A filter with two parts is set first, so that a failed import which reset or replaced any of
    // it would be noticed.
    PictureFilter filter;
    filter.text = QStringLiteral("realm");
    filter.mood = QStringLiteral("Calm");
    shown.home->setFilter(filter);
    const QString path = name.isEmpty() ? services.folders.support() + QStringLiteral("/missing.png")
                                        : writeFile(services.folders.support(), name, bytes);

    QCOMPARE(shown.home->importPhoto(path), problem);
    QCOMPARE(shown.home->filter(), filter);
    QVERIFY(!shown.home->chosen());
    QVERIFY(!shown.sheet());
    QVERIFY(services.photos.pictures().isEmpty());
    // The folder is looked at as well as the list, so a copy left on disk by a failed import would
    // fail the test.
    QVERIFY(QDir(services.photos.folder()).entryList(QDir::Files).isEmpty());
    // The player is told why.
    auto *box = shown.home->findChild<QMessageBox *>();
    if (!box) QFAIL("no message");
    QCOMPARE(box->text(), importProblemText(problem));
    box->close();
}

void HomeViewTest::anImportedPhotoOpensItsSheet() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    ShownHome shown;
    PictureFilter filter;
    filter.text = QStringLiteral("castle");
    filter.style = QStringLiteral("Neon");
    shown.home->setFilter(filter);
    const QString path = writeFile(services.folders.support(), QStringLiteral("Summer.v2.png"), pngOf({640, 480}));

    QCOMPARE(shown.home->importPhoto(path), ImportProblem::none);
    QCOMPARE(services.photos.pictures().size(), 1);
    // The whole filter gives way to the own photos alone, and the new photo's sheet opens.
    PictureFilter mine;
    mine.collection = CustomPhotos::category();
    QCOMPARE(shown.home->filter(), mine);
    QCOMPARE(shown.home->grid()->pictures().size(), 1);
    QVERIFY(shown.home->grid()->showsAddTile());
    QCOMPARE(shown.home->chosen()->title, QStringLiteral("Summer.v2"));
    auto *sheet = qobject_cast<PieceCountSheet *>(shown.sheet());
    if (!sheet) QFAIL("no piece-count sheet");
    // Removing it from its sheet asks first: kept, everything stays, its finished record too.
    services.progress.recordCompletion(shown.home->chosen()->id, 12, 3, 30);
    if (!sheet->removeButton()) QFAIL("no Remove for an own photo");
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->keepButton(), Qt::LeftButton);
    QCOMPARE(services.photos.pictures().size(), 1);
    QCOMPARE(services.progress.completions().size(), 1);
    QVERIFY(shown.sheet());
    // Removed once the player says so: it is forgotten and the sheet closes.
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);
    QTest::mouseClick(sheet->confirmRemoveButton(), Qt::LeftButton);
    QVERIFY(services.photos.pictures().isEmpty());
    QVERIFY(services.progress.completions().isEmpty());
    QVERIFY(!shown.home->chosen());
    QTRY_VERIFY(!shown.sheet());
    QVERIFY(shown.started.isEmpty());
    // With the last own photo gone, the gallery no longer filters on them: every picture shows.
    QVERIFY(!shown.home->filter().collection);
    QCOMPARE(shown.home->grid()->pictures().size(), builtInPictures().size());
}

void HomeViewTest::theTopBarSwitchesSoundAndOpensSheets() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    // Muted before the gallery is built, so the speaker button has to open in its off state.
    services.sound.setMuted(true);
    // A feed that answers late: the gear is a spinner meanwhile, and still opens Settings.
    HttpResponse late = HttpResponse::ok(feedManifest(2));
    // The delay keeps the feed loading while the spinner is checked and the gear clicked; the
    // checks below count on getting there within that second and a half.
    late.delayMs = 1500;
    services.server.route(kFeedPath, late);
    ShownHome shown;
    HomeTopBar *bar = shown.home->topBar();
    HomeBarButton *speaker = bar->speakerButton();
    QCOMPARE(speaker->symbol(), QStringLiteral("speaker.slash.fill"));
    QCOMPARE(speaker->accessibleName(), QStringLiteral("Sound off"));
    QCOMPARE(speaker->toolTip(), QStringLiteral("Sound on or off"));
    QTest::mouseClick(speaker, Qt::LeftButton);
    QCOMPARE(speaker->symbol(), QStringLiteral("speaker.wave.2.fill"));
    QCOMPARE(speaker->accessibleName(), QStringLiteral("Sound on"));
    QCOMPARE(speaker->toolTip(), QStringLiteral("Sound on or off"));
    // Switching the sound on stores an explicit false; an entry that was merely removed would not
    // equal it.
    QCOMPARE(services.folders.defaults().boolValue(QStringLiteral("audio.muted")), std::optional(false));

    QCOMPARE(services.feed.status().kind, FeedStatus::Case::loading);
    QVERIFY(bar->settingsButton()->isSpinning());
    QTest::mouseClick(bar->settingsButton(), Qt::LeftButton);
    QVERIFY(qobject_cast<SettingsView *>(shown.sheet()));
    QVERIFY(shown.home->showsSettings());
    QTRY_VERIFY_WITH_TIMEOUT(services.feed.status().kind != FeedStatus::Case::loading, 10000);
    QVERIFY(!bar->settingsButton()->isSpinning());
    shown.closeSheet();
    QTRY_VERIFY(!shown.home->showsSettings());

    QTest::mouseClick(bar->helpButton(), Qt::LeftButton);
    QVERIFY(qobject_cast<HelpView *>(shown.sheet()));
    // In a narrow window the name shrinks, no further than 55 %, and the buttons keep their size.
    shown.home->resize(420, 600);
    QCoreApplication::processEvents();
    // The floor works out as 38 × 0.55 = 20.9, cut to 20 pixels.
    QVERIFY(bar->nameLabel()->shownPixelSize() >= static_cast<int>(38 * 0.55));
    QCOMPARE(bar->helpButton()->size(), QSize(38, 38));
}

void HomeViewTest::theOfflineNoteNeedsAFailureAndNoFeedPictures() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    // The test starts no fetch itself: the gallery does so on opening, and the error answer turns
    // the status to failed.
    services.server.route(kFeedPath, HttpResponse::withStatus(500));
    ShownHome shown;
    QTRY_VERIFY_WITH_TIMEOUT(services.feed.status().kind == FeedStatus::Case::failed, 10000);
    QVERIFY(!shown.home->offlineNote()->isHidden());

    // Pictures known from an earlier manifest: no note even though the last fetch failed.
    GalleryServices cached;
    cached.folders.defaults().setBool(kHelpSeen, true);
    cached.serveFeed(3);
    QVERIFY(cached.fetchFeed());
    cached.server.route(kFeedPath, HttpResponse::withStatus(500));
    // The spy is in place before the refresh begins, so the signal cannot be missed.
    QSignalSpy finished(&cached.feed, &FeedStore::refreshFinished);
    cached.feed.refresh(true);
    QVERIFY(finished.wait(10000));
    QCOMPARE(cached.feed.status().kind, FeedStatus::Case::failed);
    ShownHome second;
    QVERIFY(second.home->offlineNote()->isHidden());
}

void HomeViewTest::theDailyCardContinueRowAndCollectionCard() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    {
        // A new player with no feed: the built-in picture of the day, no streak, "Play"; nothing to
        // continue; nothing collected.
        ShownHome shown;
        DailyCard *daily = shown.home->dailyCard();
        QCOMPARE(daily->picture(), dailyPicture(QDate::currentDate()));
        QVERIFY(daily->streakText().isEmpty());
        QCOMPARE(daily->statusText(), QStringLiteral("Play"));
        QCOMPARE(daily->titleText(), daily->picture().displayTitle() + QStringLiteral(" · 48 pieces"));
        QVERIFY(shown.home->continueRow()->isHidden());
        QCOMPARE(shown.home->collectionCard()->countsText(), QStringLiteral("Finished 0  ·  Favourites 0"));
    }
    // Today's daily done (and so a streak of one), two saved puzzles of one picture, a favourite.
    services.progress.markDailyDone(QDateTime::currentDateTime());
    SessionSnapshot saved;
    saved.placed = {0, 1};
    saved.tray = {2};
    const PuzzlePicture first = builtInPictures().first();
    services.progress.saveSnapshot(saved, first.id, 96);
    saved.placed = {0};
    services.progress.saveSnapshot(saved, first.id, 1000);
    services.progress.recordCompletion(builtInPictures()[3].id, 12, 2, 40);
    services.progress.recordCompletion(builtInPictures()[3].id, 48, 3, 90);
    services.progress.setFavourite(builtInPictures()[4].id, true);
    ShownHome shown;
    DailyCard *daily = shown.home->dailyCard();
    QCOMPARE(daily->statusText(), QStringLiteral("Done ✓"));
    QCOMPARE(daily->streakText(), QStringLiteral("1-day streak"));
    // Done or not, the card starts the daily puzzle at 48 pieces.
    QTest::mouseClick(daily, Qt::LeftButton);
    QCOMPARE(shown.started.size(), 1);
    QCOMPARE(shown.started.first().id, daily->picture().id);
    QCOMPARE(shown.started.first().pieces, 48);
    QVERIFY(shown.started.first().daily);

    ContinueRow *row = shown.home->continueRow();
    QVERIFY(!row->isHidden());
    QCOMPARE(row->tiles().size(), 2);
    QCOMPARE(row->tiles()[0]->lineText(), QStringLiteral("96 pieces · 66%"));
    QCOMPARE(row->tiles()[1]->lineText(), QStringLiteral("1000 pieces · 50%"));
    QTest::mouseClick(row->tiles()[1], Qt::LeftButton);
    QCOMPARE(shown.started.last().id, first.id);
    QCOMPARE(shown.started.last().pieces, 1000);
    QVERIFY(!shown.started.last().daily);
    // A picture finished at two counts counts once.
    QCOMPARE(shown.home->collectionCard()->countsText(), QStringLiteral("Finished 1  ·  Favourites 1"));

    // The collection card opens My Collection on the finished pictures, the rank card on the awards.
    const auto opened = [&](QAbstractButton *card) -> std::optional<CollectionView::Tab> {
        QTest::mouseClick(card, Qt::LeftButton);
        const auto *collection = qobject_cast<CollectionView *>(shown.sheet());
        if (!collection) return std::nullopt;
        const CollectionView::Tab tab = collection->tab();
        shown.closeSheet();
        return tab;
    };
    QCOMPARE(opened(shown.home->collectionCard()), std::optional(CollectionView::Tab::finished));
    QCOMPARE(opened(shown.home->rankCard()), std::optional(CollectionView::Tab::awards));
}

void HomeViewTest::screenshots_data() {
    QTest::addColumn<int>("feedPictures");
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("categoryChip");
    QTest::newRow("built-in, English") << 0 << AppLanguage::en << QStringLiteral("Category");
    QTest::newRow("feed, English") << 200 << AppLanguage::en << QStringLiteral("Category");
    QTest::newRow("feed, Japanese") << 200 << AppLanguage::ja << QStringLiteral("カテゴリ");
    QTest::newRow("feed, French") << 200 << AppLanguage::fr << QStringLiteral("Catégorie");
}

void HomeViewTest::screenshots() {
    QFETCH(int, feedPictures);
    QFETCH(AppLanguage, language);
    QFETCH(QString, categoryChip);
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    services.language.setSelected(language);
    if (feedPictures > 0) {
        services.serveFeed(feedPictures);
        QVERIFY(services.fetchFeed());
    }
    services.progress.setFavourite(builtInPictures()[1].id, true);
    services.progress.recordCompletion(builtInPictures()[1].id, 48, 3, 120);
    SessionSnapshot saved;
    saved.placed = {1, 2};
    saved.tray = {3, 4, 5};
    services.progress.saveSnapshot(saved, builtInPictures()[2].id, 24);
    ShownHome shown;
    QCOMPARE(shown.home->grid()->pictures().size(), builtInPictures().size() + feedPictures);
    QCOMPARE(shown.home->filterBar()->chips().first()->model().chipText(), categoryChip);
    // The first grid tiles are made once they come near the view.
    shown.home->scrollArea()->ensureWidgetVisible(shown.home->filterBar(), 0, 0);
    QTRY_VERIFY(shown.home->grid()->tileAt(2));
    const PictureTile *finished = shown.home->grid()->tileAt(1);
    const PictureTile *savedTile = shown.home->grid()->tileAt(2);
    if (!finished || !savedTile) QFAIL("no tiles");
    QCOMPARE(finished->badge(), TileBadge::stars);
    QCOMPARE(savedTile->badge(), TileBadge::inProgress);
    // Thumbnails come in for the tiles on screen.
    QTRY_VERIFY_WITH_TIMEOUT(shown.home->grid()->tileAt(0) && shown.home->grid()->tileAt(0)->thumb()->image().has_value(), 10000);
    if (feedPictures > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(shown.home->shelfBlocks().first()->tiles().first()->thumb()->image().has_value(), 10000);
        int holding = 0;
        for (const PictureTile *tile : shown.home->grid()->madeTiles()) holding += tile->thumb()->isHolding() ? 1 : 0;
        QVERIFY2(holding < 60, qPrintable(QString::number(holding)));
    }
    settleForShot(300);
    const QString name = QStringLiteral("gallery-%1-%2").arg(feedPictures > 0 ? QStringLiteral("feed") : QStringLiteral("builtin"),
                                                             toRaw(language));
    saveShot(*shown.home.get(), name);
    if (feedPictures > 0) {
        // Further down the grid, among the feed's pictures.
        shown.home->scrollArea()->verticalScrollBar()->setValue(shown.home->scrollArea()->verticalScrollBar()->maximum() / 2);
        settleForShot(600);
        saveShot(*shown.home.get(), name + QStringLiteral("-scrolled"));
    }
}

// The gallery stays open over midnight: its day-change timer is set for the next local midnight,
// and when it fires the daily card shows the new day.
void HomeViewTest::theDailyCardTurnsAtMidnight() {
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    ShownHome shown;
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 toMidnight = now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
    const QTimer &timer = shown.home->dayChange();
    QVERIFY(timer.isActive());
    QVERIFY(timer.isSingleShot());
    QVERIFY2(std::abs(timer.remainingTime() - toMidnight - 500) < 5000 || toMidnight < 1000,
             qPrintable(QString::number(timer.remainingTime()) + u' ' + QString::number(toMidnight)));
    // Fired (as at midnight), it shows the day it is then and sets itself for the next one.
    QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout", Qt::DirectConnection);
    QCOMPARE(shown.home->dailyCard()->dateText(), dailyDateText(QDate::currentDate(), AppLanguage::en));
    QVERIFY(timer.isActive());
}

void HomeViewTest::theFeedsPictureOfTheDayIsTheDailyPuzzle() {
    GalleryServices services;
    services.folders.defaults().set(AppKeys::helpSeen, true);
    services.serveFeed(5);
    ShownHome shown;
    const QDate today = QDate::currentDate();
    // The gallery fetches the feed as it shows; once the feed has come, its picture of the day is
    // the daily puzzle, with the day's date.
    QTRY_VERIFY_WITH_TIMEOUT(!services.feed.pictures().isEmpty(), 10000);
    const std::optional<PuzzlePicture> ofDay = services.feed.pictureOfDay(today);
    QVERIFY(ofDay && ofDay->remote);
    DailyCard *daily = shown.home->dailyCard();
    QCOMPARE(daily->picture().id, ofDay->id);
    QCOMPARE(daily->titleText(), ofDay->displayTitle() + QStringLiteral(" · 48 pieces"));
    QCOMPARE(daily->dateText(), dailyDateText(today, AppLanguage::en));
    QVERIFY(daily->titleText().startsWith(QStringLiteral("Feed picture ")));
    // Played from the card, it starts as the daily puzzle.
    QTest::mouseClick(daily, Qt::LeftButton);
    QCOMPARE(shown.started.last().id, ofDay->id);
    QVERIFY(shown.started.last().daily);
}

void HomeViewTest::fourColumnsFromTheSmallestWindow_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::newRow("760, the smallest window") << 760 << 4;
    QTest::newRow("767") << 767 << 4;
    QTest::newRow("980, the first window") << 980 << 5;
}

// The grid's columns for the window's width, with the scroll indicator at its edge.
void HomeViewTest::fourColumnsFromTheSmallestWindow() {
    QFETCH(int, width);
    QFETCH(int, columns);
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    ShownHome shown;
    shown.home->resize(width, 760);
    QTRY_VERIFY(shown.home->scrollArea()->verticalScrollBar()->isVisible());
    QCoreApplication::processEvents();
    const PictureGrid *grid = shown.home->grid();
    QCOMPARE(adaptiveColumns(grid->width(), PictureGrid::minimumColumn, PictureGrid::maximumColumn, PictureGrid::spacing).count,
             columns);
}

// A window dragged to a new size brings tiles into the grid on its way; they show their spinners and
// ask for their thumbnails only once the size has stayed put, so that no decoding runs beside the
// frames of the drag.
void HomeViewTest::tilesADragBringsInAskOnceItStops() {
    SteppedClock clock;
    QStringList asked;
    PictureGrid grid(nullptr, [&asked](const PuzzlePicture &picture, QObject *, PictureThumb::Answer) { asked.append(picture.id); });
    QList<PuzzlePicture> pictures;
    for (int i = 0; i < 60; ++i) {
        PuzzlePicture picture;
        picture.id = QStringLiteral("t%1").arg(i);
        picture.title = picture.id;
        pictures.append(picture);
    }
    grid.setPictures(pictures, false);
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QStringList before = asked;
    QVERIFY(!before.isEmpty());
    const qsizetype madeBefore = grid.madeTiles().size();

    for (int step = 1; step <= 6; ++step) {
        grid.resize(400 + 90 * step, 300 + 150 * step);
        QCoreApplication::processEvents();
        clock.driver.advance(FrameDriver::resizeSettleMs / 2);
    }
    QVERIFY(grid.madeTiles().size() > madeBefore);
    QCOMPARE(asked, before);

    clock.driver.advance(FrameDriver::resizeSettleMs);
    for (const PictureTile *tile : grid.madeTiles()) {
        QVERIFY(!tile->thumb()->isAskingHeld());
        if (tile->thumb()->distanceFromView() <= PictureThumb::askDistance) QVERIFY(asked.contains(tile->picture().id));
    }
    QVERIFY(asked.size() > before.size());
}

// A picture that comes slowly (a download) fades in over the well where a spinner turned meanwhile;
// none to be had leaves the tiles' "photo" symbol.
void HomeViewTest::theDailyPictureFadesInWhenItArrives() {
    SteppedClock clock;
    PictureThumb::Answer pending;
    DailyCard card(nullptr, [&pending](const PuzzlePicture &, QObject *, PictureThumb::Answer answer) { pending = std::move(answer); });
    card.resize(600, DailyCard::height);
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    card.present(dailyPicture(QDate::currentDate()), QDate::currentDate(), 0, false);
    QTRY_VERIFY(pending);
    QVERIFY(card.spinner()->isVisible());
    QVERIFY(card.thumb()->isLoading());
    // Slower than a cache's answer: it fades.
    clock.driver.advance(PictureThumb::quickAnswerMs + 30);
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(QColor(30, 120, 200));
    std::exchange(pending, nullptr)(picture);
    QVERIFY(!card.spinner()->isVisible());
    QVERIFY(card.thumb()->fadeShown() < 0.5);
    // Scaled off the main thread, then faded in over 0.2 s.
    QTRY_VERIFY(card.thumb()->isFadingIn());
    clock.driver.advance(100);
    QVERIFY(card.thumb()->fadeShown() > 0 && card.thumb()->fadeShown() < 1);
    clock.driver.advance(150);
    QCOMPARE(card.thumb()->fadeShown(), 1.0);
    const QImage shown = card.grab().toImage();
    QCOMPARE(shown.pixelColor(shown.width() / 10, shown.height() / 2), QColor(30, 120, 200));
}

// The top of the gallery (the daily card with its date heading) in every language, at 980 x 760 and
// 1024 x 700, to look at.
void HomeViewTest::dailyCardInEveryLanguage() {
    if (!screenshotsAsked()) QSKIP("pictures to look at: set MORROWICK_SCREENSHOTS to a folder");
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    for (AppLanguage language : allAppLanguages()) {
        if (language == AppLanguage::system) continue;
        services.language.setSelected(language);
        for (const QSize size : {QSize(980, 760), QSize(1024, 700)}) {
            ShownHome shown;
            shown.home->resize(size);
            QTRY_VERIFY(shown.home->grid()->tileAt(0));
            settleForShot(300);
            saveShot(*shown.home.get(), QStringLiteral("daily_%1_%2").arg(toRaw(language)).arg(size.width()));
        }
    }
}

void HomeViewTest::sheetScreenshots_data() {
    QTest::addColumn<AppLanguage>("language");
    QTest::addColumn<QString>("helpTitle");
    QTest::newRow("English") << AppLanguage::en << QStringLiteral("How to play");
    QTest::newRow("Korean") << AppLanguage::ko << QStringLiteral("플레이 방법");
}

void HomeViewTest::sheetScreenshots() {
    QFETCH(AppLanguage, language);
    QFETCH(QString, helpTitle);
    GalleryServices services;
    services.folders.defaults().setBool(kHelpSeen, true);
    services.language.setSelected(language);
    const PuzzlePicture picture = builtInPictures()[1];
    services.progress.recordCompletion(picture.id, 48, 3, 245);
    services.progress.setFavourite(picture.id, true);
    SessionSnapshot saved;
    saved.placed = {0, 1};
    saved.tray = {2};
    services.progress.saveSnapshot(saved, picture.id, 96);
    ShownHome shown;
    const QString suffix = toRaw(language);
    const auto settle = [&] { settleForShot(450); }; // the sheet's move in is over

    shown.home->openHelp();
    auto *help = qobject_cast<HelpView *>(shown.sheet());
    if (!help) QFAIL("no help");
    QCOMPARE(help->titleText(), helpTitle);
    settle();
    saveShot(*shown.home.get(), QStringLiteral("sheet-help-") + suffix);
    shown.closeSheet();

    shown.home->choose(picture);
    auto *sheet = qobject_cast<PieceCountSheet *>(shown.sheet());
    if (!sheet) QFAIL("no piece-count sheet");
    QCOMPARE(sheet->count(), 96);
    settle();
    saveShot(*shown.home.get(), QStringLiteral("sheet-pieces-") + suffix);
    shown.closeSheet();

    shown.home->openCollection(false);
    QVERIFY(qobject_cast<CollectionView *>(shown.sheet()));
    settle();
    saveShot(*shown.home.get(), QStringLiteral("sheet-collection-") + suffix);
    shown.closeSheet();

    shown.home->openSettings();
    QVERIFY(qobject_cast<SettingsView *>(shown.sheet()));
    settle();
    saveShot(*shown.home.get(), QStringLiteral("sheet-settings-") + suffix);
}

// Supplies main with the application object and runs the slots. The class is declared in a source
// file, so its generated moc code has to be included after it.
QTEST_MAIN(HomeViewTest)
#include "tst_home_view.moc"
