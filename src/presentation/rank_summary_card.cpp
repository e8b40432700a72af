/*
 * Builds the summary sheet's column of texts, medal and button once, then fills it from a single
 * function. That function runs at the end of construction, after every change the progress store
 * publishes and when the language changes, so the model and the widgets are replaced together.
 * Pressing the button ends in done(), which clears the pending summary and then closes.
 */
#include "presentation/rank_summary_card.h"

#include "texts/localized.h"
#include "presentation/palette.h"
#include "presentation/primary_button_style.h"
#include "presentation/rank_pieces.h"
#include "presentation/wood_background.h"
#include "progress/progress_store.h"
#include "ui/bare_layouts.h"
#include "ui/fit_labels.h"
#include "ui/sheet_host.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace morrowick {

RankSummaryCard::RankSummaryCard(ProgressStore &progress, QWidget *parent) : QWidget(parent), m_progress(progress) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *wood = new WoodBackground(this);
    outer->addWidget(wood);

    // The stack, padded by 28 and at most 380 wide, centred on the table.
    QWidget *column = centredColumn(wood, 380);
    auto *stack = new QVBoxLayout(column);
    stack->setContentsMargins(28, 28, 28, 28);
    stack->setSpacing(14);
    stack->addStretch(1);

    // Sets the alignment and hands the label back, so that each label is made, centred and stored
    // in one statement.
    auto centred = [](LinesLabel *label) {
        label->setAlignment(Qt::AlignHCenter);
        return label;
    };
    m_headline = centred(rankLabel(24, QFont::ExtraBold, Palette::brown(), 0, column));
    // The empty symbol and the bronze palette are placeholders; refresh() puts the real ones in
    // before the constructor returns.
    m_medal = new MedalView(QString(), MedalPalette::bronze(), 100, false, column);
    m_title = centred(rankLabel(24, QFont::ExtraBold, Palette::brown(), 0, column));
    m_sentence = centred(rankLabel(14, QFont::DemiBold, Palette::withOpacity(Palette::brown(), 0.85), 0, column));
    m_lovely = new QPushButton(column);
    PrimaryButtonStyle::apply(m_lovely);

    stack->addWidget(m_headline);
    auto *medalLine = new QHBoxLayout;
    // Equal stretches on both sides keep the medal in the middle of the line.
    medalLine->addStretch(1);
    addMedal(medalLine, m_medal);
    medalLine->addStretch(1);
    stack->addLayout(medalLine);
    stack->addWidget(m_title);
    stack->addWidget(m_sentence);
    stack->addSpacing(6);
    stack->addWidget(m_lovely, 0, Qt::AlignHCenter);
    stack->addStretch(1);

    connect(m_lovely, &QPushButton::clicked, this, &RankSummaryCard::done);
    followProgress(m_progress, this, [this] { refresh(); });
    // Has to come after every widget is made, because refresh() writes to all of them.
    refresh();
}

void RankSummaryCard::setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

void RankSummaryCard::refresh() {
    m_model = rankSummaryModel(m_progress.rank());
    m_headline->setText(m_model.headline);
    m_medal->setSymbol(m_model.symbol);
    m_medal->setMedalPalette(MedalPalette::forRank(m_model.rank));
    m_title->setText(m_model.title);
    m_sentence->setText(m_model.sentence);
    m_lovely->setText(localized("Lovely"));
}

// The pending summary is cleared first, while the card is certainly still there; no member is
// touched after the call that closes it. A dismiss given through setDismiss() runs instead of
// closing the sheet, not in addition to it.
void RankSummaryCard::done() {
    m_progress.dismissBackfillSummary();
    if (m_dismiss) {
        m_dismiss();
    } else {
        SheetHost::dismissSheet(this);
    }
}

void RankSummaryCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) refresh();
    QWidget::changeEvent(event);
}

} // namespace morrowick
