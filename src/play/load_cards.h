#pragma once

#include "ui/rounded_card.h"

#include <optional>

class QAbstractButton;
class QLabel;

namespace morrowick {

class LinesLabel;
class PuzzleView;
class Spinner;

// A thin bar showing how far a download has come.
class DownloadBar : public QWidget {
    Q_OBJECT

public:
    explicit DownloadBar(QWidget *parent = nullptr);
    void setFraction(double fraction);
    [[nodiscard]] double fraction() const { return m_fraction; }
    [[nodiscard]] QSize sizeHint() const override { return {180, 6}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_fraction = 0;
};

// Covers the centre of the screen while the puzzle loads: a spinner while the picture is found, cut
// and rendered; the download's progress while it comes over the network.
class LoadingCard : public RoundedCard {
    Q_OBJECT

public:
    explicit LoadingCard(QWidget *parent = nullptr);
    // None: the spinner; a fraction: the bar and its line.
    void setDownload(std::optional<double> fraction);
    [[nodiscard]] bool showsDownload() const;
    [[nodiscard]] DownloadBar *bar() const { return m_bar; }

protected:
    void changeEvent(QEvent *event) override;

private:
    Spinner *m_spinner;
    DownloadBar *m_bar;
    LinesLabel *m_text;
};

// Says why the puzzle could not be loaded, with "Try again" and "Back".
class FailureCard : public RoundedCard {
    Q_OBJECT

public:
    explicit FailureCard(PuzzleView &view, QWidget *parent = nullptr);
    void refresh();
    [[nodiscard]] QString reasonText() const;
    [[nodiscard]] QAbstractButton *retryButton() const { return m_retry; }
    [[nodiscard]] QAbstractButton *backButton() const { return m_back; }

    static constexpr int maximumWidth = 320;

protected:
    void changeEvent(QEvent *event) override;

private:
    PuzzleView &m_view;
    LinesLabel *m_reason;
    QAbstractButton *m_retry;
    QAbstractButton *m_back;
};

} // namespace morrowick
