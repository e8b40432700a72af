#pragma once

#include "presentation/audio_backend.h"

#include <QList>
#include <QPointer>
#include <QSet>

namespace morrowick {

class FakeAudioBackend;

// Stand-ins for the audio players, for tests: they record what they were asked to do.
class FakeAudioEffect final : public AudioEffect {
public:
    FakeAudioEffect(FakeAudioBackend &backend, QString file);
    ~FakeAudioEffect() override;
    void setVolume(double volume) override { m_volume = volume; }
    void playFromStart() override { ++m_plays; }
    [[nodiscard]] bool hasFailed() const override { return m_failed; }

    [[nodiscard]] QString file() const { return m_file; }
    [[nodiscard]] double volume() const { return m_volume; }
    [[nodiscard]] int plays() const { return m_plays; }
    void setFailed() { m_failed = true; } // the file turned out not to be playable

private:
    FakeAudioBackend &m_backend;
    QString m_file;
    double m_volume = 1.0;
    int m_plays = 0;
    bool m_failed = false;
};

class FakeAudioTrack final : public AudioTrack {
    Q_OBJECT
public:
    explicit FakeAudioTrack(QString file) : m_file(std::move(file)) {}
    void setVolume(double volume) override { m_volume = volume; }
    [[nodiscard]] double volume() const override { return m_volume; }
    void play() override;
    void stop() override { m_playing = false; }
    [[nodiscard]] bool isPlaying() const override { return m_playing; }
    void prepare() override { m_prepared = true; }
    void setLooping(bool looping) override { m_looping = looping; }

    [[nodiscard]] QString file() const { return m_file; }
    [[nodiscard]] bool isPrepared() const { return m_prepared; }
    [[nodiscard]] bool isLooping() const { return m_looping; }
    [[nodiscard]] QString id() const; // the file's base name
    [[nodiscard]] int plays() const { return m_plays; }
    // The test says when the track is about to end, when it ends, or that it could not be played
    // after all.
    void nearEnd() { emit endingSoon(); }
    void finish();
    void fail();

private:
    QString m_file;
    double m_volume = 1.0;
    int m_plays = 0;
    bool m_playing = false;
    bool m_failed = false;
    bool m_prepared = false;
    bool m_looping = false;
};

// Makes fake players for every file that exists, except those the test refuses.
class FakeAudioBackend final : public AudioBackend {
public:
    [[nodiscard]] std::unique_ptr<AudioEffect> makeEffect(const QString &file) override;
    [[nodiscard]] std::unique_ptr<AudioTrack> makeTrack(const QString &file) override;

    // Files named by their base name ("click", a track id) that no player can be made from.
    void refuse(const QString &name) { m_refused.insert(name); }
    void accept(const QString &name) { m_refused.remove(name); }

    // The live effect player for a name, or nullptr.
    [[nodiscard]] FakeAudioEffect *effect(const QString &name) const;
    [[nodiscard]] int effectsMade() const { return m_effectsMade; }
    // Every track made so far, oldest first; released ones read as nullptr once deleted.
    [[nodiscard]] const QList<QPointer<FakeAudioTrack>> &tracks() const { return m_tracks; }
    [[nodiscard]] FakeAudioTrack *lastTrack() const { return m_tracks.isEmpty() ? nullptr : m_tracks.last().data(); }

private:
    friend class FakeAudioEffect;
    [[nodiscard]] bool refused(const QString &file) const;

    QSet<QString> m_refused;
    QList<FakeAudioEffect *> m_effects;
    QList<QPointer<FakeAudioTrack>> m_tracks;
    int m_effectsMade = 0;
};

} // namespace morrowick
