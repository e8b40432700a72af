/*
 * Plays sounds through Qt Multimedia behind the game's audio interfaces. The backend checks a file
 * first and returns null when it can't be used; otherwise it hands the caller sole ownership of a
 * new player. Effects get a full check of their wave structure, while tracks need only exist, and
 * trouble with their content is reported later through failed(). A track's failure is final: from
 * then on it neither starts nor reports an end.
 */
#include "presentation/qt_audio_backend.h"

#include "platform/log.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QUrl>

namespace morrowick {

QtSoundEffect::QtSoundEffect(const QString &file) { m_effect.setSource(QUrl::fromLocalFile(file)); }

void QtSoundEffect::setVolume(double volume) { m_effect.setVolume(float(volume)); }

void QtSoundEffect::playFromStart() {
    // play() alone keeps a sounding effect going; stopping first makes it start over.
    if (m_effect.isPlaying()) m_effect.stop();
    m_effect.play();
}

bool QtSoundEffect::hasFailed() const { return m_effect.status() == QSoundEffect::Error; }

QtMusicTrack::QtMusicTrack(const QString &file, QObject *parent) : AudioTrack(parent) {
    // A QMediaPlayer has no sound until it is given an output. m_output is declared before
    // m_player, so it outlives the player on destruction.
    m_player.setAudioOutput(&m_output);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::InvalidMedia) {
            fail();
        } else if (status == QMediaPlayer::EndOfMedia && !m_failed) {
            // A file that "ends" without ever having a length would otherwise skip on at once, track after track.
            if (m_player.duration() <= 0)
                fail();
            else
                emit finished();
        }
    });
    // Set after the connections, so that an error raised while loading still reaches fail().
    m_player.setSource(QUrl::fromLocalFile(file));
}

void QtMusicTrack::setVolume(double volume) { m_output.setVolume(float(volume)); }

double QtMusicTrack::volume() const { return double(m_output.volume()); }

void QtMusicTrack::play() {
    if (!m_failed) m_player.play();
}

void QtMusicTrack::stop() { m_player.stop(); }

bool QtMusicTrack::isPlaying() const { return !m_failed && m_player.playbackState() == QMediaPlayer::PlayingState; }

// One bad file can bring both an error and InvalidMedia; the flag makes failed() go out once.
void QtMusicTrack::fail() {
    if (m_failed) return;
    m_failed = true;
    emit failed();
}

// Walks the chunks from byte 12, just after the RIFF header, until it meets the sample data. The
// size stored in the RIFF header is not compared with the file's.
bool isCompleteWaveFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return false;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= size) {
        if (!file.seek(at)) return false;
        const QByteArray header = file.read(8);
        if (header.size() < 8) return false;
        // An unsigned 32-bit length held in 64 bits, so the sums below can't overflow.
        const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
        const QByteArray id = header.left(4);
        // The chunk claims more bytes than the file has left.
        if (at + 8 + length > size) return false;
        if (id == "fmt ") {
            if (length < 16) return false;
            haveFormat = true;
        } else if (id == "data") {
            // The walk ends here, so the format must come before the data, the data can't be
            // empty, and later chunks go unchecked.
            return haveFormat && length > 0;
        }
        // A chunk of 5 bytes at 12 puts the next one at 12 + 8 + 5 + 1 = 26.
        at += 8 + length + (length & 1); // chunks are padded to an even length
    }
    // Reached when fewer than 8 bytes are left and no data chunk was found.
    return false;
}

QtAudioBackend::QtAudioBackend() {
    // Shared by all backends, so the message is logged once in a run at most.
    static bool told = false;
    if (!told && QMediaDevices::audioOutputs().isEmpty()) {
        told = true;
        qCInfo(lcMorrowick, "No sound output device found: sound effects and music play silently.");
    }
}

std::unique_ptr<AudioEffect> QtAudioBackend::makeEffect(const QString &file) {
    if (!isCompleteWaveFile(file)) return nullptr;
    return std::make_unique<QtSoundEffect>(file);
}

std::unique_ptr<AudioTrack> QtAudioBackend::makeTrack(const QString &file) {
    // A directory or a missing path gives null.
    if (!QFileInfo(file).isFile()) return nullptr;
    return std::make_unique<QtMusicTrack>(file);
}

} // namespace morrowick
