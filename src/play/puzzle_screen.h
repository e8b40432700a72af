#pragma once

#include "play/puzzle_view.h"
#include "presentation/wood_background.h"

#include <QPointer>

#include <memory>

namespace morrowick {

class BotBar;
class DragOverlay;
class FailureCard;
class LoadingCard;
class PlayArea;
class PuzzleTopBar;
class TableBar;
class TrayPanel;
class WinOverlay;
class WidgetFade;

// The puzzle screen over one session: the top bar, the play area, the tray, and the cards laid over
// them, on the table look's wood. Its own coordinates are the space of every position its model
// keeps; the model outlives every widget of the screen that reads it. The puzzle loads when the
// screen is first shown; when the screen goes (deleted, replaced, its window closed) the puzzle is
// saved and its clock and timed work stop.
class PuzzleScreen : public WoodBackground {
    Q_OBJECT

public:
    explicit PuzzleScreen(PuzzleSession &session, PuzzleView::Services services = {}, QWidget *parent = nullptr);
    ~PuzzleScreen() override;

    [[nodiscard]] PuzzleView &model() const { return *m_model; }
    [[nodiscard]] PuzzleTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] PlayArea *playArea() const { return m_playArea; }
    [[nodiscard]] TrayPanel *trayPanel() const { return m_tray; }
    [[nodiscard]] LoadingCard *loadingCard() const { return m_loading; }
    [[nodiscard]] FailureCard *failureCard() const { return m_failure; }
    [[nodiscard]] WinOverlay *winOverlay() const { return m_win; }
    [[nodiscard]] TableBar *tableBar() const { return m_tableBar; }
    [[nodiscard]] BotBar *botBar() const { return m_botBar; }
    // The promotion card while it shows, else none.
    [[nodiscard]] QWidget *promotionCard() const { return m_promotion; }

signals:
    // The player leaves the puzzle; the next puzzle is due (the bot's, or the win card's button).
    void closeRequested();
    void nextRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void placeOverlays();
    void followPromotion();
    void placeBotBar();

    std::unique_ptr<PuzzleView> m_model;
    PuzzleTopBar *m_topBar;
    PlayArea *m_playArea;
    TrayPanel *m_tray;
    DragOverlay *m_overlay;
    LoadingCard *m_loading;
    FailureCard *m_failure;
    WinOverlay *m_win;
    TableBar *m_tableBar;
    BotBar *m_botBar;
    QPointer<QWidget> m_promotion;
    QPointer<WidgetFade> m_promotionFade;
    bool m_appeared = false;
};

} // namespace morrowick
