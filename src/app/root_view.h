#pragma once

#include "pictures/picture_records.h"
#include "play/puzzle_screen.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace morrowick {

class PuzzleSession;

// The content of one main window: the gallery, or the puzzle the window is playing. It makes a puzzle
// when the gallery asks for one, ends it when the play screen leaves, moves on to the next picture,
// and pauses and saves the puzzle while the window is not active.
class RootView : public QWidget {
    Q_OBJECT

public:
    // Makes the gallery; it calls start(picture, pieces, daily) to open a puzzle.
    using Start = std::function<void(const PuzzlePicture &, int, bool)>;
    using HomeFactory = std::function<QWidget *(Start start, QWidget *parent)>;

    explicit RootView(HomeFactory makeHome, QWidget *parent = nullptr);
    ~RootView() override;

    // Opens the puzzle here, unless another window plays it already: a puzzle is open in one place at
    // most, so that two copies of it can never save over each other. That window comes to the front
    // instead, and false is returned.
    bool startPuzzle(const PuzzlePicture &picture, int pieces, bool daily);
    // The window's root that plays this puzzle now (picture id and requested count), if any.
    [[nodiscard]] static RootView *playing(const QString &pictureId, int pieces);
    void exitPuzzle();
    // The picture after the one of `current` in the combined list, at the same requested count and
    // never as the daily puzzle.
    void nextPuzzle(const PuzzleSession *current);
    // The window became active or stopped being active.
    void activationChanged(bool active);
    // The window closes or the game ends: the puzzle is saved and stops.
    void close();

    [[nodiscard]] PuzzleSession *session() const;
    [[nodiscard]] PuzzleScreen *puzzleScreen() const { return m_screen; }
    [[nodiscard]] QWidget *home() const { return m_home; }
    // The move between the gallery and a puzzle while it is drawn, else none.
    [[nodiscard]] QWidget *transition() const { return m_transition; }
    // The play screen's identity: picture id, "|", requested count, and "d" for the daily puzzle.
    [[nodiscard]] QString identity() const;

    // Built-in pictures, then feed pictures, then own photos.
    [[nodiscard]] static QList<PuzzlePicture> combinedPictures();

    static constexpr int minimumWidth = 760;
    static constexpr int minimumHeight = 640;

signals:
    // Once, when the window's content first comes up: its first frame is drawn, or a second has
    // passed without one. Work that need not come before the first frame waits for it.
    void contentShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cameUp();
    void present(QWidget *content);
    void showHome();
    void openScreen(PuzzleSession *session);
    void dropScreen();
    void retire(QWidget *content);
    // Draws the move from what is shown now to what `change` puts up, between the gallery and a puzzle.
    void switchAnimated(bool intoPuzzle, const std::function<void()> &change);

    HomeFactory m_makeHome;
    QPointer<QWidget> m_home;
    bool m_cameUp = false;
    QPointer<PuzzleScreen> m_screen;
    QPointer<QWidget> m_transition;
};

} // namespace morrowick
