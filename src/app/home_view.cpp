#include "app/home_view.h"
#include "presentation/presentation_keys.h"
#include "app/app_keys.h"
#include "pictures/downsampled_image.h"

#include "app/collection_view.h"
#include "app/filter_bar.h"
#include "app/gallery_cards.h"
#include "app/help_view.h"
#include "app/home_top_bar.h"
#include "app/piece_count_sheet.h"
#include "app/picture_grid.h"
#include "app/picture_tile.h"
#include "texts/app_language.h"
#include "pictures/catalogue.h"
#include "pictures/custom_photos.h"
#include "pictures/day_key.h"
#include "presentation/follows_app_language.h"
#include "texts/localized.h"
#include "platform/log.h"
#include "platform/user_defaults.h"
#include "presentation/palette.h"
#include "presentation/rank_card.h"
#include "presentation/rank_pieces.h"
#include "presentation/rank_summary_card.h"
#include "presentation/settings_view.h"
#include "presentation/sound_player.h"
#include "presentation/wood_background.h"
#include "progress/progress_store.h"
#include "ui/cross_fade.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/sheet_host.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLocale>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace morrowick {

namespace {

constexpr int kScrollIndicatorWidth = 8;

// "New pictures need a connection", with the symbol, while the feed failed and none is known.
QWidget *makeOfflineNote(QWidget *parent) {
    auto *note = new QWidget(parent);
    auto *row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QColor ink = Palette::withOpacity(Palette::brown(), 0.8);
    row->addWidget(new SymbolIcon(QStringLiteral("wifi.slash"), 13, QFont::DemiBold, ink, note), 0, Qt::AlignTop);
    auto *text = new LinesLabel(QString(), 0, note);
    text->setFont(Fonts::font(13, QFont::DemiBold));
    text->setColor(ink);
    row->addWidget(text, 1);
    // The label is created empty; its words come from this callback, which looks them up in the
    // language then in use.
    followLanguage(note, [text] { text->setText(localized("New pictures need a connection. The built-in ones always work.")); });
    return note;
}

// The scrolled page, carrying the table under it: the surface of the view's size, laid again below
// itself turned upside down so that each seam meets its own mirror. Opaque (as every table is), so
// that a scroll moves what is drawn and paints only the strip that comes into view. It follows the
// stored look as every table does.
class TablePage : public WoodBackground {
public:
    // The scroll area is kept because a band is as tall as its viewport, not as tall as this page,
    // which is usually much longer.
    explicit TablePage(QScrollArea *area) : WoodBackground(nullptr), m_area(area) {}

protected:
    // The scroll area's own width (the page leaves room for the scroll indicator): the same surface
    // as the screen's behind it, so it is drawn once and meets it without a seam.
    [[nodiscard]] QSize surfaceSize() const override {
        return {std::max(width(), m_area->width()), std::max(1, m_area->viewport()->height())};
    }

    void paintEvent(QPaintEvent *event) override {
        const QSize band = surfaceSize();
        const QPixmap surface = surfaceToShow(band);
        // The mirrored surface only once a band of it is to be drawn: at the top of the page, as a
        // window is dragged to new sizes, it is not.
        const auto mirrored = [this, &surface]() -> const QPixmap & {
            if (m_mirroredKey != surface.cacheKey()) {
                m_mirrored = QPixmap::fromImage(surface.toImage().mirrored(false, true));
                m_mirrored.setDevicePixelRatio(surface.devicePixelRatio());
                m_mirroredKey = surface.cacheKey();
            }
            return m_mirrored;
        };
        QPainter painter(this);
        const QRect dirty = event->rect();
        for (int top = (dirty.top() / band.height()) * band.height(); top <= dirty.bottom(); top += band.height()) {
            const QPixmap &piece = (top / band.height()) % 2 == 0 ? surface : mirrored();
            const QRect target = QRect(0, top, band.width(), band.height()) & dirty;
            painter.drawPixmap(target, piece, surfaceSource(target.translated(0, -top), band, piece));
        }
    }

private:
    QScrollArea *m_area;
    QPixmap m_mirrored;
    qint64 m_mirroredKey = 0;
};

} // namespace

// Returns the first problem found, running from the cheap questions about the file to those that
// look inside it. The order also decides which message the player sees when several apply.
ImportProblem checkImportFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return ImportProblem::unreadableFile;
    // A file of exactly the maximum size still passes.
    if (info.size() > HomeView::maximumImportBytes) return ImportProblem::tooLarge;
    // Checked before any reader looks at the header: reading a PNG's header already reads the chunks
    // before its pixels, and a chunk that lies about its length costs its length.
    const PictureCheck check = checkPicture(path);
    if (check == PictureCheck::notAPicture) return ImportProblem::notAPicture;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // The header tells the size; nothing is decoded yet.
    const QSize size = reader.size();
    // Both limits are needed. By the figures in the message below, 15,000 by 10,000 pixels passes
    // the side limit but makes 150 megapixels, over the 120 allowed. The product is taken in 64
    // bits so that large sides cannot overflow it.
    if (size.width() > HomeView::maximumImportSide || size.height() > HomeView::maximumImportSide ||
        qint64(size.width()) * size.height() > HomeView::maximumImportPixels)
        return ImportProblem::tooManyPixels;
    // The check's own verdict on memory waits until here, so a picture that also breaks the pixel
    // limits gets the message that names those limits.
    return check == PictureCheck::tooLargeToOpen ? ImportProblem::tooLargeToOpen : ImportProblem::none;
}

QString importProblemText(ImportProblem problem) {
    switch (problem) {
    case ImportProblem::none: return {};
    case ImportProblem::unreadableFile: return localized("The file could not be read.");
    // The limits are written out in these texts, here and for tooManyPixels, so they have to
    // change together with HomeView's import constants.
    case ImportProblem::tooLarge: return localized("The file is larger than 64 MB. Try a smaller copy of the picture.");
    case ImportProblem::notAPicture: return localized("This file is not a picture Morrowick can open.");
    case ImportProblem::tooManyPixels:
        return localized("The picture is too large: at most 20,000 pixels on a side and 120 megapixels.");
    case ImportProblem::tooLargeToOpen:
        return localized("The picture takes too much memory to open. Try a smaller copy of the picture.");
    }
    // The switch has no default, which lets a compiler warn about a problem without a text; this
    // line only covers a value outside the enum.
    return {};
}

HomeView::HomeView(RootView::Start onStart, QWidget *parent, PictureThumb::Source source)
    : WoodBackground(parent),
      m_onStart(std::move(onStart)),
      m_source(std::move(source)),
      m_progress(ProgressStore::shared()),
      m_photos(CustomPhotos::shared()),
      m_feed(FeedStore::shared()),
      m_sound(SoundPlayer::shared()),
      m_defaults(UserDefaults::shared()),
      m_scroll(new QScrollArea(this)),
      m_column(new QWidget),
      m_sections(new QVBoxLayout(m_column)),
      m_topBar(new HomeTopBar(m_sound, m_feed, m_column)),
      m_dailyCard(new DailyCard(m_column, m_source)),
      m_rankCard(new RankCard(m_progress, m_column)),
      m_continueRow(new ContinueRow(m_column, m_source)),
      m_collectionCard(new CollectionCard(m_column)),
      m_shelves(new QWidget(m_column)),
      m_shelfList(new QVBoxLayout(m_shelves)),
      m_filterBar(new FilterBar(m_column)),
      m_offline(makeOfflineNote(m_column)),
      m_grid(new PictureGrid(m_column, m_source)),
      m_sheets(new SheetHost(this)) {
    if (!m_source) m_galleryShown = ThumbnailCache::shared().galleryShown();
    m_dayChange.setSingleShot(true);
    m_dayChange.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_dayChange, &QTimer::timeout, this, [this] {
        refreshCards();
        refreshShelves();
        armDayChange();
    });
    armDayChange();
    auto *screen = new QVBoxLayout(this);
    screen->setContentsMargins(0, 0, 0, 0);
    screen->addWidget(m_scroll);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->verticalScrollBar()->setSingleStep(24);

    auto *page = new TablePage(m_scroll);
    auto *centre = new QHBoxLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_column);
    m_column->setMaximumWidth(columnMaximumWidth);
    // The scroll indicator takes 8 points at the right edge: the content's right padding gives them
    // back, so the grid has the width the window promises (four columns from 760 points on).
    m_sections->setContentsMargins(20, 20, 20 - kScrollIndicatorWidth, 20);
    m_sections->setSpacing(22);
    m_sections->addWidget(m_topBar);
    m_sections->addWidget(m_dailyCard);
    m_sections->addWidget(m_rankCard);
    m_sections->addWidget(m_continueRow);
    m_sections->addWidget(m_collectionCard);
    m_shelfList->setContentsMargins(0, 0, 0, 0);
    m_shelfList->setSpacing(22);
    m_sections->addWidget(m_shelves);
    m_sections->addWidget(m_filterBar);
    m_sections->addWidget(m_offline);
    m_sections->addWidget(m_grid);
    m_sections->addStretch(1);
    setSeeThroughContent(m_scroll, page);
    styleAsScrollIndicator(m_scroll->verticalScrollBar(), kScrollIndicatorWidth, Palette::brown());

    connect(m_topBar, &HomeTopBar::helpClicked, this, &HomeView::openHelp);
    connect(m_topBar, &HomeTopBar::settingsClicked, this, &HomeView::openSettings);
    connect(m_filterBar, &FilterBar::textEdited, this, [this](const QString &text) {
        PictureFilter next = m_filter;
        next.text = text;
        setFilter(next);
    });
    connect(m_filterBar, &FilterBar::clearTextClicked, this, [this] {
        PictureFilter next = m_filter;
        next.text.clear();
        setFilter(next);
    });
    connect(m_filterBar, &FilterBar::clearClicked, this, &HomeView::clearFilter);
    connect(m_filterBar, &FilterBar::menuChosen, this, &HomeView::menuChosen);
    connect(m_grid, &PictureGrid::picked, this, &HomeView::choose);
    connect(m_dailyCard, &QAbstractButton::clicked, this,
            [this] { m_onStart(m_dailyCard->picture(), DailyCard::pieces, true); });
    connect(m_continueRow, &ContinueRow::resume, this,
            [this](const PuzzlePicture &picture, int pieces) { m_onStart(picture, pieces, false); });
    connect(m_collectionCard, &QAbstractButton::clicked, this, [this] { openCollection(false); });
    connect(m_rankCard, &QAbstractButton::clicked, this, [this] { openCollection(true); });
    connect(m_sheets, &SheetHost::sheetClosed, this, &HomeView::sheetClosed);
    connect(m_grid, &PictureGrid::addPhotoClicked, this, &HomeView::startImport);

    connect(&m_feed, &FeedStore::picturesChanged, this, &HomeView::refreshAll);
    connect(&m_feed, &FeedStore::categoriesChanged, this, &HomeView::refreshPictures);
    connect(&m_feed, &FeedStore::statusChanged, this, &HomeView::refreshOfflineNote);
    connect(&m_photos, &CustomPhotos::picturesChanged, this, &HomeView::refreshAll);
    const auto progressChanged = [this] {
        refreshMarks();
        refreshCards();
    };
    connect(&m_progress, &ProgressStore::snapshotsChanged, this, progressChanged);
    connect(&m_progress, &ProgressStore::completionsChanged, this, progressChanged);
    connect(&m_progress, &ProgressStore::favouritesChanged, this, progressChanged);
    connect(&m_progress, &ProgressStore::dailyDoneChanged, this, &HomeView::refreshCards);
    m_defaults.follow(PresentationKeys::relax, this, [this] { refreshMarks(); });
    refreshAll();
}

HomeView::~HomeView() {
    // What the gallery set going ends, and its widgets go, while it is whole: whatever that sets off
    // finds it still standing.
    m_feed.cancelFor(this);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) delete child;
}

void HomeView::sheetClosed(QWidget *sheet) {
    if (const auto *count = qobject_cast<PieceCountSheet *>(sheet)) {
        if (m_chosen && m_chosen->id == count->picture().id) m_chosen.reset();
    } else if (qobject_cast<HelpView *>(sheet)) {
        m_showHelp = false;
    } else if (qobject_cast<RankSummaryCard *>(sheet)) {
        m_showRankSummary = false;
        m_progress.dismissBackfillSummary();
    } else if (qobject_cast<CollectionView *>(sheet)) {
        m_showCollection = false;
        m_collectionOnAwards = false;
    } else if (qobject_cast<SettingsView *>(sheet)) {
        m_showSettings = false;
    }
}

QList<PuzzlePicture> HomeView::allPictures() const {
    // The same list, in the same order, as the root view's next puzzle walks.
    return RootView::combinedPictures();
}

QList<PuzzleCategory> HomeView::collectionChoices() const {
    // The qualifier is required: inside the class the plain name finds this method, which hides
    // the free function of the same name.
    return morrowick::collectionChoices(m_feed.categories(), m_feed.pictures(), !m_photos.pictures().isEmpty());
}

QList<FeedStore::Shelf> HomeView::shelves() const {
    // An active filter gives an empty list, and refreshShelves then hides the whole section.
    if (m_filter.isActive()) return {};
    const QString language = contentLanguage(AppLanguageStore::shared().selected(), QLocale::system().uiLanguages());
    return m_feed.activeShelves(QDate::currentDate(), language);
}

QList<ShelfBlock *> HomeView::shelfBlocks() const {
    // The widget tree itself is the list of blocks, so there is no second list to keep in step.
    // Only direct children are searched.
    return m_shelves->findChildren<ShelfBlock *>(QString(), Qt::FindDirectChildrenOnly);
}

void HomeView::setFilter(const PictureFilter &filter) {
    // An unchanged filter stops here, which spares rebuilding the grid and the menus.
    if (filter == m_filter) return;
    const bool wasActive = m_filter.isActive();
    m_filter = filter;
    refreshPictures();
    // The shelves show only while nothing is filtered: typing more leaves them as they are.
    if (wasActive != m_filter.isActive()) refreshShelves();
}

void HomeView::clearFilter() {
    if (!m_filter.isActive()) return;
    // One animated change: the tiles, the chips and the shelves coming back cross over from what showed.
    CrossFade::over(m_scroll->viewport(), Motion::easeInOut(0.35));
    setFilter(PictureFilter{});
}

void HomeView::menuChosen(FilterMenuModel::Kind kind, const std::optional<QString> &value) {
    setFilter(withMenuValue(m_filter, kind, value, collectionChoices()));
}

// The shelves and the grid renew the tile marks themselves, so there is no separate call for them.
void HomeView::refreshAll() {
    refreshPictures();
    refreshShelves();
    refreshCards();
}

void HomeView::refreshPictures() {
    const QList<PuzzlePicture> pictures = allPictures();
    const QList<PuzzlePicture> passing = m_filter.apply(pictures);
    m_grid->setPictures(passing, showsAddPhotoTile(m_filter));
    // The count comes from the pictures that pass, but the menus are built from the whole list
    // together with the filter.
    m_filterBar->present(m_filter, passing.size(), filterMenus(m_filter, pictures, collectionChoices()));
    refreshMarks();
    refreshOfflineNote();
}

void HomeView::refreshShelves() {
    const QList<FeedStore::Shelf> wanted = shelves();
    // Deleted at once and not later, so that shelfBlocks, used by refreshMarks below, finds only
    // the new blocks.
    for (ShelfBlock *block : shelfBlocks()) delete block;
    for (const FeedStore::Shelf &shelf : wanted) {
        auto *block = new ShelfBlock(shelf.title, shelf.blurb, shelf.pictures, m_shelves, m_source);
        // The shelf's id becomes the object name, which lets a block be found by its shelf.
        block->setObjectName(shelf.id);
        connect(block, &ShelfBlock::picked, this, &HomeView::choose);
        m_shelfList->addWidget(block);
    }
    m_shelves->setVisible(!wanted.isEmpty());
    // The new tiles have no marks from this view yet, so they are set now.
    refreshMarks();
}

void HomeView::armDayChange() {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    // A moment past it, so that the new day has begun when the cards read the date.
    m_dayChange.start(static_cast<int>(std::clamp<qint64>(now.msecsTo(midnight) + 500, 1000, 25 * 3600 * 1000)));
}

void HomeView::refreshCards() {
    // The clock is read once, so the date, the streak and the done mark agree even if midnight
    // passes during the refresh.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    // The feed's choice for today goes first; without one, dailyPicture fills the card, so it
    // always has a picture to present.
    const PuzzlePicture daily = m_feed.pictureOfDay(today).value_or(dailyPicture(today));
    m_dailyCard->present(daily, today, m_progress.dailyStreak(now), m_progress.dailyDone().contains(dayKey(today)));
    const QList<PuzzlePicture> pictures = allPictures();
    m_continueRow->present(continueItems(m_progress.inProgress(), pictures));
    // Favourites are counted against the current list of pictures, not simply taken as the number
    // of stored ids.
    m_collectionCard->setCounts(static_cast<int>(m_progress.finishedPictures().size()),
                                listedFavourites(pictures, m_progress.favourites()));
}

void HomeView::refreshMarks() {
    const bool relax = m_defaults.value(PresentationKeys::relax);
    const auto marksOf = [this](const QString &id) {
        return tileMarks(id, m_progress.completions(), m_progress.snapshots(), m_progress.favourites());
    };
    m_grid->setMarks(marksOf, relax);
    for (ShelfBlock *block : shelfBlocks())
        for (PictureTile *tile : block->tiles()) tile->setMarks(marksOf(tile->picture().id), relax);
}

void HomeView::refreshOfflineNote() {
    // Both conditions matter: after a failed fetch the note stays hidden as long as the feed still
    // has pictures to show.
    m_offline->setVisible(m_feed.status().kind == FeedStatus::Case::failed && m_feed.pictures().isEmpty());
}

void HomeView::paintEvent(QPaintEvent *event) {
    WoodBackground::paintEvent(event);
    if (std::exchange(m_drawn, true)) return;
    // Said once a run: how long the game takes to show its gallery can be read from its log.
    static bool told = false;
    if (!std::exchange(told, true)) qCInfo(lcMorrowick) << "The gallery is shown";
    // What the first showing waited for, once this frame has gone to the screen.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) appeared();
    });
}

void HomeView::showEvent(QShowEvent *event) {
    WoodBackground::showEvent(event);
    // The first time, after the first frame: the gallery comes up first, then the feed is asked
    // (its secure connection takes a while to set up) and the first sheet comes in.
    if (m_drawn) appeared();
}

void HomeView::appeared() {
    // Each time the gallery is shown; the store itself skips a fetch made lately.
    m_feed.refresh(false, this);
    if (m_appeared) return;
    m_appeared = true;
    handleAppear();
}

void HomeView::handleAppear() {
    if (!m_defaults.value(AppKeys::helpSeen)) {
        m_defaults.set(AppKeys::helpSeen, true);
        m_welcome = true;
        openHelp();
        return;
    }
    if (m_progress.rank().backfillSummary.value_or(false)) presentRankSummary();
}

// The common way in for picks from the grid, the shelves and the collection, and for a photo just
// imported.
void HomeView::choose(const PuzzlePicture &picture) {
    m_chosen = picture;
    presentPieceCount();
}

void HomeView::presentPieceCount() {
    if (!m_chosen) return;
    const PuzzlePicture picture = *m_chosen;
    auto *sheet = new PieceCountSheet(picture, m_progress, m_defaults);
    connect(sheet, &PieceCountSheet::startRequested, this, [this, picture](int count) {
        m_chosen.reset();
        m_sheets->dismiss();
        m_onStart(picture, count, false);
    });
    connect(sheet, &PieceCountSheet::removeRequested, this, [this, picture] {
            m_progress.forget(picture.id);
            m_photos.remove(picture);
            m_chosen.reset();
            m_sheets->dismiss();
            // The last own photo gone, "My Photos" has nothing to show: the gallery shows every
            // picture again rather than an empty grid under a chip that can no longer be chosen.
            if (m_filter.collection && m_filter.collection->id == CustomPhotos::category().id && m_photos.pictures().isEmpty()) {
                PictureFilter all = m_filter;
                all.collection.reset();
                setFilter(all);
            }
    });
    new FollowsAppLanguage(sheet);
    m_sheets->present(sheet, PieceCountSheet::sheetSize);
}

void HomeView::openHelp() {
    m_showHelp = true;
    presentHelp();
}

void HomeView::presentHelp() {
    auto *help = new HelpView(m_welcome);
    new FollowsAppLanguage(help);
    m_sheets->present(help, HelpView::sheetSize);
}

void HomeView::presentRankSummary() {
    m_showRankSummary = true;
    auto *card = new RankSummaryCard(m_progress);
    new FollowsAppLanguage(card);
    m_sheets->present(card, QSize(440, 420));
}

void HomeView::openSettings() {
    m_showSettings = true;
    SettingsView::presentInSheet(*m_sheets);
}

void HomeView::openCollection(bool onAwards) {
    m_collectionOnAwards = onAwards;
    m_showCollection = true;
    // A pick closes the collection; the picture's piece-count sheet opens once it has gone.
    auto *collection = new CollectionView(allPictures(), onAwards, m_progress, m_defaults, nullptr, m_source);
    connect(collection, &CollectionView::picked, this, &HomeView::choose);
    new FollowsAppLanguage(collection);
    m_sheets->present(collection, CollectionView::sheetSize);
}

void HomeView::startImport() {
    m_importing = true;
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats()) patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // An existing folder: a path that is not one would be typed into the file-name box instead.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    auto *dialog = new QFileDialog(this, localized("Add your photo"), QDir(pictures).exists() ? pictures : QDir::homePath(),
                                   localizedFormat("Pictures (%1)", {patterns.join(u' ')}));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &path) { importPhoto(path); });
    connect(dialog, &QDialog::finished, this, [this] { m_importing = false; });
    dialog->open();
}

// Gives back the same problem it shows the player, or none once the photo is stored and chosen.
ImportProblem HomeView::importPhoto(const QString &path) {
    ImportProblem problem = checkImportFile(path);
    std::optional<PuzzlePicture> added;
    if (problem == ImportProblem::none) {
        QFile file(path);
        // Opening can still fail after the check passed, for instance when the file was removed in
        // between.
        if (!file.open(QIODevice::ReadOnly)) {
            problem = ImportProblem::unreadableFile;
        } else {
            const QByteArray bytes = file.readAll();
            const QFileInfo info(path);
            added = m_photos.add(bytes, info.suffix(), info.completeBaseName());
            // When the photo store gives nothing back, the player is told the file is not a
            // picture.
            if (!added) problem = ImportProblem::notAPicture;
        }
    }
    // Covers every failure at once: each path that leaves added empty has set problem by now.
    if (!added) {
        tellImportProblem(problem);
        return problem;
    }
    // Starts from an empty filter, so an earlier search text or menu choice cannot hide the new
    // photo; the grid then shows the player's own pictures behind the piece-count sheet.
    PictureFilter mine;
    mine.collection = CustomPhotos::category();
    setFilter(mine);
    choose(*added);
    return ImportProblem::none;
}

// Opened without waiting, so importPhoto returns while the message is still on screen; the box
// deletes itself when closed.
void HomeView::tellImportProblem(ImportProblem problem) {
    auto *box = new QMessageBox(QMessageBox::Warning, localized("The photo could not be added"),
                                importProblemText(problem), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void HomeView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // Menu labels, collection titles and the shelves' language follow the chosen language.
        refreshPictures();
        // Shelves are picked by content language, so a new language can change which ones appear
        // and not just their titles; they are built again from the feed.
        refreshShelves();
    }
    WoodBackground::changeEvent(event);
}

} // namespace morrowick
