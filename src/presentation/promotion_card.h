#pragma once

#include "presentation/promotion_model.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace morrowick {

class ConfettiView;
class RoundedCard;

// Laid over the whole play screen after a finish that raised the standing or granted awards: what
// happened, the new medal, the welcome to the first rank, every new little award, and "Lovely", the
// only thing that says done(). The dimmed backdrop takes every click and does nothing with it;
// confetti falls behind the card when the standing moved up a step. Made with a parent, it covers the
// whole parent and follows its size.
class PromotionCard : public QWidget {
    Q_OBJECT

public:
    explicit PromotionCard(RankSystem::Outcome outcome, QWidget *parent = nullptr);

    [[nodiscard]] const PromotionModel &model() const { return m_model; }
    [[nodiscard]] QPushButton *lovelyButton() const { return m_lovely; }
    [[nodiscard]] ConfettiView *confetti() const { return m_confetti; }
    [[nodiscard]] RoundedCard *card() const { return m_card; }

signals:
    // "Lovely" was pressed.
    void done();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void place();

    RankSystem::Outcome m_outcome;
    PromotionModel m_model;
    ConfettiView *m_confetti = nullptr;
    RoundedCard *m_card = nullptr;
    QPushButton *m_lovely = nullptr;
};

} // namespace morrowick
