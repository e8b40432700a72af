#include "play/puzzle_screen.h"

#include "engine/puzzle_session.h"
#include "play/bot_bar.h"
#include "play/load_cards.h"
#include "play/play_area.h"
#include "play/puzzle_space.h"
#include "play/screen_parts.h"
#include "play/top_bar.h"
#include "play/tray_tools_view.h"
#include "play/win_overlay.h"
#include "presentation/promotion_card.h"
#include "platform/user_defaults.h"
#include "ui/widget_fade.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace morrowick {

namespace {

UserDefaults &defaultsOf(const PuzzleView::Services &services) {
    return services.defaults ? *services.defaults : UserDefaults::shared();
}

} // namespace

PuzzleScreen::PuzzleScreen(PuzzleSession &session, PuzzleView::Services services, QWidget *parent)
    : WoodBackground(defaultsOf(services), parent), m_model(std::make_unique<PuzzleView>(session, services)) {
    connect(m_model.get(), &PuzzleView::leaveRequested, this, &PuzzleScreen::closeRequested);
    connect(m_model.get(), &PuzzleView::nextPuzzleRequested, this, &PuzzleScreen::nextRequested);
    setProperty(kPuzzleSpaceProperty, true);
    m_topBar = new PuzzleTopBar(*m_model, this);
    m_playArea = new PlayArea(*m_model, this);
    m_tray = new TrayPanel(*m_model, this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 8);
    column->setSpacing(8);
    column->addWidget(m_topBar);
    column->addWidget(m_playArea, 1);
    m_botBar = new BotBar(*m_model, this);
    // Between the board and the tray, while the bot is on: it never hides the board's last rows.
    column->addWidget(m_botBar, 0, Qt::AlignHCenter);
    column->addWidget(m_tray);
    m_tableBar = new TableBar(*m_model, this);
    column->addWidget(m_tableBar);
    m_topBar->setOptionsContent([this] { return new OptionsPanel(*m_model); });

    m_overlay = new DragOverlay(*m_model, this);
    m_loading = new LoadingCard(this);
    m_failure = new FailureCard(*m_model, this);
    m_win = new WinOverlay(*m_model, this);
    connect(m_model.get(), &PuzzleView::botChanged, this, [this] {
        if (m_botBar->isVisible()) placeBotBar();
    });
    connect(m_model.get(), &PuzzleView::overlaysChanged, this, &PuzzleScreen::followPromotion);

    // The top bar follows the screen's state and the puzzle's progress; the cards and the tray only
    // the phase, the download and the table switch, so a drag never lays them out again.
    for (auto signal : {&PuzzleView::overlaysChanged, &PuzzleView::botChanged, &PuzzleView::optionsChanged}) {
        connect(m_model.get(), signal, m_topBar, &PuzzleTopBar::refresh);
    }
    for (auto signal : {&PuzzleSession::phaseChanged, &PuzzleSession::placedChanged, &PuzzleSession::elapsedChanged,
                        &PuzzleSession::trayChanged, &PuzzleSession::completionChanged, &PuzzleSession::puzzleChanged}) {
        connect(&session, signal, m_topBar, &PuzzleTopBar::refresh);
    }
    for (auto signal : {&PuzzleSession::phaseChanged, &PuzzleSession::downloadProgressChanged,
                        &PuzzleSession::tableOnChanged}) {
        connect(&session, signal, this, &PuzzleScreen::refresh);
    }
    // A click anywhere on the screen shows the bot's strip, whatever else the click does.
    qApp->installEventFilter(this);
    refresh();
}

PuzzleScreen::~PuzzleScreen() {
    qApp->removeEventFilter(this);
    m_model->cleanUp();
    // Every widget that reads the model goes before it.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) delete child;
}

void PuzzleScreen::refresh() {
    const PuzzleSession &session = m_model->session();
    m_tray->setVisible(!session.tableOn());
    m_tableBar->setVisible(session.tableOn());
    m_loading->setVisible(session.phase() == PuzzleSession::Phase::loading);
    m_loading->setDownload(session.downloadProgress());
    const bool failed = session.phase() == PuzzleSession::Phase::failed;
    if (failed) m_failure->refresh();
    m_failure->setVisible(failed);
    placeOverlays();
}

void PuzzleScreen::followPromotion() {
    const std::optional<RankSystem::Outcome> &outcome = m_model->session().rankOutcome();
    const bool wanted = m_model->showPromotion() && outcome.has_value();
    if (wanted && !m_promotion) {
        auto *card = new PromotionCard(*outcome, this);
        connect(card, &PromotionCard::done, m_model.get(), &PuzzleView::dismissPromotion);
        m_promotion = card;
        m_promotionFade = new WidgetFade(card, m_model->frames());
        m_promotionFade->fadeIn(Motion::easeInOut(0.4));
        card->raise();
    } else if (!wanted && m_promotion) {
        // It fades out, taking no more clicks, and goes later: the call comes from its own button.
        QWidget *card = std::exchange(m_promotion, nullptr);
        if (!m_model->showWin()) {
            // Started over: gone at once.
            card->hide();
            card->deleteLater();
            return;
        }
        m_promotionFade->fadeOut(Motion::easeInOut(0.3), [card] {
            card->hide();
            card->deleteLater();
        });
    }
}

void PuzzleScreen::placeBotBar() {
    // In its row of the column, above everything, the win card included.
    m_botBar->raise();
}

// Each raise() puts a widget above its siblings, so the order of calls is the stacking order: the
// loading and failure cards end on top, then the bot strip, the promotion card, the win card and
// the drag overlay.
void PuzzleScreen::placeOverlays() {
    m_overlay->setGeometry(rect());
    m_overlay->raise();
    m_win->setGeometry(rect());
    if (m_win->isVisible()) m_win->raise();
    if (m_promotion) m_promotion->raise();
    placeBotBar();
    for (QWidget *card : {static_cast<QWidget *>(m_loading), static_cast<QWidget *>(m_failure)}) {
        const QSize size = card->sizeHint().boundedTo(QSize(std::max(1, width() - 24), std::max(1, height() - 24)));
        int cardWidth = size.width();
        // The hint's height belongs to the hint's width. A card narrowed to fit may wrap its text
        // onto more lines, so its height is asked for again.
        int cardHeight = card->hasHeightForWidth() ? card->heightForWidth(cardWidth) : size.height();
        cardHeight = std::max(cardHeight, card->minimumSizeHint().height());
        card->setGeometry(QRect(QPoint((width() - cardWidth) / 2, (height() - cardHeight) / 2), QSize(cardWidth, cardHeight)));
        card->raise();
    }
}

void PuzzleScreen::showEvent(QShowEvent *event) {
    WoodBackground::showEvent(event);
    placeOverlays();
    if (!m_appeared) {
        m_appeared = true;
        m_model->appear();
    }
}

void PuzzleScreen::resizeEvent(QResizeEvent *event) {
    WoodBackground::resizeEvent(event);
    placeOverlays();
}

bool PuzzleScreen::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && (widget == this || isAncestorOf(widget))) m_model->screenTapped();
    }
    return WoodBackground::eventFilter(watched, event);
}

} // namespace morrowick
