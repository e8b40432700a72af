/*
 * Builds the My Collection sheet: a title with a close button, three tabs and a scrolled page
 * holding either a grid of cards or the awards shelf. The page is never patched: refresh() builds
 * a new one from the progress store and the settings, puts it into the scroll area and lets the
 * old one go. Tab changes, new completions, the relax setting and a change of language all end
 * there, while a favourite toggled away from the favourites tab only rewords the tab captions.
 * Cards are made without a parent and belong to the page once makeGrid() has taken them. A click
 * on a thumbnail goes through pick(), which closes the sheet and passes the picture on.
 */
#include "app/collection_view.h"
#include "presentation/presentation_keys.h"

#include "app/heart_button.h"
#include "app/picture_tile.h"
#include "texts/localized.h"
#include "platform/user_defaults.h"
#include "presentation/awards_shelf.h"
#include "presentation/clock_text.h"
#include "presentation/palette.h"
#include "presentation/plain_button.h"
#include "presentation/rank_pieces.h"
#include "presentation/settings_controls.h"
#include "presentation/settings_view.h"
#include "presentation/share_finished.h"
#include "progress/progress_store.h"
#include "ui/adaptive_grid.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/horizontal_scroller.h"
#include "ui/rounded_rect.h"
#include "ui/segmented_control.h"
#include "ui/sheet_host.h"
#include "ui/soft_shadow.h"
#include "ui/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace morrowick {

namespace {

// OutlinedCard and CardOutline write this room out as plain 6, 7 and 12, so a change here has to
// be made there too.
constexpr int kCardShadowRoom = 6;
constexpr int kIndicatorWidth = 8;
constexpr double kCardRadius = 14;
const ShadowSpec kCardShadow{QColor(0, 0, 0, 51), 4, QPointF(0, 3)};

// The thumbnail of a card: a button that picks the picture, with the heart over its top leading
// corner taking its own clicks.
class CardThumb : public PlainButton {
public:
    // Without a source the picture alone is handed to PictureThumb. The heart is made after the
    // thumbnail, so it starts above it.
    CardThumb(const PuzzlePicture &picture, ProgressStore &progress, const PictureThumb::Source &source, QWidget *parent)
        : PlainButton(parent),
          m_thumb(source ? new PictureThumb(picture, source, this) : new PictureThumb(picture, this)),
          m_heart(new HeartButton(picture.id, progress, this)) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(picture.displayTitle());
        // The thumbnail covers the whole button. Letting mouse events through is what makes a
        // click on the picture a click of this button.
        m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_thumb->setCornerRadius(kCardRadius, true);
    }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // Must round as OutlinedCard::thumbHeight() does, or the button and the space the card leaves
    // for it differ by a point. A width of 170 gives 127.5, rounded to 128.
    [[nodiscard]] int heightForWidth(int width) const override { return static_cast<int>(std::lround(width * 3.0 / 4.0)); }
    [[nodiscard]] QSize sizeHint() const override { return {170, heightForWidth(170)}; }

protected:
    // The button has no face of its own, since the thumbnail and the heart are child widgets that
    // paint themselves.
    void paintFace(QPainter &) override {}
    void resizeEvent(QResizeEvent *event) override {
        PlainButton::resizeEvent(event);
        m_thumb->setGeometry(rect());
        m_heart->move(6, 6);
        m_heart->raise();
    }

private:
    PictureThumb *m_thumb;
    HeartButton *m_heart;
};

// The outline over everything in a card, the thumbnail included.
class CardOutline : public QWidget {
public:
    // The outline lies over the whole card. If it took mouse events, the thumbnail, the heart and
    // the share button would get no clicks.
    explicit CardOutline(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Palette::woodDark(), 2));
        painter.setBrush(Qt::NoBrush);
        // One point inside the card's face, which is inset by 6, 2, 6 and 10. The pen is 2 wide
        // and centred on the path, so its outer edge falls exactly on the edge of the face; the
        // radius is one less for the same reason.
        painter.drawPath(roundedRectPath(QRectF(rect()).adjusted(7, 3, -7, -11), kCardRadius - 1));
    }
};

// A card laid out by hand: the cream body with its shadow, the 4:3 thumbnail on top, the lines
// below, room for the shadow around (6 at the sides, 2 above, 10 below).
class OutlinedCard : public QWidget {
public:
    // The outline is created before the other children and so starts at the bottom of the stack;
    // resizeEvent() lifts it.
    OutlinedCard() : QWidget(nullptr), m_outline(new CardOutline(this)), m_info(new QWidget(this)) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    // Only stores the pointer. The thumbnail must already be a child of this card, since nothing
    // here gives it a parent.
    void setThumb(QWidget *thumb) { m_thumb = thumb; }
    [[nodiscard]] QWidget *info() const { return m_info; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    // info() must have its layout before the card is measured, as the layout is used without a
    // check; sizeHint() comes through here too. At a width of 182 the inner width is 170 and the
    // thumbnail 128 high, so the card needs 2 + 128 + 10 = 140 points plus the height of its
    // lines.
    [[nodiscard]] int heightForWidth(int width) const override {
        const int inner = width - 12;
        return 2 + thumbHeight(inner) + m_info->layout()->totalHeightForWidth(inner) + 10;
    }
    [[nodiscard]] QSize sizeHint() const override { return {182, heightForWidth(182)}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(rect()).adjusted(6, 2, -6, -10);
        paintShadow(painter, card, kCardRadius, kCardShadow);
        painter.fillPath(roundedRectPath(card, kCardRadius), Palette::cream());
    }

    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        const int inner = width() - 12;
        if (m_thumb) m_thumb->setGeometry(6, 2, inner, thumbHeight(inner));
        // The lines get the height that is left: 12 is the room of 2 above and 10 below. A card
        // stretched taller than its hint gives the extra to this part, not to the thumbnail.
        m_info->setGeometry(6, 2 + thumbHeight(inner), inner, height() - 12 - thumbHeight(inner));
        m_outline->setGeometry(rect());
        // The thumbnail is added after the outline and would otherwise cover its upper part.
        m_outline->raise();
    }

private:
    static int thumbHeight(int width) { return static_cast<int>(std::lround(width * 3.0 / 4.0)); }

    CardOutline *m_outline;
    QWidget *m_info;
    QWidget *m_thumb = nullptr;
};

// A requested count on a finished card: white on an orange capsule.
class PieceBadge : public QWidget {
public:
    // The size is fixed here from the text and never measured again, which works because a badge
    // is rebuilt with its card whenever the text could change.
    PieceBadge(qint64 pieces, QWidget *parent) : QWidget(parent), m_text(localizedFormat("%1", {pieces})) {
        // Has to be the same font as in paintEvent(), or the number no longer fits its capsule.
        // The extra 14 and 4 leave 7 points at each side and 2 above and below.
        const QFontMetricsF metrics(Fonts::font(11, QFont::Black));
        setFixedSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text))) + 14,
                     static_cast<int>(std::ceil(metrics.height())) + 4);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Palette::orange());
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        painter.setFont(Fonts::font(11, QFont::Black));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
};

LinesLabel *cardTitle(const PuzzlePicture &picture, QWidget *parent) {
    auto *title = new LinesLabel(picture.displayTitle(), 1, parent);
    title->setFont(Fonts::font(14, QFont::Bold));
    title->setColor(Palette::brown());
    return title;
}

} // namespace

CollectionView::CollectionView(QList<PuzzlePicture> pictures, bool startOnAwards, ProgressStore &progress,
                               UserDefaults &defaults, QWidget *parent, PictureThumb::Source source)
    : WoodBackground(defaults, parent),
      m_pictures(std::move(pictures)),
      m_progress(progress),
      m_defaults(defaults),
      m_source(std::move(source)),
      m_tab(startOnAwards ? Tab::awards : Tab::finished),
      m_title(new ShrinkLabel(QString(), this)),
      m_close(new SymbolButton(QStringLiteral("xmark.circle.fill"), 28, Palette::withOpacity(Palette::brown(), 0.5),
                               QT_TRANSLATE_NOOP("Morrowick", "Close"), this)),
      m_tabs(new SegmentedControl(this)),
      m_scroll(new QScrollArea(this)) {
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The cards carry 6 points of room for their shadows on each side, and the scroll indicator takes
    // 8 at the right: the scroll area reaches into the 20 points of padding by that much, so that the
    // cards' faces line up with the title at 20 and four columns fit the sheet's 760 points.
    auto *column = new QVBoxLayout;
    // Worked out for a sheet of 760: 14 at the left and 12 at the right leave 734, and the
    // indicator takes 8 of them, which leaves 726. Four columns of at least 180 with three gaps of
    // 2 need just that, so a point more in any of these numbers drops the grid to three columns.
    column->setContentsMargins(20 - kCardShadowRoom, 20, 20 - kIndicatorWidth, 20);
    column->setSpacing(12);
    auto *top = new QVBoxLayout;
    // Gives back what the column's margins took: 14 + 6 at the left and 12 + 8 at the right put
    // the title and the close button 20 points from the edges.
    top->setContentsMargins(kCardShadowRoom, 0, kIndicatorWidth, 0);
    top->setSpacing(12);
    auto *header = new QHBoxLayout;
    m_title->setFont(Fonts::font(26, QFont::Black));
    m_title->setColor(Palette::brown());
    header->addWidget(m_title, 1);
    header->addWidget(m_close, 0, Qt::AlignVCenter);
    top->addLayout(header);
    top->addWidget(m_tabs);
    column->addLayout(top);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    styleAsScrollIndicator(m_scroll->verticalScrollBar(), kIndicatorWidth, Palette::brown());
    column->addWidget(m_scroll, 1);
    auto *limit = new QWidget(this);
    limit->setLayout(column);
    // In a wider sheet the column stops growing here, and the layout centres it.
    limit->setMaximumWidth(1000);
    outer->addWidget(limit);

    connect(m_close, &QAbstractButton::clicked, this, [this] { SheetHost::dismissSheet(this); });
    // The index is cast straight to Tab, and setTexts() casts it back, so the segments must stand
    // in the order of the enum.
    connect(m_tabs, &SegmentedControl::activated, this, [this](int index) { setTab(static_cast<Tab>(index)); });
    connect(&m_progress, &ProgressStore::completionsChanged, this, &CollectionView::refresh);
    // A heart tapped on a finished card turns in place, where the player is: only the counts change.
    // On the favourites page the card it let go of leaves, and the page stays where it was scrolled.
    connect(&m_progress, &ProgressStore::favouritesChanged, this, [this] {
        if (m_tab == Tab::favourites)
            refresh();
        else
            setTexts();
    });
    // This setting decides whether finished cards have a line with the best result, so the cards
    // must be built again.
    m_defaults.follow(PresentationKeys::relax, this, [this] { refresh(); });
    // The first build. m_builtTab is still empty, so there is no scroll position to carry over.
    refresh();
}

// Keeps the order of the store. A finished picture whose id is not among m_pictures is left out,
// and so is not counted in the tab's caption either.
QList<CollectionView::FinishedRow> CollectionView::finishedRows() const {
    QList<FinishedRow> rows;
    for (const FinishedPicture &finished : m_progress.finishedPictures()) {
        const auto found = std::find_if(m_pictures.cbegin(), m_pictures.cend(),
                                        [&](const PuzzlePicture &p) { return p.id == finished.id; });
        if (found != m_pictures.cend()) rows.append({finished, *found});
    }
    return rows;
}

// Goes through m_pictures, so the cards follow the order of that list and not the order in which
// hearts were tapped. A favourite id without a picture is passed over.
QList<PuzzlePicture> CollectionView::favouritePictures() const {
    QList<PuzzlePicture> pictures;
    for (const PuzzlePicture &picture : m_pictures)
        if (m_progress.favourites().contains(picture.id)) pictures.append(picture);
    return pictures;
}

void CollectionView::pick(const PuzzlePicture &picture) {
    SheetHost::dismissSheet(this);
    emit picked(picture);
}

void CollectionView::setTab(Tab tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    refresh();
}

// The pointers hold only until the next refresh(), which replaces the cards.
QList<QWidget *> CollectionView::cards() const { return m_cards; }

QWidget *CollectionView::content() const { return m_scroll->widget(); }

void CollectionView::setTexts() {
    m_title->setText(localized("My Collection"));
    m_tabs->setSegments({localizedFormat("Finished %1", {qint64(finishedRows().size())}),
                         localizedFormat("Favourites %1", {qint64(favouritePictures().size())}), localized("Awards")});
    // Set again after the segments are replaced, so that the control also follows a tab chosen
    // through setTab() or the constructor.
    m_tabs->setCurrentIndex(static_cast<int>(m_tab));
}

void CollectionView::refresh() {
    setTexts();
    // The same page built again keeps its place.
    const int scrolled = m_builtTab == m_tab ? m_scroll->verticalScrollBar()->value() : 0;
    // Must come after the comparison above. Set earlier, it would always match, and a page would
    // open at the scroll position of the tab left behind.
    m_builtTab = m_tab;
    // Drops the pointers only; the widgets are children of the old page and go with it.
    m_cards.clear();
    QWidget *page = nullptr;
    switch (m_tab) {
    case Tab::finished: {
        const QList<FinishedRow> rows = finishedRows();
        for (const FinishedRow &row : rows) m_cards.append(finishedCard(row));
        page = rows.isEmpty() ? makeEmptyNote(QStringLiteral("checkmark.seal"), QT_TRANSLATE_NOOP("Morrowick", "Finish a puzzle and it will be kept here."))
                              : makeGrid(m_cards);
        break;
    }
    case Tab::favourites: {
        const QList<PuzzlePicture> favourites = favouritePictures();
        for (const PuzzlePicture &picture : favourites) m_cards.append(favouriteCard(picture));
        page = favourites.isEmpty() ? makeEmptyNote(QStringLiteral("heart"), QT_TRANSLATE_NOOP("Morrowick", "Tap the heart on a picture to keep it here."))
                                    : makeGrid(m_cards);
        break;
    }
    // The shelf draws its own content, so m_cards stays empty on this tab.
    case Tab::awards: page = new AwardsShelf(m_progress, ShelfColumns{150, 240, 12}); break;
    }
    // A change made from inside a card (its heart) rebuilds the page: the old one goes later.
    if (QWidget *old = m_scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    setSeeThroughContent(m_scroll, page);
    if (scrolled > 0) {
        // Only possible with the new page in place, as setValue() clamps to the range the bar has
        // at that moment.
        m_scroll->verticalScrollBar()->setValue(scrolled);
    }
}

QWidget *CollectionView::makeGrid(const QList<QWidget *> &cards) {
    auto *page = new QWidget;
    // Cards carry 6 points of room for their shadow on each side: the columns are 168 to 260
    // points of card, 14 apart.
    auto *grid = new AdaptiveGridLayout(168 + 2 * kCardShadowRoom, 260 + 2 * kCardShadowRoom, 14 - 2 * kCardShadowRoom, page);
    grid->setContentsMargins(0, 0, 0, 8);
    // The faces end up 14 apart here as well: 10 points of room below one card, a gap of 2, and 2
    // points of room above the next.
    grid->setRowSpacing(14 - 2 * kCardShadowRoom);
    for (QWidget *card : cards) {
        // The page owns the cards from here on and deletes them with itself.
        card->setParent(page);
        grid->addWidget(card);
    }
    return page;
}

// Takes the untranslated text, marked for translation by the caller, and translates it here, so
// each rebuild uses the language of the moment.
QWidget *CollectionView::makeEmptyNote(const QString &symbol, const char *text) {
    auto *page = new QWidget;
    auto *stack = new QVBoxLayout(page);
    stack->setContentsMargins(0, 60, 0, 0);
    stack->setSpacing(10);
    stack->addWidget(new SymbolIcon(symbol, 36, QFont::Normal, Palette::withOpacity(Palette::brown(), 0.5), page), 0,
                     Qt::AlignHCenter);
    auto *words = new LinesLabel(localized(text), 0, page);
    words->setFont(Fonts::font(15, QFont::DemiBold));
    words->setColor(Palette::withOpacity(Palette::brown(), 0.8));
    words->setAlignment(Qt::AlignHCenter);
    stack->addWidget(words);
    stack->addStretch(1);
    return page;
}

QWidget *CollectionView::cardThumb(const PuzzlePicture &picture, QWidget *parent) {
    auto *thumb = new CardThumb(picture, m_progress, m_source, parent);
    // The picture is copied into the handler, because the reference passed in may point into a
    // list that lives only as long as refresh() runs.
    connect(thumb, &QAbstractButton::clicked, this, [this, picture] { pick(picture); });
    return thumb;
}

QWidget *CollectionView::finishedCard(const FinishedRow &row) {
    auto *card = new OutlinedCard;
    card->setObjectName(row.picture.id);
    // The card is passed as the parent because setThumb() does not adopt the widget.
    card->setThumb(cardThumb(row.picture, card));
    auto *info = new QVBoxLayout(card->info());
    info->setContentsMargins(10, 8, 10, 8);
    info->setSpacing(5);
    info->addWidget(cardTitle(row.picture, card));
    auto *badges = new QHBoxLayout;
    badges->setSpacing(4);
    for (const FinishedPicture::Size &size : row.finished.sizes) badges->addWidget(new PieceBadge(size.pieces, card));
    badges->addStretch(1);
    badges->addWidget(new ShareFinished(row.picture, row.finished.largestPieces(), true, card));
    info->addLayout(badges);
    // Relaxed play shows no stars or time. The check for an empty list guards last() below.
    if (!m_defaults.value(PresentationKeys::relax) && !row.finished.sizes.isEmpty()) {
        // Taking the last entry as the largest relies on the sizes being in ascending order of
        // pieces.
        const CompletionRecord &largest = row.finished.sizes.last().record;
        auto *best = new LinesLabel(localizedFormat("★%1 · %2", {qint64(largest.bestStars), clockText(largest.bestSeconds)}), 1, card);
        best->setObjectName(QStringLiteral("bestLine"));
        best->setFont(Fonts::font(11));
        best->setColor(Palette::withOpacity(Palette::brown(), 0.75));
        info->addWidget(best);
    }
    // Takes up spare height, so the lines stay directly under the thumbnail when the card is
    // taller than it needs.
    info->addStretch(1);
    return card;
}

QWidget *CollectionView::favouriteCard(const PuzzlePicture &picture) {
    auto *card = new OutlinedCard;
    card->setObjectName(picture.id);
    card->setThumb(cardThumb(picture, card));
    auto *padded = new QVBoxLayout(card->info());
    padded->setContentsMargins(10, 8, 10, 8);
    padded->addWidget(cardTitle(picture, card->info()));
    padded->addStretch(1);
    return card;
}

// The cards hold texts already translated, so a full rebuild is needed, not only new captions.
void CollectionView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    WoodBackground::changeEvent(event);
}

} // namespace morrowick
