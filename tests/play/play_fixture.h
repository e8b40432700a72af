#pragma once

#include "engine/bot_settings.h"
#include "engine/puzzle_build.h"
#include "engine/puzzle_session.h"
#include "pictures/custom_photos.h"
#include "pictures/picture_cache.h"
#include "platform/haptics.h"
#include "play/puzzle_view.h"
#include "fake_audio_backend.h"
#include "presentation/sound_player.h"
#include "progress/progress_store.h"
#include "ui/frame_driver.h"

#include "fakes.h"
#include "feed_picture.h"
#include "test_folders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

namespace morrowick::test {

// A picture with some drawing on it, so that pieces and renders show where they belong.
inline QByteArray paintedPicture(int width, int height, const char *format = "PNG") {
    // A new QImage starts with undefined pixels; the gradient below covers all of them.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(1, QColor(240, 190, 90));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(QColor::fromHsv((i * 40) % 360, 170, 230));
        // The centres step from 0.1 to 0.9 of the width, while their height cycles through 0.3,
        // 0.35, 0.4 and 0.45. At 600 x 400 the first circle sits at (60, 120) with a radius of 42.
        painter.drawEllipse(QPointF(width * (0.1 + 0.1 * i), height * (0.3 + 0.05 * (i % 4))), width * 0.07, width * 0.07);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Everything a puzzle screen needs, on fakes: settings in memory, a fake clock and timers, sounds that
// are only counted, haptics that are only recorded.
struct PlayFixture {
    TestFolders folders;
    // The screen's one clock, stepped by hand: its frames, its timed steps and the session's clock.
    FrameDriver scheduler{FrameDriver::Manual{}};
    FakeClock clock;
    ProgressStore store{folders.defaults(), clock};
    PictureCache cache{folders.cache() + QStringLiteral("/feed")};
    // SoundPlayer takes ownership through the unique_ptr; this pointer stays only for reading the
    // counts. It must be declared before sound, whose initializer uses it.
    FakeAudioBackend *audio = new FakeAudioBackend;
    SoundPlayer sound{folders.defaults(), std::unique_ptr<AudioBackend>(audio), scheduler};
    BotSettings bot{folders.defaults()};
    RecordingHaptics haptics;
    std::uint64_t nextRandom = 11;

    PuzzleSessionServices sessionServices() {
        PuzzleSessionServices services;
        services.defaults = &folders.defaults();
        services.scheduler = &scheduler;
        services.clock = &clock;
        // Repeatable: the first draw is 11 plus the constant, and each later one adds it again,
        // wrapping at 64 bits. Sessions of one fixture share the sequence, so a second session
        // continues where the first stopped.
        services.random = [this] { return nextRandom += 0x9E3779B97F4A7C15ULL; };
        services.fetchFullPicture = [this](const RemotePicture &remote, QObject *context,
                                           PictureCache::DoneCallback done, PictureCache::ProgressCallback progress) {
            cache.fullFile(remote, context, std::move(done), std::move(progress));
        };
        services.cachedFullPicture = [this](const RemotePicture &remote) { return cache.cachedFullFile(remote); };
        return services;
    }

    PuzzleViewServices viewServices() {
        return {&folders.defaults(), &sound, &bot, &haptics, &scheduler};
    }

    // Zero also when the backend has no player for the effect, so a test can ask before any sound
    // was played.
    [[nodiscard]] int plays(SoundPlayer::Effect effect) const {
        const FakeAudioEffect *player = audio->effect(SoundPlayer::toRaw(effect));
        return player ? player->plays() : 0;
    }

    // An own photo of the given size in the support folder.
    PuzzlePicture photo(const QString &id, QSize size = {600, 400}) {
        // The id is also the file name, so a second photo with the same id replaces the first
        // one's file.
        const QString path = folders.support() + QStringLiteral("/Photos/") + id + QStringLiteral(".png");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(paintedPicture(size.width(), size.height()));
        PuzzlePicture picture;
        picture.id = id;
        picture.title = QStringLiteral("Photo");
        picture.category = CustomPhotos::category();
        picture.fileURL = path;
        return picture;
    }

    static PuzzlePicture feedPicture(const QString &itemId, const QUrl &fullURL) { return test::feedPicture(itemId, fullURL); }

    std::unique_ptr<PuzzleSession> session(const PuzzlePicture &picture, int pieces) {
        return std::make_unique<PuzzleSession>(picture, pieces, false, store, sessionServices());
    }

    // True means only that loading ended, in whatever phase; check phase() when the outcome
    // matters. False means 30 seconds passed.
    static bool settle(PuzzleSession &session) {
        session.load();
        return QTest::qWaitFor([&] { return session.phase() != PuzzleSession::Phase::loading; }, 30000);
    }
};

// Moves a hand-stepped clock on in small steps until `done` holds; the time it took, or -1.
inline qint64 advanceUntil(FrameDriver &clock, const std::function<bool()> &done, qint64 limitMs = 30000, int stepMs = 2) {
    const qint64 start = clock.elapsedMs();
    while (!done()) {
        if (clock.elapsedMs() - start > limitMs) return -1;
        clock.advance(stepMs);
    }
    return clock.elapsedMs() - start;
}

// A ready 12-piece puzzle (a 3:2 photo cuts 3 x 4) with its screen model, the area laid out.
struct ReadyScreen {
    // Declared first so that it is destroyed last, after the view and then the session that use
    // it.
    PlayFixture f;
    std::unique_ptr<PuzzleSession> session;
    std::unique_ptr<PuzzleView> view;
    int closed = 0;

    explicit ReadyScreen(int pieces = 12) {
        session = f.session(f.photo(QStringLiteral("photo-v")), pieces);
        view = std::make_unique<PuzzleView>(*session, f.viewServices());
        QObject::connect(view.get(), &PuzzleView::leaveRequested, [this] { ++closed; });
        view->appear();
        (void)QTest::qWaitFor([this] { return session->phase() != PuzzleSession::Phase::loading; }, 30000);
        view->areaFrameChanged(QRectF(12, 60, 800, 500));
        (void)view->takeViewMotion();
    }
};

} // namespace morrowick::test
