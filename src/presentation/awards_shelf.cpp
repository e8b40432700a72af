/*
 * Builds a column with a header card for the present rank, a row for each rank and a grid of award
 * tiles, then keeps them in step with the player's progress. The widgets are made once, in the
 * constructor; the builders store pointers to the parts that change. After that refresh() takes a
 * new model and writes it into those widgets, matching rows and tiles to model entries by index.
 * Progress updates and language changes both go through refresh().
 */
#include "presentation/awards_shelf.h"

#include "texts/localized.h"
#include "presentation/medal_palette.h"
#include "presentation/palette.h"
#include "presentation/rank_pieces.h"
#include "progress/progress_store.h"
#include "ui/adaptive_grid.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/fonts.h"
#include "ui/rounded_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace morrowick {

namespace {

QColor brownAt(double opacity) { return Palette::withOpacity(Palette::brown(), opacity); }

CardStyle headerStyle() {
    return {Palette::withOpacity(Palette::cream(), 0.92), 16, Palette::withOpacity(Palette::woodDark(), 0.4), 1,
            std::nullopt, true};
}

// Rank rows and award tiles: brighter when reached or held.
CardStyle rowStyle(bool lit) {
    return {Palette::withOpacity(Palette::cream(), lit ? 0.95 : 0.7), 12,
            Palette::withOpacity(Palette::woodDark(), 0.3), 1, std::nullopt, true};
}

LinesLabel *heading(QWidget *parent) { return rankLabel(18, QFont::ExtraBold, Palette::brown(), 0, parent); }

} // namespace

// The model has to be there before the body runs, because the tile loop reads m_model.little to
// learn how many tiles to make and which symbols they carry. The labels are created without text,
// and the closing refresh() fills them.
AwardsShelf::AwardsShelf(ProgressStore &progress, ShelfColumns columns, QWidget *parent)
    : QWidget(parent), m_progress(progress), m_model(awardsShelfModel(progress.rank())) {
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 8);
    stack->setSpacing(18);

    stack->addWidget(buildHeader());
    m_ranksHeading = heading(this);
    m_ranksHeading->setObjectName(QStringLiteral("ranksHeading"));
    stack->addWidget(m_ranksHeading);
    // Made without a parent widget because it is nested: addLayout() below hands it to the outer
    // column, which then owns it. The rows already belong to the shelf.
    auto *ranks = bareColumn(nullptr, 8);
    for (int r = 0; r < RankSystem::kRankCount; ++r) ranks->addWidget(buildRankRow(r));
    stack->addLayout(ranks);
    m_littleHeading = heading(this);
    m_littleHeading->setObjectName(QStringLiteral("littleHeading"));
    stack->addWidget(m_littleHeading);

    // Eleven tiles are made at once: too few to be worth building as they scroll into view.
    auto *gridHost = new QWidget(this);
    auto *grid = new AdaptiveGridLayout(columns.minimum, columns.maximum, columns.spacing, gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setRowSpacing(12);
    for (const AwardsShelfModel::LittleTile &tile : m_model.little) grid->addWidget(buildTile(tile));
    stack->addWidget(gridHost);
    // Takes up spare height, so the shelf's contents stay together at the top.
    stack->addStretch(1);

    // Connected only after everything is built, since refresh() uses the headings, the header
    // parts and both lists without checking them.
    followProgress(m_progress, this, [this] { refresh(); });
    refresh();
}

// The bronze palette and empty symbol only hold the place until refresh() sets those of the
// present rank.
QWidget *AwardsShelf::buildHeader() {
    auto *card = new RoundedCard(headerStyle(), QMargins(14, 14, 14, 14), this);
    auto *row = bareRow(card, 14);
    m_header.medal = new MedalView(QString(), MedalPalette::bronze(), 72, false, card);
    addMedal(row, m_header.medal);
    auto *column = bareColumn(nullptr, 5);
    m_header.title = rankLabel(22, QFont::ExtraBold, Palette::brown(), 0, card);
    m_header.bar = new RankProgressBar(card);
    m_header.next = rankLabel(13, QFont::DemiBold, brownAt(0.8), 0, card);
    column->addWidget(m_header.title);
    column->addWidget(m_header.bar);
    column->addWidget(m_header.next);
    row->addLayout(column, 1);
    return card;
}

// A row starts in the unlit style with an empty medal symbol. Its palette depends on the rank
// alone and is set here for good; refresh() supplies the symbol, texts and locks.
RoundedCard *AwardsShelf::buildRankRow(int rank) {
    RankRowViews v;
    v.card = new RoundedCard(rowStyle(false), QMargins(10, 10, 10, 10), this);
    auto *row = bareRow(v.card, 12);
    v.medal = new MedalView(QString(), MedalPalette::forRank(rank), 42, true, v.card);
    addMedal(row, v.medal);
    auto *column = bareColumn(nullptr, 2);
    v.title = rankLabel(15, QFont::ExtraBold, Palette::brown(), 0, v.card);
    v.medalName = rankLabel(12, QFont::Normal, brownAt(0.7), 0, v.card);
    v.requirement = rankLabel(11, QFont::DemiBold, brownAt(0.6), 0, v.card);
    column->addWidget(v.title);
    column->addWidget(v.medalName);
    column->addWidget(v.requirement);
    row->addLayout(column, 1);
    // The text column takes the free width; the row's spacing keeps it at least 4 from what follows.
    if (rank < RankSystem::kTopRank) {
        auto *ribbons = new QHBoxLayout;
        ribbons->setSpacing(4);
        // Ribbons are appended in tier order, and refresh() relies on it: index 0 is tier 2 and
        // index 1 is tier 3. The top rank gets none, so its list stays empty.
        for (int tier : {2, 3}) {
            auto *ribbon = new TierRibbon(rank, tier, true, v.card);
            ribbons->addWidget(ribbon);
            v.ribbons.append(ribbon);
        }
        row->addLayout(ribbons);
    }
    v.check = new SymbolIcon(QStringLiteral("checkmark.circle.fill"), 14, QFont::Normal, Palette::orange(), v.card);
    row->addWidget(v.check);
    // The stored struct holds plain pointers; the widgets are owned through their Qt parents.
    // Ranks are built in ascending order from 0, so a row's index here equals its rank.
    m_rows.append(v);
    return v.card;
}

// Unlike a rank row, a tile gets its medal symbol here and keeps it: refresh() changes only the
// lock, the texts and the card's style. The order of the tiles in the model must therefore stay
// the same.
RoundedCard *AwardsShelf::buildTile(const AwardsShelfModel::LittleTile &tile) {
    TileViews v;
    v.card = new RoundedCard(rowStyle(false), QMargins(10, 10, 10, 10), this);
    auto *row = bareRow(v.card, 10);
    v.medal = new MedalView(tile.symbol, MedalPalette::teal(), 40, true, v.card);
    addMedal(row, v.medal);
    auto *column = bareColumn(nullptr, 2);
    v.title = rankLabel(13, QFont::ExtraBold, Palette::brown(), 2, v.card);
    // A description takes the lines it needs, however long the language makes it.
    v.detail = rankLabel(11, QFont::Normal, brownAt(0.7), 0, v.card);
    column->addWidget(v.title);
    column->addWidget(v.detail);
    // Leaves height beyond the text below it, so the title and description stay at the top of a
    // taller tile.
    column->addStretch(0);
    row->addLayout(column, 1);
    m_tiles.append(v);
    return v.card;
}

// Fetches the whole model again, so it can be called at any time after construction and as often
// as needed.
void AwardsShelf::refresh() {
    m_model = awardsShelfModel(m_progress.rank());
    const RankHeadline &h = m_model.header;
    m_header.medal->setSymbol(h.symbol);
    m_header.medal->setMedalPalette(MedalPalette::forRank(h.rank));
    m_header.title->setText(h.title);
    m_header.bar->setVisible(h.showsProgress);
    m_header.bar->setValue(h.fraction);
    m_header.next->setText(h.nextStep);
    m_ranksHeading->setText(localized("Ranks"));
    m_littleHeading->setText(localized("Little awards"));

    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        // Indexed by the number of rows built, so each new model needs at least as many ranks as
        // there are rows; the tile loop below asks the same of the awards.
        const AwardsShelfModel::RankRow &row = m_model.ranks[i];
        RankRowViews &v = m_rows[i];
        v.card->setStyle(rowStyle(row.reached));
        v.medal->setSymbol(row.symbol);
        v.medal->setLocked(!row.reached);
        v.title->setText(row.title);
        v.medalName->setText(row.medal);
        v.requirement->setText(row.requirement);
        for (qsizetype t = 0; t < v.ribbons.size(); ++t)
            v.ribbons[t]->setLocked(!row.ribbonHeld[static_cast<std::size_t>(t)]);
        // A hidden check mark takes no room in the layout, so in an unreached row its width goes
        // to the text.
        v.check->setVisible(row.reached);
    }
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        const AwardsShelfModel::LittleTile &tile = m_model.little[i];
        TileViews &v = m_tiles[i];
        v.card->setStyle(rowStyle(tile.held));
        v.medal->setLocked(!tile.held);
        v.title->setText(tile.title);
        v.detail->setText(tile.detail);
    }
}

void AwardsShelf::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

} // namespace morrowick
