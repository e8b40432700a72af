#pragma once

#include "app/gallery_rules.h"
#include "app/root_view.h"
#include "pictures/feed_store.h"
#include "pictures/thumbnail_cache.h"
#include "presentation/picture_thumb.h"
#include "presentation/wood_background.h"

#include <QPointer>
#include <QTimer>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace morrowick {

class CollectionCard;
class ContinueRow;
class CustomPhotos;
class DailyCard;
class FilterBar;
class HomeTopBar;
class PictureGrid;
class ProgressStore;
class RankCard;
class SheetHost;
class ShelfBlock;
class SoundPlayer;
class UserDefaults;

// Why an own photo could not be added; a failed import changes nothing.
enum class ImportProblem { none, unreadableFile, tooLarge, notAPicture, tooManyPixels, tooLargeToOpen };

// What a file must be before it is read whole: at most this many bytes, a picture the game can read
// by its content, and within the pixel limits. Checked without decoding the picture.
[[nodiscard]] ImportProblem checkImportFile(const QString &path);
[[nodiscard]] QString importProblemText(ImportProblem problem);

// The gallery: the column of sections on the wood (top bar, rank card, the feed's shelves, search and
// filters, the picture grid) and the sheets opened over it. It holds the gallery's state while it
// lives: the filter, the chosen picture, the open sheet and the first-run flags; the root view makes
// a new one each time the gallery comes back, so that state starts afresh then.
class HomeView : public WoodBackground {
    Q_OBJECT

public:
    // source: where thumbnails come from; the game's thumbnail cache when empty.
    explicit HomeView(RootView::Start onStart, QWidget *parent = nullptr, PictureThumb::Source source = {});
    ~HomeView() override;

    // Built-in pictures, then feed pictures, then own photos.
    [[nodiscard]] QList<PuzzlePicture> allPictures() const;
    [[nodiscard]] QList<PuzzleCategory> collectionChoices() const;
    // The feed's shelves for today in the content language; none while a filter is active.
    [[nodiscard]] QList<FeedStore::Shelf> shelves() const;

    [[nodiscard]] const PictureFilter &filter() const { return m_filter; }
    void setFilter(const PictureFilter &filter);
    void clearFilter();
    [[nodiscard]] const std::optional<PuzzlePicture> &chosen() const { return m_chosen; }
    // A tile was clicked: the piece-count sheet opens for the picture.
    void choose(const PuzzlePicture &picture);
    void openCollection(bool onAwards);
    void openHelp();
    void openSettings();
    // Opens the file dialog; its choice goes to importPhoto.
    void startImport();
    // Adds the file as an own photo, shows the own photos and opens its sheet. On failure nothing
    // changes and the player is told why.
    ImportProblem importPhoto(const QString &path);

    [[nodiscard]] bool showsHelp() const { return m_showHelp; }
    [[nodiscard]] bool isWelcome() const { return m_welcome; }
    [[nodiscard]] bool showsSettings() const { return m_showSettings; }
    [[nodiscard]] bool showsRankSummary() const { return m_showRankSummary; }
    [[nodiscard]] bool showsCollection() const { return m_showCollection; }
    [[nodiscard]] bool collectionOnAwards() const { return m_collectionOnAwards; }
    [[nodiscard]] bool isImporting() const { return m_importing; }

    [[nodiscard]] HomeTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] DailyCard *dailyCard() const { return m_dailyCard; }
    // Fires at the next local midnight: the daily card and the shelves of the day follow the date.
    [[nodiscard]] const QTimer &dayChange() const { return m_dayChange; }

    [[nodiscard]] RankCard *rankCard() const { return m_rankCard; }
    [[nodiscard]] ContinueRow *continueRow() const { return m_continueRow; }
    [[nodiscard]] CollectionCard *collectionCard() const { return m_collectionCard; }
    [[nodiscard]] FilterBar *filterBar() const { return m_filterBar; }
    [[nodiscard]] PictureGrid *grid() const { return m_grid; }
    [[nodiscard]] QList<ShelfBlock *> shelfBlocks() const;
    [[nodiscard]] QWidget *offlineNote() const { return m_offline; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    [[nodiscard]] SheetHost *sheets() const { return m_sheets; }

    static constexpr int columnMaximumWidth = 1100;
    // An own photo larger than this is refused before it is read.
    static constexpr qint64 maximumImportBytes = qint64(64) * 1024 * 1024;
    static constexpr qint64 maximumImportSide = 20000;
    static constexpr qint64 maximumImportPixels = qint64(120) * 1000 * 1000;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void armDayChange();
    // The gallery came up: the feed is refreshed, and the first time the welcome or the rank sheet comes in.
    void appeared();
    void handleAppear();
    // Everything that follows the lists of pictures.
    void refreshAll();
    // The grid, the filter bar, the badges and the offline note.
    void refreshPictures();
    void refreshShelves();
    void refreshMarks();
    void refreshOfflineNote();
    void refreshCards();
    void menuChosen(FilterMenuModel::Kind kind, const std::optional<QString> &value);
    void presentPieceCount();
    void presentHelp();
    // A sheet closed, however it closed: what was open with it is no longer.
    void sheetClosed(QWidget *sheet);
    void presentRankSummary();
    void tellImportProblem(ImportProblem problem);

    RootView::Start m_onStart;
    PictureThumb::Source m_source;
    ProgressStore &m_progress;
    CustomPhotos &m_photos;
    FeedStore &m_feed;
    SoundPlayer &m_sound;
    UserDefaults &m_defaults;

    PictureFilter m_filter;
    std::optional<PuzzlePicture> m_chosen;
    bool m_importing = false;
    bool m_showHelp = false;
    bool m_showSettings = false;
    bool m_showCollection = false;
    bool m_collectionOnAwards = false;
    bool m_showRankSummary = false;
    bool m_welcome = false;
    bool m_appeared = false;
    // Whether a frame of the gallery was drawn.
    bool m_drawn = false;

    QScrollArea *m_scroll;
    QWidget *m_column;
    QVBoxLayout *m_sections;
    HomeTopBar *m_topBar;
    DailyCard *m_dailyCard;
    RankCard *m_rankCard;
    ContinueRow *m_continueRow;
    CollectionCard *m_collectionCard;
    QWidget *m_shelves;
    QVBoxLayout *m_shelfList;
    FilterBar *m_filterBar;
    QWidget *m_offline;
    PictureGrid *m_grid;
    SheetHost *m_sheets;
    QTimer m_dayChange;
    // While the gallery is shown the game's thumbnails are kept in full.
    std::unique_ptr<ThumbnailCache::GalleryShown> m_galleryShown;
};

} // namespace morrowick
