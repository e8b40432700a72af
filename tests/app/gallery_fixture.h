/*
 * Builds a complete set of picture, progress, language and sound services over temporary folders
 * and a loopback server, and publishes most of them through SharedInstance for as long as the
 * fixture lives. A test creates the fixture, calls serveFeed to set up the manifest and
 * thumbnails, then fetchFeed to load them into the feed store. The manifest and the images are
 * generated from the picture's index, so a test can work out what to expect.
 */
#pragma once

// The services a gallery uses, made for one test and installed as the shared ones, with the picture
// feed on a loopback server of the test's own.

#include "engine/bot_settings.h"
#include "texts/app_language.h"
#include "pictures/custom_photos.h"
#include "pictures/feed_store.h"
#include "texts/language_manager.h"
#include "pictures/picture_cache.h"
#include "pictures/thumbnail_cache.h"
#include "platform/network_fetch.h"
#include "platform/shared_instance.h"
#include "presentation/sound_player.h"
#include "progress/progress_store.h"

#include "fake_audio_backend.h"
#include "fakes.h"
#include "loopback_http_server.h"
#include "test_folders.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSignalSpy>

#include <memory>

namespace morrowick::test {

inline const QString kFeedPath = QStringLiteral("/games/morrowick/feed/v1/feed.json");

// A feed of `count` pictures "p0"... with facets, two collections and one shelf of the first six, and
// a small thumbnail of its own colour for each.
inline QByteArray feedManifest(int count) {
    static const char *const moods[] = {"Calm", "Cheerful", "Dreamy", "Lively"};
    static const char *const colours[] = {"blue", "green", "orange", "purple", "teal"};
    QByteArray items;
    // The facets cycle at different lengths, so they combine in many ways. Picture p3 is in the
    // collection sea, with mood Lively, colour purple, difficulty 4 and height 1200.
    for (int i = 0; i < count; ++i) {
        if (i > 0) items += ',';
        items += QStringLiteral("{\"id\":\"p%1\",\"title\":\"Feed picture %1\",\"collection\":\"%2\",\"mood\":\"%3\","
                                "\"colors\":[\"%4\"],\"credit\":\"Studio %1\",\"license\":\"CC BY 4.0\","
                                "\"difficulty\":%5,\"width\":1600,\"height\":%6}")
                     .arg(i)
                     .arg(i % 3 == 0 ? QStringLiteral("sea") : QStringLiteral("art"))
                     .arg(QLatin1String(moods[i % 4]))
                     .arg(QLatin1String(colours[i % 5]))
                     .arg(1 + i % 5)
                     .arg(i % 2 ? 1200 : 1000)
                     .toUtf8();
    }
    // The shelf lists p0 to p5 whatever the count is, so a feed of fewer than six pictures has a
    // shelf naming ids that are not in it.
    return "{\"version\":1,\"collections\":[{\"id\":\"sea\",\"title\":\"By the Sea\"},"
           "{\"id\":\"art\",\"title\":\"Art & Craft\"}],\"themes\":[{\"id\":\"week\","
           "\"title\":\"This week's picks\",\"blurb\":\"Six quiet places\","
           "\"pictures\":[\"p0\",\"p1\",\"p2\",\"p3\",\"p4\",\"p5\"]}],\"pictures\":[" +
           items + "]}";
}

// Encodes a plain image in memory. JPEG is lossy, so compare decoded pixels with the colour
// loosely.
inline QByteArray jpegOf(QColor colour, QSize size = {160, 120}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// The order of the members matters: they are constructed from top to bottom, and later ones take
// earlier ones, such as the thumbnails the picture cache and the feed the server's address.
// Destruction runs the other way, so the server and folders outlast the services built on them.
struct GalleryServices {
    LoopbackHttpServer server;
    TestFolders folders;
    FakeScheduler scheduler;
    NetworkFetch network;
    PictureCache pictures{folders.cache() + QStringLiteral("/feed")};
    ThumbnailCache thumbnails{pictures};
    AppLanguageStore language{folders.defaults()};
    LanguageManager languages{language};
    ProgressStore progress{folders.defaults()};
    CustomPhotos photos{folders.defaults(), CustomPhotos::photosFolder(folders.support())};
    FeedStore feed{folders.defaults(), folders.support(), server.url(kFeedPath), Clock::system()};
    // The sound player owns the backend through the unique_ptr it is given next; this plain
    // pointer lets a test reach it and must not be deleted. It has to be declared before the
    // player, which is initialised from it.
    FakeAudioBackend *audio = new FakeAudioBackend;
    SoundPlayer sound{folders.defaults(), std::unique_ptr<AudioBackend>(audio), scheduler};
    BotSettings bot{folders.defaults()};

    GalleryServices() {
        SharedInstance<NetworkFetch>::install(&network);
        SharedInstance<PictureCache>::install(&pictures);
        SharedInstance<ThumbnailCache>::install(&thumbnails);
        SharedInstance<AppLanguageStore>::install(&language);
        SharedInstance<ProgressStore>::install(&progress);
        SharedInstance<CustomPhotos>::install(&photos);
        SharedInstance<FeedStore>::install(&feed);
        SharedInstance<SoundPlayer>::install(&sound);
        SharedInstance<BotSettings>::install(&bot);
    }
    // The destructor's body runs before the members are destroyed, so no shared pointer is left
    // pointing at a dead service for the next test to find.
    ~GalleryServices() {
        SharedInstance<BotSettings>::install(nullptr);
        SharedInstance<SoundPlayer>::install(nullptr);
        SharedInstance<FeedStore>::install(nullptr);
        SharedInstance<CustomPhotos>::install(nullptr);
        SharedInstance<ProgressStore>::install(nullptr);
        SharedInstance<AppLanguageStore>::install(nullptr);
        SharedInstance<ThumbnailCache>::install(nullptr);
        SharedInstance<PictureCache>::install(nullptr);
        SharedInstance<NetworkFetch>::install(nullptr);
    }

    // Serves a feed of `count` pictures and their thumbnails.
    void serveFeed(int count) {
        server.route(kFeedPath, HttpResponse::ok(feedManifest(count)));
        // Hues step by 37 degrees and wrap at 360, so p10 gets 10. As 37 and 360 share no factor,
        // the first 360 pictures all get different hues.
        for (int i = 0; i < count; ++i)
            server.route(QStringLiteral("/games/morrowick/feed/v1/t/p%1.jpg").arg(i),
                         HttpResponse::ok(jpegOf(QColor::fromHsv((i * 37) % 360, 120, 200))));
    }
    // Fetches the feed now; false when it did not arrive.
    bool fetchFeed() {
        // The spy must exist before the refresh starts, or it could miss the signal.
        QSignalSpy finished(&feed, &FeedStore::refreshFinished);
        feed.refresh(true);
        // Waits up to ten seconds with the event loop running. The signal alone is not enough: an
        // empty picture list also gives false, so a feed served with a count of 0 counts as not
        // arrived.
        return finished.wait(10000) && !feed.pictures().isEmpty();
    }
};

} // namespace morrowick::test
