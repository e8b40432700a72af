#pragma once

#include "pictures/picture_records.h"
#include "presentation/plain_button.h"
#include "presentation/wood_background.h"
#include "progress/progress_records.h"

#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace morrowick {

class HeartButton;
class LinesLabel;
class PictureThumb;
class ProgressStore;
class ShrinkLabel;
class SymbolButton;
class TextButton;
class UserDefaults;

// One piece count on the sheet: the number, its name and its record (or "In progress"), orange while
// it is the one chosen.
class PieceCountTile : public PlainButton {
    Q_OBJECT

public:
    PieceCountTile(int count, const char *name, QWidget *parent = nullptr);

    [[nodiscard]] int count() const { return m_count; }
    void setState(bool selected, const QString &status);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QString status() const { return m_status; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintFace(QPainter &painter) override;
    [[nodiscard]] QPainterPath focusShape() const override;
    void changeEvent(QEvent *event) override;

private:
    int m_count;
    const char *m_name;
    bool m_selected = false;
    QString m_status;
};

// The sheet over one picture: its title, heart and thumbnail, the feed's credit, the eight piece
// counts with their records, and Start (or Resume with the share already placed). For an own photo
// it also offers to remove it. It starts and removes nothing itself: it asks for the start with the
// count, and for the removal, by its signals.
class PieceCountSheet : public WoodBackground {
    Q_OBJECT

public:
    PieceCountSheet(const PuzzlePicture &picture, ProgressStore &progress, UserDefaults &defaults,
                    QWidget *parent = nullptr);

    [[nodiscard]] const PuzzlePicture &picture() const { return m_picture; }

    [[nodiscard]] int count() const { return m_count; }
    void setCount(int count);
    // The count it opens with: the smallest with a saved puzzle, else the last one started when it
    // is one of the eight, else 48.
    [[nodiscard]] static int defaultCount(const SnapshotMap &snapshots, const QString &pictureId,
                                          std::optional<qint64> lastCount);
    // The share of placed pieces of the saved puzzle at that count; none without one.
    [[nodiscard]] static std::optional<double> resumeFraction(const SnapshotMap &snapshots, const QString &pictureId,
                                                              int count);
    [[nodiscard]] static QString recordLine(const CompletionRecord &record, bool relax);
    // "Start", or "Resume · N%" with the share dropped to a whole percent.
    [[nodiscard]] static QString mainButtonLabel(const std::optional<double> &fraction);
    // "Credit: …" and the licence, joined by " · "; empty for pictures from anywhere but the feed.
    [[nodiscard]] static QString creditLine(const PuzzlePicture &picture);

    // What the sheet says before it removes an own photo.
    [[nodiscard]] static QString removalText();

    // Stores the count as the last one and hands it to onStart.
    void start();

    [[nodiscard]] const QList<PieceCountTile *> &tiles() const { return m_tiles; }
    [[nodiscard]] QPushButton *startButton() const { return m_start; }
    [[nodiscard]] TextButton *removeButton() const { return m_remove; }
    // Asked after "Remove this photo": what goes with the photo, and the buttons that remove it or keep it.
    [[nodiscard]] QWidget *removalQuestion() const { return m_removal; }
    [[nodiscard]] TextButton *confirmRemoveButton() const { return m_confirmRemove; }
    [[nodiscard]] TextButton *keepButton() const { return m_keep; }
    [[nodiscard]] LinesLabel *creditLabel() const { return m_credit; }
    [[nodiscard]] LinesLabel *titleLabel() const { return m_title; }
    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }
    [[nodiscard]] HeartButton *heart() const { return m_heart; }

    static constexpr QSize sheetSize{460, 560};

signals:
    // Start (or Resume) with the chosen count; the photo's removal, confirmed.
    void startRequested(int count);
    void removeRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    [[nodiscard]] bool relax() const;

    PuzzlePicture m_picture;
    ProgressStore &m_progress;
    UserDefaults &m_defaults;
    int m_count = 48;

    LinesLabel *m_title;
    HeartButton *m_heart;
    SymbolButton *m_close;
    PictureThumb *m_thumb;
    LinesLabel *m_credit = nullptr;
    LinesLabel *m_question;
    QList<PieceCountTile *> m_tiles;
    QPushButton *m_start;
    TextButton *m_remove = nullptr;
    QWidget *m_removal = nullptr;
    LinesLabel *m_removalText = nullptr;
    TextButton *m_confirmRemove = nullptr;
    TextButton *m_keep = nullptr;
};

} // namespace morrowick
