#pragma once

#include "play_fixture.h"
#include "screenshots.h"

#include "play/puzzle_screen.h"

#include <QPointer>
#include <QProcessEnvironment>
#include <QWidget>

namespace morrowick::test {

// A screen in a window of the game's default size, shown.
struct ShownScreen {
    PlayFixture &f;
    std::unique_ptr<PuzzleSession> session;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<PuzzleScreen> screen;
    PuzzleScreen *shown = nullptr; // the same, for the tests that keep it for the window's life
    int closed = 0;
    int nexts = 0; // times the screen asked for the next puzzle

    ShownScreen(PlayFixture &fixture, const PuzzlePicture &picture, int pieces) : f(fixture) {
        session = f.session(picture, pieces);
        shown = new PuzzleScreen(*session, f.viewServices(), window.get());
        QObject::connect(shown, &PuzzleScreen::closeRequested, [this] { ++closed; });
        QObject::connect(shown, &PuzzleScreen::nextRequested, [this] { ++nexts; });
        screen = shown;
        window->resize(980, 760);
        screen->setGeometry(0, 0, 980, 760);
        window->show();
    }
    ~ShownScreen() {
        window.reset();
    }
    bool loaded() {
        return QTest::qWaitFor([this] { return session->phase() != PuzzleSession::Phase::loading; }, 30000);
    }
};

// The table in a known state: the group holding `piece` put so that the piece's cell has its top-left
// corner at `cellPos` (in cells from the board's top-left corner).
inline void putGroupOf(PuzzleSession &session, int piece, QPointF cellPos) {
    const PuzzleTable::Group *group = session.table().groupContaining(piece);
    if (!group) return;
    const int cols = session.grid().cols;
    session.moveGroup(group->id, PlacedBy::player, cellPos.x() - piece % cols, cellPos.y() - piece / cols);
}

inline int groupOf(const PuzzleSession &session, int piece) {
    const PuzzleTable::Group *group = session.table().groupContaining(piece);
    return group ? group->id : -1;
}

// A 12-piece table (3 x 4) laid out so that each test knows where its pieces are: every piece but 0
// and 5 parked left of and below the board, none beside a neighbour of its own; 0 and 5 alone on the
// right, two cells apart; nothing on the board. A parked piece joins a neighbour that the scatter
// happened to leave at the same offset, so a fresh scatter is tried until none does.
inline bool layOutKnownTable(PuzzleSession &session) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        session.setTableMode(false);
        session.setTableMode(true);
        const int parkedInColumn[] = {1, 2, 3, 4, 6, 7, 8};
        for (int i = 0; i < 7; ++i) putGroupOf(session, parkedInColumn[i], {-2, -2.0 + i});
        putGroupOf(session, 9, {0, 3});
        putGroupOf(session, 10, {2, 3});
        putGroupOf(session, 11, {1, 4});
        putGroupOf(session, 0, {4.5, 0});
        putGroupOf(session, 5, {4.5, 2});
        if (session.table().groups.size() == 12) return true;
    }
    return false;
}

} // namespace morrowick::test
