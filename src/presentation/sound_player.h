#pragma once

#include "presentation/audio_backend.h"

#include "platform/scheduler.h"
#include "platform/user_defaults.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace morrowick {

// The game's sound effects and background music, with the music choice and the mute switch, both
// stored. One process-wide instance; the screens call it on the main thread.
class SoundPlayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString musicChoice READ musicChoice WRITE setMusicChoice NOTIFY musicChoiceChanged)
    Q_PROPERTY(bool muted READ isMuted WRITE setMuted NOTIFY mutedChanged)

public:
    enum class Effect { click, match, error, hint, win, restart };
    static constexpr std::array allEffects{Effect::click, Effect::match, Effect::error,
                                           Effect::hint,  Effect::win,   Effect::restart};
    // The effect's name, which is also the name of its sound file.
    [[nodiscard]] static QString toRaw(Effect effect);
    [[nodiscard]] static std::optional<Effect> fromRaw(const QString &raw);

    struct Track {
        QString id; // the music file's name and the music choice that plays this track alone
        QString title; // English; shown through localized()
        bool operator==(const Track &) const = default;
    };
    [[nodiscard]] static const QList<Track> &tracks();

    // Music choices besides a track id.
    static inline const QString shuffleChoice = QStringLiteral("shuffle");
    static inline const QString offChoice = QStringLiteral("off");

    // The sound files, "<effect>.wav" and "<track id>.m4a" at the top of the game's data folder;
    // empty when the file is not there.
    [[nodiscard]] static QString effectFile(Effect effect);
    [[nodiscard]] static QString trackFile(const QString &id);

    static constexpr double effectVolume = 0.7;
    static constexpr double winVolume = 0.9;
    static constexpr double musicVolume = 0.22;
    static constexpr int fadeMs = 300;
    static constexpr int fadeStepMs = 20;

    // Puts a playlist in random order; the game's draws from the system's random source.
    using Shuffle = std::function<void(QStringList &)>;

    // Reads the stored choice and switch and makes the effect players; it plays and writes nothing.
    SoundPlayer(UserDefaults &defaults, std::unique_ptr<AudioBackend> backend, Scheduler &scheduler,
                Shuffle shuffle = {}, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // The game's player, made on first use with the game's settings and real audio.
    [[nodiscard]] static SoundPlayer &shared();

    // Plays an effect now, from its start, unless muted.
    void play(Effect effect);
    // Starts the music as chosen, unless it is already playing or the choice is "off".
    void startMusic();
    // Makes the music play again when the window becomes active: on from where it stood, or from a fresh start.
    void resumeMusic();

    [[nodiscard]] QString musicChoice() const { return m_musicChoice; }
    // A different choice is stored and restarts the music; the same one changes nothing.
    void setMusicChoice(const QString &choice);

    [[nodiscard]] bool isMuted() const { return m_muted; }
    // Always stored; fades the music out or back in, and keeps effects from starting while muted.
    void setMuted(bool muted);

    // The music's state, for the views and tests.
    [[nodiscard]] QStringList playlist() const { return m_playlist; }
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] bool hasMusic() const { return m_music != nullptr; }
    [[nodiscard]] bool isMusicPlaying() const;

signals:
    void musicChoiceChanged(const QString &choice);
    void mutedChanged(bool muted);

private:
    // The track after the one playing: the playlist as it will be then (shuffled again after its
    // last track) and the place in it, and the track's player once it has been made ready.
    struct Upcoming {
        QStringList playlist;
        int index = 0;
        std::unique_ptr<AudioTrack> track;
    };

    [[nodiscard]] std::unique_ptr<AudioEffect> makeEffect(Effect effect);
    [[nodiscard]] Upcoming upcoming();
    void prepareUpcoming();
    void playCurrentTrack(std::unique_ptr<AudioTrack> prepared = {});
    void nextTrack();
    void dropMusic(bool stop);
    void fadeMusic(double target);
    void cancelFade();

    UserDefaults &m_defaults;
    std::unique_ptr<AudioBackend> m_backend;
    Scheduler &m_scheduler;
    Shuffle m_shuffle;

    QString m_musicChoice;
    bool m_muted = false;
    std::array<std::unique_ptr<AudioEffect>, allEffects.size()> m_effects;
    std::unique_ptr<AudioTrack> m_music;
    std::optional<Upcoming> m_upcoming;
    QStringList m_playlist;
    int m_index = 0;
    std::optional<Scheduler::TimerId> m_fade;
};

} // namespace morrowick
