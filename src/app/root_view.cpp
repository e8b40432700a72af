#include "app/root_view.h"

#include "app/scene_transition.h"

#include "engine/puzzle_session.h"
#include "pictures/catalogue.h"
#include "pictures/custom_photos.h"
#include "pictures/feed_store.h"
#include "play/puzzle_screen.h"
#include "presentation/sound_player.h"
#include "presentation/wood_background.h"
#include "progress/progress_store.h"
#include "progress/puzzle_key.h"

#include <QApplication>
#include <QStackedLayout>
#include <QTimer>

#include <utility>

namespace morrowick {

RootView::RootView(HomeFactory makeHome, QWidget *parent) : QWidget(parent), m_makeHome(std::move(makeHome)) {
    setMinimumSize(minimumWidth, minimumHeight);
    auto *stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    showHome();
    // The window's content comes up once its first frame is drawn, or after a second at the latest.
    if (m_home) m_home->installEventFilter(this);
    QTimer::singleShot(1000, this, &RootView::cameUp);
}

void RootView::cameUp() {
    if (std::exchange(m_cameUp, true)) return;
    if (m_home) m_home->removeEventFilter(this);
    // Music starts now, not before: the sound framework is slow to start the first time, and the
    // gallery comes first.
    SoundPlayer::shared().startMusic();
    emit contentShown();
}

bool RootView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && watched == m_home && !m_cameUp) {
        // After the frame being drawn has gone to the screen.
        QTimer::singleShot(0, this, &RootView::cameUp);
    }
    return QWidget::eventFilter(watched, event);
}

RootView::~RootView() { close(); }

PuzzleSession *RootView::session() const {
    PuzzleScreen *screen = m_screen.data();
    return screen != nullptr ? &screen->model().session() : nullptr;
}

QString RootView::identity() const {
    const PuzzleSession *current = session();
    if (!current) return {};
    return current->key().storageKey() + (current->isDaily() ? QStringLiteral("d") : QString());
}

QList<PuzzlePicture> RootView::combinedPictures() {
    QList<PuzzlePicture> pictures = builtInPictures();
    pictures += FeedStore::shared().pictures();
    pictures += CustomPhotos::shared().pictures();
    return pictures;
}

void RootView::present(QWidget *content) {
    auto *stack = static_cast<QStackedLayout *>(layout());
    stack->addWidget(content);
    stack->setCurrentWidget(content);
}

// Takes the widget out of the stack at once but leaves the object alive until control is back in
// the event loop.
void RootView::retire(QWidget *content) {
    layout()->removeWidget(content);
    content->hide();
    // Later: the call may come from one of the widget's own buttons.
    content->deleteLater();
}

void RootView::showHome() {
    // A fresh gallery each time: its view state starts afresh, the stores keep theirs.
    m_home = m_makeHome([this](const PuzzlePicture &picture, int pieces, bool daily) {
        startPuzzle(picture, pieces, daily);
    }, this);
    present(m_home);
}

void RootView::openScreen(PuzzleSession *made) {
    auto *screen = new PuzzleScreen(*made, {}, this);
    connect(screen, &PuzzleScreen::closeRequested, this, &RootView::exitPuzzle);
    connect(screen, &PuzzleScreen::nextRequested, this, [this, made] { nextPuzzle(made); });
    // The session lives exactly as long as its screen, and goes after the screen's last save.
    made->setParent(screen);
    m_screen = screen;
    present(screen);
}

void RootView::dropScreen() {
    PuzzleScreen *old = m_screen.data();
    if (!old) return;
    // Cleared before cleanUp(), so a nested call finds no screen and cannot end the puzzle twice.
    m_screen = nullptr;
    // The puzzle is saved and its clock stopped now, once; the widget goes later.
    old->model().cleanUp();
    retire(old);
}

void RootView::switchAnimated(bool intoPuzzle, const std::function<void()> &change) {
    // Only a window on screen shows the move; otherwise the change is all there is.
    QWidget *going = static_cast<QStackedLayout *>(layout())->currentWidget();
    const bool shown = isVisible() && going && !size().isEmpty();
    const QPixmap from = shown ? going->grab() : QPixmap();
    change();
    if (!shown) return;
    // The new screen has just been added, so it is laid out and sized now; otherwise the grab
    // could show it at a stale size.
    layout()->activate();
    QWidget *coming = static_cast<QStackedLayout *>(layout())->currentWidget();
    if (!coming) return;
    coming->resize(size());
    const QPixmap to = coming->grab();
    // Either way this picks the puzzle side: the screen coming when one opens, the screen going
    // when it closes.
    const auto *wood = qobject_cast<const WoodBackground *>(intoPuzzle ? coming : going);
    const QPixmap backdrop = wood ? surfacePixmap(size(), wood->look(), devicePixelRatioF()) : QPixmap();
    // A move still running gives way to the new one.
    if (m_transition) m_transition->deleteLater();
    m_transition = new SceneTransition(from, to,
                                       intoPuzzle ? SceneTransition::Direction::intoPuzzle
                                                  : SceneTransition::Direction::outOfPuzzle,
                                       backdrop, this);
}

RootView *RootView::playing(const QString &pictureId, int pieces) {
    const QString key = PuzzleKey::storageKey(pictureId, pieces);
    const auto plays = [&key](const RootView *root) {
        const PuzzleSession *playing = root != nullptr ? root->session() : nullptr;
        return playing != nullptr && playing->key().storageKey() == key;
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QList<RootView *> roots = window->findChildren<RootView *>();
        for (RootView *root : roots)
            if (plays(root)) return root;
        if (auto *root = qobject_cast<RootView *>(window); plays(root)) return root;
    }
    return nullptr;
}

bool RootView::startPuzzle(const PuzzlePicture &picture, int pieces, bool daily) {
    if (m_screen) return false;
    if (RootView *elsewhere = playing(picture.id, pieces); elsewhere && elsewhere != this) {
        QWidget *window = elsewhere->window();
        if (window->isMinimized()) window->showNormal();
        window->raise();
        window->activateWindow();
        return false;
    }
    auto *made = new PuzzleSession(picture, pieces, daily, ProgressStore::shared());
    switchAnimated(true, [this, made] {
        if (m_home) retire(m_home);
        openScreen(made);
    });
    return true;
}

void RootView::exitPuzzle() {
    switchAnimated(false, [this] {
        dropScreen();
        showHome();
    });
}

void RootView::nextPuzzle(const PuzzleSession *current) {
    if (!current || current != session()) return;
    const int pieces = current->pieceTarget();
    // The next picture not being played in another window.
    const QList<PuzzlePicture> pictures = combinedPictures();
    PuzzlePicture next = nextPicture(current->picture(), pictures);
    for (qsizetype tried = 0; tried < pictures.size(); ++tried) {
        const RootView *elsewhere = playing(next.id, pieces);
        if (!elsewhere || elsewhere == this) break;
        next = nextPicture(next, pictures);
    }
    dropScreen();
    openScreen(new PuzzleSession(next, pieces, false, ProgressStore::shared()));
}

void RootView::activationChanged(bool active) {
    PuzzleSession *current = session();
    if (current) current->setPaused(!active);
    if (active) {
        // Not before the music first started: the window comes active as it first shows.
        if (m_cameUp) SoundPlayer::shared().resumeMusic();
    } else if (current) {
        current->saveNow();
    }
}

void RootView::close() {
    // A second call finds no screen and returns, so the destructor may follow an explicit close().
    // The screen is deleted at once here, unlike in retire(), so this must not be called from one
    // of its own handlers.
    if (!m_screen) return;
    PuzzleScreen *screen = m_screen;
    m_screen = nullptr;
    // Saves and stops on its way out.
    delete screen;
}

} // namespace morrowick
