#pragma once

#include "presentation/plain_button.h"

#include <QWidget>

namespace morrowick {

class FeedStore;
class ShrinkLabel;
class SoundPlayer;
class Spinner;

// One of the gallery's round bar buttons: a bold symbol, or a small spinner in its place, on a 38-point
// cream disc outlined in dark wood. Its hover help and accessible name are English texts of the text
// tables, shown translated.
class HomeBarButton : public PlainButton {
    Q_OBJECT

public:
    HomeBarButton(const QString &symbol, const char *help, const char *label, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    [[nodiscard]] QString symbol() const { return m_symbol; }
    void setLabel(const char *label);
    // While spinning the spinner stands where the symbol was; the button still clicks.
    void setSpinning(bool spinning);
    [[nodiscard]] bool isSpinning() const;

    [[nodiscard]] QSize sizeHint() const override { return {side, side}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int side = 38;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QString faceKey() const override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTexts();

    QString m_symbol;
    const char *m_help;
    const char *m_label;
    Spinner *m_spinner;
};

// The gallery's first row: the game's mark and name, then help, sound on or off, and settings. It
// follows the sound's muted switch and the feed's fetches (a spinner for the gear while one runs).
class HomeTopBar : public QWidget {
    Q_OBJECT

public:
    HomeTopBar(SoundPlayer &sound, FeedStore &feed, QWidget *parent = nullptr);

    [[nodiscard]] HomeBarButton *helpButton() const { return m_help; }
    [[nodiscard]] HomeBarButton *speakerButton() const { return m_speaker; }
    [[nodiscard]] HomeBarButton *settingsButton() const { return m_settings; }
    [[nodiscard]] ShrinkLabel *nameLabel() const { return m_name; }

signals:
    void helpClicked();
    void settingsClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void followSound();
    void followFeed();

    SoundPlayer &m_sound;
    FeedStore &m_feed;
    ShrinkLabel *m_name;
    HomeBarButton *m_help;
    HomeBarButton *m_speaker;
    HomeBarButton *m_settings;
};

} // namespace morrowick
