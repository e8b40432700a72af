#include "presentation/qt_audio_backend.h"

#include "platform/log.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace morrowick {

namespace {

// A wave file's chunks, up to and with its sample data: the format chunk's bytes and the samples.
struct WaveChunks {
    QByteArray format;
    QByteArray samples;
};

std::optional<WaveChunks> readWaveChunks(QFile &file, bool withSamples) {
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return std::nullopt;
    WaveChunks chunks;
    bool haveFormat = false;
    qint64 at = 12;
    while (at + 8 <= size) {
        if (!file.seek(at)) return std::nullopt;
        const QByteArray header = file.read(8);
        if (header.size() < 8) return std::nullopt;
        const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
        const QByteArray id = header.left(4);
        if (at + 8 + length > size) return std::nullopt;
        if (id == "fmt ") {
            if (length < 16) return std::nullopt;
            chunks.format = file.read(length);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || length <= 0) return std::nullopt;
            if (withSamples) chunks.samples = file.read(length);
            return chunks;
        }
        at += 8 + length + (length & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

// The sample format a wave file's format chunk describes, when a sink can play it as it is.
std::optional<QAudioFormat> formatOf(const QByteArray &chunk) {
    const auto *p = chunk.constData();
    quint16 encoding = qFromLittleEndian<quint16>(p);
    const int channels = qFromLittleEndian<quint16>(p + 2);
    const int rate = int(qFromLittleEndian<quint32>(p + 4));
    const int bits = qFromLittleEndian<quint16>(p + 14);
    // The extensible form names the encoding in the first two bytes of its sub-format.
    if (encoding == 0xFFFE && chunk.size() >= 26) encoding = qFromLittleEndian<quint16>(p + 24);
    QAudioFormat format;
    format.setChannelCount(channels);
    format.setSampleRate(rate);
    if (encoding == 1 && bits == 8) format.setSampleFormat(QAudioFormat::UInt8);
    else if (encoding == 1 && bits == 16) format.setSampleFormat(QAudioFormat::Int16);
    else if (encoding == 1 && bits == 32) format.setSampleFormat(QAudioFormat::Int32);
    else if (encoding == 3 && bits == 32) format.setSampleFormat(QAudioFormat::Float);
    else return std::nullopt;
    if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000) return std::nullopt;
    return format;
}

qint64 msForBytes(const QAudioFormat &format, qint64 bytes) {
    return bytes * 1000 / (qint64(format.bytesPerFrame()) * format.sampleRate());
}

qint64 bytesForMs(const QAudioFormat &format, qint64 ms) {
    return ms * format.sampleRate() / 1000 * format.bytesPerFrame();
}

} // namespace

std::unique_ptr<QtSoundEffect> QtSoundEffect::fromWaveFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    const auto chunks = readWaveChunks(file, true);
    if (!chunks) return nullptr;
    const auto format = formatOf(chunks->format);
    if (!format) return nullptr;
    QByteArray samples = chunks->samples;
    samples.truncate(samples.size() - samples.size() % format->bytesPerFrame());
    if (samples.isEmpty()) return nullptr;
    return std::unique_ptr<QtSoundEffect>(new QtSoundEffect(*format, std::move(samples)));
}

int QtSoundEffect::sounding() const { return int(m_sinks.children().size()); }

void QtSoundEffect::playFromStart() {
    if (sounding() >= maxSounding) return;
    QtAudioBackend::checkOutputs();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    auto *sink = new QAudioSink(device, m_format, &m_sinks);
    sink->setVolume(m_volume);
    auto *source = new QBuffer(sink);
    source->setData(m_samples); // shares the samples, no copy
    source->open(QIODevice::ReadOnly);
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        if (state == QAudio::IdleState && !sink->property("draining").toBool()) {
            // Its last samples are still in the stream's buffer: it goes once they have been heard.
            sink->setProperty("draining", true);
            const int drainMs = int(msForBytes(sink->format(), sink->bufferSize())) + 250;
            QTimer::singleShot(drainMs, sink, [sink] {
                sink->stop();
                sink->deleteLater();
            });
        } else if (state == QAudio::StoppedState && sink->error() != QAudio::NoError) {
            sink->deleteLater();
        }
    });
    sink->start(source);
    if (sink->error() != QAudio::NoError) sink->deleteLater();
}

// What the music stream reads: the current track's samples, and silence where there are none (before
// the next track takes over, or while a track's start is still being decoded), so that the stream
// never runs dry and stops.
class MusicOutput::Feed final : public QIODevice {
public:
    explicit Feed(MusicOutput &output) : m_output(output) { open(QIODevice::ReadOnly); }
    [[nodiscard]] bool isSequential() const override { return true; }
    [[nodiscard]] qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char *data, qint64 size) override {
        // Whole frames only, so that the next track starts on a frame.
        size -= size % MusicOutput::format().bytesPerFrame();
        qint64 given = 0;
        if (QtMusicTrack *track = m_output.current()) given = track->take(data, size);
        std::memset(data + given, 0, size_t(size - given));
        return size;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    MusicOutput &m_output;
};

MusicOutput::MusicOutput() : m_feed(new Feed(*this)) {
    m_feed->setParent(this);
    m_retry.setInterval(2000);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_current && m_current->isPlaying() && !m_sink) open();
        // With no device the track is read at its own pace all the same, so that it ends in time.
        if (!m_sink && m_current) {
            QByteArray discarded(bytesForMs(format(), m_retry.interval()), Qt::Uninitialized);
            m_current->take(discarded.data(), discarded.size());
        }
    });
}

void MusicOutput::watchDevices() {
    // Only once music is wanted: the sound framework starts no sooner than it is needed, and so
    // never before the first frame of the game.
    if (m_devices) return;
    m_devices = new QMediaDevices(this);
    // A sound server that comes back, or a new default output.
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this, [this] {
        if (m_current && m_current->isPlaying()) {
            close();
            open();
        }
    });
}

MusicOutput::~MusicOutput() { close(); }

QAudioFormat MusicOutput::format() {
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

void MusicOutput::play(QtMusicTrack *track) {
    m_current = track;
    if (m_sink)
        m_sink->setVolume(track->volume());
    else
        open();
}

void MusicOutput::stop(QtMusicTrack *track) {
    if (m_current != track) return;
    m_current = nullptr;
    close();
    m_retry.stop();
}

void MusicOutput::volumeChanged(QtMusicTrack *track) {
    if (m_sink && m_current == track) m_sink->setVolume(track->volume());
}

void MusicOutput::open() {
    QtAudioBackend::checkOutputs();
    watchDevices();
    m_retry.start();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !m_current) return;
    m_sink = new QAudioSink(device, format(), this);
    m_sink->setVolume(m_current->volume());
    // A stream the server ended (it went away) is made again when it is back.
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError) {
            qCInfo(lcMorrowick) << "The music's sound stream ended; it starts again once the sound output is back.";
            close();
            m_retry.start();
        }
    });
    m_sink->start(m_feed);
    // A stream refused at once has already been closed by the handler above.
    if (m_sink && m_sink->error() != QAudio::NoError) close();
    if (m_sink) m_retry.stop();
}

void MusicOutput::close() {
    if (!m_sink) return;
    QAudioSink *sink = std::exchange(m_sink, nullptr);
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
}

QtMusicTrack::QtMusicTrack(const QString &file, std::shared_ptr<MusicOutput> output, QObject *parent)
    : AudioTrack(parent), m_file(file), m_output(output ? std::move(output) : std::make_shared<MusicOutput>()) {}

QtMusicTrack::~QtMusicTrack() { m_output->stop(this); }

void QtMusicTrack::prepare() {
    if (m_decoder || m_decoded || m_failed) return;
    m_decoder = new QAudioDecoder(this);
    m_decoder->setAudioFormat(MusicOutput::format());
    connect(m_decoder, &QAudioDecoder::bufferReady, this, [this] {
        const QAudioBuffer buffer = m_decoder->read();
        if (!buffer.isValid()) return;
        if (buffer.format() != MusicOutput::format()) return fail();
        m_samples.append(buffer.constData<char>(), buffer.byteCount());
    });
    // Room for the whole track at once, rather than growing it buffer by buffer.
    connect(m_decoder, &QAudioDecoder::durationChanged, this, [this](qint64 ms) {
        if (ms > 0 && ms < 30 * 60 * 1000) m_samples.reserve(bytesForMs(MusicOutput::format(), ms + 1000));
    });
    connect(m_decoder, &QAudioDecoder::finished, this, [this] {
        m_decoder->deleteLater();
        m_decoder = nullptr;
        m_samples.truncate(m_samples.size() - m_samples.size() % MusicOutput::format().bytesPerFrame());
        m_samples.squeeze();
        if (m_samples.isEmpty()) return fail();
        m_decoded = true;
    });
    connect(m_decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] { fail(); });
    m_decoder->setSource(QUrl::fromLocalFile(m_file));
    m_decoder->start();
}

void QtMusicTrack::setVolume(double volume) {
    m_volume = volume;
    m_output->volumeChanged(this);
}

void QtMusicTrack::play() {
    if (m_failed) return;
    prepare();
    if (m_ended) m_position = 0;
    m_ended = false;
    m_playing = true;
    m_output->play(this);
}

void QtMusicTrack::stop() {
    m_playing = false;
    m_position = 0;
    m_output->stop(this);
}

bool QtMusicTrack::isPlaying() const { return m_playing && !m_failed; }

qint64 QtMusicTrack::durationMs() const { return msForBytes(MusicOutput::format(), m_samples.size()); }

qint64 QtMusicTrack::positionMs() const { return msForBytes(MusicOutput::format(), m_position); }

qint64 QtMusicTrack::take(char *data, qint64 size) {
    if (!isPlaying()) return 0;
    qint64 given = 0;
    while (given < size) {
        const qint64 left = m_samples.size() - m_position;
        if (left > 0) {
            const qint64 n = std::min(left, size - given);
            std::memcpy(data + given, m_samples.constData() + m_position, size_t(n));
            m_position += n;
            given += n;
            continue;
        }
        if (!m_decoded) break; // the decoder is still behind: silence until it catches up
        if (m_looping) {
            m_position = 0;
            continue;
        }
        // The last samples are on their way to the device; the next track takes over from here.
        m_ended = true;
        m_playing = false;
        QMetaObject::invokeMethod(this, &AudioTrack::finished, Qt::QueuedConnection);
        break;
    }
    const qint64 soon = bytesForMs(MusicOutput::format(), endingSoonMs);
    if (m_decoded && !m_looping && !m_toldEndingSoon && m_samples.size() - m_position < soon) {
        m_toldEndingSoon = true;
        QMetaObject::invokeMethod(this, &AudioTrack::endingSoon, Qt::QueuedConnection);
    }
    return given;
}

void QtMusicTrack::fail() {
    if (m_failed) return;
    m_failed = true;
    m_playing = false;
    if (m_decoder) {
        m_decoder->disconnect(this);
        m_decoder->stop();
        m_decoder->deleteLater();
        m_decoder = nullptr;
    }
    m_samples.clear();
    m_output->stop(this);
    emit failed();
}

bool isCompleteWaveFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && readWaveChunks(file, false).has_value();
}

QtAudioBackend::QtAudioBackend() : m_music(std::make_shared<MusicOutput>()) {}

void QtAudioBackend::checkOutputs() {
    // Asked when the first sound is played, not when the game starts: asking starts the sound
    // framework, which on a fresh profile takes a good while.
    static bool told = false;
    if (!told && QMediaDevices::audioOutputs().isEmpty()) {
        told = true;
        qCInfo(lcMorrowick, "No sound output device found: sound effects and music play silently.");
    }
}

std::unique_ptr<AudioEffect> QtAudioBackend::makeEffect(const QString &file) { return QtSoundEffect::fromWaveFile(file); }

std::unique_ptr<AudioTrack> QtAudioBackend::makeTrack(const QString &file) {
    if (!QFileInfo(file).isFile()) return nullptr;
    return std::make_unique<QtMusicTrack>(file, m_music);
}

} // namespace morrowick
