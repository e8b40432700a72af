#pragma once

#include <memory>

namespace morrowick {

class AppLanguageStore;
class BotSettings;
class Clock;
class CustomPhotos;
class FeedStore;
class FrameDriver;
class Haptics;
class LanguageManager;
class NetworkFetch;
class PictureCache;
class ProgressStore;
class PuzzleBuilder;
class Scheduler;
class SoundPlayer;
class SurfacePixmaps;
class ThumbnailCache;
class UpdaterModel;
class UserDefaults;

// The game's composition root: every service the windows and screens share, made once at start-up on
// the main thread in the order they need each other, each given what it needs through its
// constructor, installed as its shared instance, and destroyed in the reverse order when the game
// ends. The settings store comes first, then the migration out of the old container, then the stores,
// so that no store reads before the migration. The game requires installed services before it makes
// the root (SharedServices::requireInstalled), so a service asked for before the root installed it,
// or one it does not make at all, is refused by name.
class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices &) = delete;
    GameServices &operator=(const GameServices &) = delete;

    // Whether every service is installed as its shared instance; true once the root is made.
    [[nodiscard]] static bool allInstalled();

    [[nodiscard]] UserDefaults &defaults() const { return *m_defaults; }
    [[nodiscard]] ProgressStore &progress() const { return *m_progress; }
    [[nodiscard]] FeedStore &feed() const { return *m_feed; }
    [[nodiscard]] CustomPhotos &photos() const { return *m_photos; }
    [[nodiscard]] SoundPlayer &sound() const { return *m_sound; }
    [[nodiscard]] BotSettings &bot() const { return *m_bot; }
    [[nodiscard]] UpdaterModel &updater() const { return *m_updater; }
    [[nodiscard]] AppLanguageStore &language() const { return *m_language; }
    [[nodiscard]] FrameDriver &frames() const { return *m_frames; }

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<FrameDriver> m_frames;
    std::unique_ptr<Haptics> m_haptics;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<NetworkFetch> m_network;
    std::unique_ptr<PictureCache> m_pictures;
    std::unique_ptr<ThumbnailCache> m_thumbnails;
    std::unique_ptr<AppLanguageStore> m_language;
    std::unique_ptr<LanguageManager> m_languageManager;
    std::unique_ptr<CustomPhotos> m_photos;
    std::unique_ptr<FeedStore> m_feed;
    std::unique_ptr<ProgressStore> m_progress;
    std::unique_ptr<SoundPlayer> m_sound;
    std::unique_ptr<BotSettings> m_bot;
    std::unique_ptr<PuzzleBuilder> m_builder;
    std::unique_ptr<SurfacePixmaps> m_surfaces;
    std::unique_ptr<UpdaterModel> m_updater;
};

} // namespace morrowick
