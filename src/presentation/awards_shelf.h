#pragma once

#include "presentation/awards_shelf_model.h"

#include <QList>
#include <QWidget>

namespace morrowick {

class AdaptiveGridLayout;
class LinesLabel;
class MedalView;
class ProgressStore;
class RankProgressBar;
class RoundedCard;
class SymbolIcon;
class TierRibbon;

// The little-awards grid's columns: as many as fit, each between minimum and maximum wide.
struct ShelfColumns {
    double minimum = 150;
    double maximum = 240;
    double spacing = 12;
};

// The collection's Awards tab: the current rank, every rank with what it asks for and its tier
// ribbons, and every little award, in colour when held and greyed with a lock when not. It only
// reads the progress store and follows every change it publishes. As tall as its content.
class AwardsShelf : public QWidget {
    Q_OBJECT

public:
    explicit AwardsShelf(ProgressStore &progress, ShelfColumns columns = {}, QWidget *parent = nullptr);

    // What is shown now, for tests.
    [[nodiscard]] const AwardsShelfModel &model() const { return m_model; }

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Header {
        MedalView *medal = nullptr;
        LinesLabel *title = nullptr;
        RankProgressBar *bar = nullptr;
        LinesLabel *next = nullptr;
    };
    struct RankRowViews {
        RoundedCard *card = nullptr;
        MedalView *medal = nullptr;
        LinesLabel *title = nullptr;
        LinesLabel *medalName = nullptr;
        LinesLabel *requirement = nullptr;
        QList<TierRibbon *> ribbons;
        SymbolIcon *check = nullptr;
    };
    struct TileViews {
        RoundedCard *card = nullptr;
        MedalView *medal = nullptr;
        LinesLabel *title = nullptr;
        LinesLabel *detail = nullptr;
    };

    QWidget *buildHeader();
    RoundedCard *buildRankRow(int rank);
    RoundedCard *buildTile(const AwardsShelfModel::LittleTile &tile);
    void refresh();

    ProgressStore &m_progress;
    AwardsShelfModel m_model;
    Header m_header;
    LinesLabel *m_ranksHeading = nullptr;
    LinesLabel *m_littleHeading = nullptr;
    QList<RankRowViews> m_rows;
    QList<TileViews> m_tiles;
};

} // namespace morrowick
