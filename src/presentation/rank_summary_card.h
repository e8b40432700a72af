#pragma once

#include "presentation/promotion_model.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace morrowick {

class LinesLabel;
class MedalView;
class ProgressStore;

// Shown once as a sheet after the rank state was rebuilt from earlier finishes: "Welcome back!", the
// medal and title reached and the points those puzzles earned. "Lovely" clears the pending summary
// and closes the sheet it is on (or runs the dismiss given instead).
class RankSummaryCard : public QWidget {
    Q_OBJECT

public:
    explicit RankSummaryCard(ProgressStore &progress, QWidget *parent = nullptr);

    // Replaces closing the sheet that holds the card.
    void setDismiss(std::function<void()> dismiss);

    [[nodiscard]] const RankSummaryModel &model() const { return m_model; }
    [[nodiscard]] QPushButton *lovelyButton() const { return m_lovely; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void done();

    ProgressStore &m_progress;
    std::function<void()> m_dismiss;
    RankSummaryModel m_model;
    LinesLabel *m_headline;
    MedalView *m_medal;
    LinesLabel *m_title;
    LinesLabel *m_sentence;
    QPushButton *m_lovely;
};

} // namespace morrowick
