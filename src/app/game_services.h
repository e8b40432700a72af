#pragma once

#include <memory>

namespace morrowick {

class AppLanguageStore;
class BotSettings;
class CustomPhotos;
class FeedStore;
class LanguageManager;
class NetworkFetch;
class PictureCache;
class ProgressStore;
class PuzzleBuilder;
class SoundPlayer;
class ThumbnailCache;
class UpdaterModel;
class UserDefaults;

// The game's composition root: every service the windows and screens share, made once at start-up on
// the main thread in the order they need each other, installed as each one's shared instance, and
// destroyed in the reverse order when the game ends. The settings store comes first, then the
// migration out of the old container, then the stores, so that no store reads before the migration.
class GameServices {
public:
    GameServices();
    ~GameServices();
    GameServices(const GameServices &) = delete;
    GameServices &operator=(const GameServices &) = delete;

    [[nodiscard]] UserDefaults &defaults() const { return *m_defaults; }
    [[nodiscard]] ProgressStore &progress() const { return *m_progress; }
    [[nodiscard]] FeedStore &feed() const { return *m_feed; }
    [[nodiscard]] CustomPhotos &photos() const { return *m_photos; }
    [[nodiscard]] SoundPlayer &sound() const { return *m_sound; }
    [[nodiscard]] BotSettings &bot() const { return *m_bot; }
    [[nodiscard]] UpdaterModel &updater() const { return *m_updater; }

private:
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
    std::unique_ptr<UpdaterModel> m_updater;
};

} // namespace morrowick
