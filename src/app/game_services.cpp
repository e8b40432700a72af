/*
 * Creates the shared services in one pass and clears them away again in the mirrored pass. The
 * unique_ptr members own the objects, while SharedInstance holds a plain pointer to each installed
 * one, so the two helpers below keep ownership and publication in step. The local references made
 * along the way (clock, scheduler, defaults, network) are what the later constructors receive,
 * which fixes the order of the lines. A service added to the constructor needs its counterpart in
 * the destructor and, if it is installed, in allInstalled().
 */
#include "app/game_services.h"

#include "engine/bot_settings.h"
#include "engine/puzzle_builder.h"
#include "texts/app_language.h"
#include "pictures/custom_photos.h"
#include "pictures/feed_store.h"
#include "texts/language_manager.h"
#include "pictures/picture_cache.h"
#include "pictures/thumbnail_cache.h"
#include "platform/build_config.h"
#include "platform/folders.h"
#include "platform/haptics.h"
#include "platform/network_fetch.h"
#include "platform/scheduler.h"
#include "platform/shared_instance.h"
#include "platform/user_defaults.h"
#include "presentation/qt_audio_backend.h"
#include "presentation/sound_player.h"
#include "presentation/updater_model.h"
#include "presentation/wood_background.h"
#include "progress/migration.h"
#include "progress/progress_store.h"
#include "ui/frame_driver.h"

namespace morrowick {

namespace {

// Publishes the object and returns a reference, so a caller can install a service and keep a name
// for it in one statement. The unique_ptr stays the owner and must not be empty, since it is
// dereferenced here.
template <typename T>
T &installed(const std::unique_ptr<T> &made) {
    SharedInstance<T>::install(made.get());
    return *made;
}

// Empties the shared slot before destroying the object, so nobody can fetch it while its
// destructor runs. The comparison leaves the slot alone when another instance has been installed
// there since.
template <typename T>
void uninstall(std::unique_ptr<T> &made) {
    if (SharedInstance<T>::installed() == made.get()) SharedInstance<T>::install(nullptr);
    made.reset();
}

} // namespace

GameServices::GameServices() {
    m_clock = Clock::makeSystem();
    Clock &clock = installed(m_clock);
    // One clock for everything that moves or waits: the frame driver is the game's scheduler too.
    m_frames = std::make_unique<FrameDriver>();
    installed(m_frames);
    // The call above deduces FrameDriver as its type and fills that slot alone, so the Scheduler
    // slot is given the same object separately.
    SharedInstance<Scheduler>::install(m_frames.get());
    Scheduler &scheduler = *m_frames;
    m_haptics = Haptics::makeSystem();
    installed(m_haptics);

    m_defaults = UserDefaults::openFile(UserDefaults::settingsFilePath());
    UserDefaults &defaults = installed(m_defaults);
    // Before any store reads its settings.
    migrateOutOfSandbox();

    m_network = std::make_unique<NetworkFetch>();
    NetworkFetch &network = installed(m_network);
    m_pictures = std::make_unique<PictureCache>(std::nullopt, PictureCache::Limits{}, &network);
    installed(m_pictures);
    m_thumbnails = std::make_unique<ThumbnailCache>(*m_pictures);
    installed(m_thumbnails);
    m_language = std::make_unique<AppLanguageStore>(defaults);
    installed(m_language);
    // Held by the root but not published as a shared instance, which is why the destructor uses a
    // plain reset() for it and allInstalled() does not ask about it. The updater is handled the
    // same way.
    m_languageManager = std::make_unique<LanguageManager>(*m_language);
    m_photos = std::make_unique<CustomPhotos>(defaults, CustomPhotos::photosFolder(Folders::support()));
    installed(m_photos);
    m_feed = std::make_unique<FeedStore>(defaults, Folders::support(), BuildConfig::feedUrl(), clock);
    installed(m_feed);
    m_progress = std::make_unique<ProgressStore>(defaults, clock);
    installed(m_progress);
    // The audio backend is moved into the player, so it has no member here and no line in the
    // destructor.
    m_sound = std::make_unique<SoundPlayer>(defaults, std::make_unique<QtAudioBackend>(), scheduler);
    installed(m_sound);
    m_bot = std::make_unique<BotSettings>(defaults);
    installed(m_bot);
    m_builder = std::make_unique<PuzzleBuilder>();
    installed(m_builder);
    m_surfaces = std::make_unique<SurfacePixmaps>();
    installed(m_surfaces);
    m_updater = std::make_unique<UpdaterModel>();
}

// Written out because destroying the members alone would leave the shared slots pointing at dead
// objects.
GameServices::~GameServices() {
    m_updater.reset();
    uninstall(m_surfaces);
    // Builds still running are stopped, not waited for to the end.
    uninstall(m_builder);
    uninstall(m_bot);
    uninstall(m_sound);
    uninstall(m_progress);
    uninstall(m_feed);
    uninstall(m_photos);
    m_languageManager.reset();
    uninstall(m_language);
    uninstall(m_thumbnails);
    uninstall(m_pictures);
    uninstall(m_network);
    uninstall(m_defaults);
    uninstall(m_haptics);
    // uninstall(m_frames) clears the FrameDriver slot only. This one points at the same object and
    // has to be emptied by hand before that object goes.
    SharedInstance<Scheduler>::install(nullptr);
    uninstall(m_frames);
    uninstall(m_clock);
}

// Asks sixteen slots for fifteen objects, as the frame driver fills two of them. The list is kept
// by hand.
bool GameServices::allInstalled() {
    return SharedInstance<Clock>::installed() && SharedInstance<Scheduler>::installed() &&
           SharedInstance<FrameDriver>::installed() && SharedInstance<Haptics>::installed() &&
           SharedInstance<UserDefaults>::installed() && SharedInstance<NetworkFetch>::installed() &&
           SharedInstance<PictureCache>::installed() && SharedInstance<ThumbnailCache>::installed() &&
           SharedInstance<AppLanguageStore>::installed() && SharedInstance<CustomPhotos>::installed() &&
           SharedInstance<FeedStore>::installed() && SharedInstance<ProgressStore>::installed() &&
           SharedInstance<SoundPlayer>::installed() && SharedInstance<BotSettings>::installed() &&
           SharedInstance<PuzzleBuilder>::installed() && SharedInstance<SurfacePixmaps>::installed();
}

} // namespace morrowick
