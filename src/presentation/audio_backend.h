#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace morrowick {

// A sound effect kept ready for the life of the game: loaded once, replayed from its start.
class AudioEffect {
public:
    virtual ~AudioEffect() = default;
    virtual void setVolume(double volume) = 0; // linear, 0 to 1
    // Plays from the beginning; a play still sounding goes on beside the new one.
    virtual void playFromStart() = 0;
    // True once the file turned out not to be playable (loading may find that out late).
    [[nodiscard]] virtual bool hasFailed() const = 0;
};

// One music track. It reports finished() when it played to its end and failed() when it cannot be
// played; a failure is never reported as an end, so a broken file cannot make the music skip on.
// Tracks are made to follow one another without a gap: endingSoon() comes some seconds before the
// end, so the next track can be loaded (prepare()) and take over the moment this one ends.
class AudioTrack : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setVolume(double volume) = 0; // linear, 0 to 1
    [[nodiscard]] virtual double volume() const = 0;
    virtual void play() = 0; // on from where it stands
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    // Starts loading, so that a later play() sounds at once.
    virtual void prepare() {}
    // A looping track starts over at its end without a gap, and never finishes.
    virtual void setLooping(bool looping) = 0;

signals:
    void endingSoon();
    void finished();
    void failed();
};

// Makes players for sound files. Either returns nullptr when no player can be made from the file.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    [[nodiscard]] virtual std::unique_ptr<AudioEffect> makeEffect(const QString &file) = 0;
    [[nodiscard]] virtual std::unique_ptr<AudioTrack> makeTrack(const QString &file) = 0;
};

} // namespace morrowick
