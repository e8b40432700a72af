#pragma once

#include "pictures/picture_records.h"
#include "presentation/picture_thumb.h"
#include "presentation/wood_background.h"
#include "progress/progress_records.h"

#include <functional>
#include <optional>

class QScrollArea;

namespace morrowick {

class ProgressStore;
class SegmentedControl;
class ShrinkLabel;
class SymbolButton;
class UserDefaults;

// My Collection: the finished pictures with their counts, best stars and time and a share button,
// the favourite pictures, and the awards. A picture's thumbnail closes the sheet and hands the
// picture on; its heart only toggles the mark.
class CollectionView : public WoodBackground {
    Q_OBJECT

public:
    enum class Tab { finished, favourites, awards };

    struct FinishedRow {
        FinishedPicture finished;
        PuzzlePicture picture;
    };

    CollectionView(QList<PuzzlePicture> pictures, bool startOnAwards, ProgressStore &progress, UserDefaults &defaults,
                   QWidget *parent = nullptr, PictureThumb::Source source = {});

    [[nodiscard]] QList<FinishedRow> finishedRows() const;
    [[nodiscard]] QList<PuzzlePicture> favouritePictures() const;
    // Closes the sheet, then says which picture was picked.
    void pick(const PuzzlePicture &picture);

    [[nodiscard]] Tab tab() const { return m_tab; }
    void setTab(Tab tab);
    [[nodiscard]] SegmentedControl *tabs() const { return m_tabs; }
    [[nodiscard]] SymbolButton *closeButton() const { return m_close; }
    // The cards of the tab shown (none on Awards or with the empty note).
    [[nodiscard]] QList<QWidget *> cards() const;
    [[nodiscard]] QWidget *content() const;

    static constexpr QSize sheetSize{760, 640};

signals:
    void picked(const morrowick::PuzzlePicture &picture);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void setTexts();
    [[nodiscard]] QWidget *makeGrid(const QList<QWidget *> &cards);
    [[nodiscard]] QWidget *makeEmptyNote(const QString &symbol, const char *text);
    [[nodiscard]] QWidget *finishedCard(const FinishedRow &row);
    [[nodiscard]] QWidget *favouriteCard(const PuzzlePicture &picture);
    [[nodiscard]] QWidget *cardThumb(const PuzzlePicture &picture, QWidget *parent);

    QList<PuzzlePicture> m_pictures;
    ProgressStore &m_progress;
    UserDefaults &m_defaults;
    PictureThumb::Source m_source;
    Tab m_tab = Tab::finished;
    std::optional<Tab> m_builtTab; // the page shown was built for this tab
    ShrinkLabel *m_title;
    SymbolButton *m_close;
    SegmentedControl *m_tabs;
    QScrollArea *m_scroll;
    QList<QWidget *> m_cards;
};

} // namespace morrowick
