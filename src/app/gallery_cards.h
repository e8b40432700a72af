#pragma once

#include "app/gallery_rules.h"
#include "presentation/picture_thumb.h"
#include "presentation/plain_button.h"

#include <QDate>
#include <QWidget>

namespace morrowick {

class HorizontalScroller;
class LinesLabel;
class RankProgressBar;
class Spinner;

// Today's daily puzzle: its picture, the date, its title at 48 pieces, the streak, and "Play" or
// "Done ✓". A click anywhere starts it.
class DailyCard : public PlainButton {
    Q_OBJECT

public:
    explicit DailyCard(QWidget *parent = nullptr, PictureThumb::Source source = {});

    void present(const PuzzlePicture &picture, const QDate &date, int streak, bool done);
    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString streakText() const; // empty without a streak
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] bool isDone() const { return m_done; }
    // The picture's fetcher and the spinner that turns until it answers.
    [[nodiscard]] const PictureThumb *thumb() const { return m_thumb; }
    [[nodiscard]] const Spinner *spinner() const { return m_spinner; }

    [[nodiscard]] QSize sizeHint() const override { return {600, height}; }

    static constexpr int height = 130;
    static constexpr int pieces = 48;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    PuzzlePicture m_picture;
    QDate m_date;
    int m_streak = 0;
    bool m_done = false;
    PictureThumb *m_thumb;
    Spinner *m_spinner;
};

// One saved puzzle in the Continue row: its picture, its count and the share placed.
class ContinueTile : public PlainButton {
    Q_OBJECT

public:
    ContinueTile(const ContinueItem &item, QWidget *parent, const PictureThumb::Source &source);

    [[nodiscard]] const ContinueItem &item() const { return m_item; }
    [[nodiscard]] QString lineText() const;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    ContinueItem m_item;
    PictureThumb *m_thumb;
    RankProgressBar *m_bar;
};

// "Continue" and a sideways row of the saved puzzles; hidden when there are none.
class ContinueRow : public QWidget {
    Q_OBJECT

public:
    explicit ContinueRow(QWidget *parent = nullptr, PictureThumb::Source source = {});

    void present(const QList<ContinueItem> &items);
    [[nodiscard]] const QList<ContinueTile *> &tiles() const { return m_tiles; }

signals:
    void resume(const morrowick::PuzzlePicture &picture, int pieces);

protected:
    void changeEvent(QEvent *event) override;

private:
    PictureThumb::Source m_source;
    LinesLabel *m_title;
    HorizontalScroller *m_scroller;
    QList<ContinueItem> m_items;
    QList<ContinueTile *> m_tiles;
};

// "My Collection" with the numbers of finished and favourite pictures; a click opens the collection.
class CollectionCard : public PlainButton {
    Q_OBJECT

public:
    explicit CollectionCard(QWidget *parent = nullptr);

    void setCounts(int finished, int favourites);
    [[nodiscard]] QString countsText() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    int m_finished = 0;
    int m_favourites = 0;
};

} // namespace morrowick
