/*
 * Checks the finished pictures, sound effects and music tracks against fixed limits, then rebuilds
 * samples of them to see that the bytes repeat. The catalogue, the effect list and the track list
 * drive the checks, so a new entry is tested without a change here. Names from those lists go
 * through Resources::path or imageURL to a file, which the helpers above the class read. Those
 * helpers report failure as an empty or zero value, and the slots turn that into a failed check.
 * The music masters are the exception: they are read from a build-time folder, while the encoded
 * tracks are checked where they are installed.
 */
#include "loudness.h"

#include "pictures/bundled_facets.h"
#include "pictures/catalogue.h"
#include "platform/resources.h"
#include "presentation/sound_player.h"
#include "variety.h"

#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace morrowick;
using namespace Qt::StringLiterals;

namespace {

using sound::Wav;

// A WAV file as sound::parseWav reads it; no samples when it cannot be read.
Wav readWav(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return sound::parseWav(reinterpret_cast<const unsigned char *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// The length in seconds that an MP4 file's movie header gives.
double mp4Duration(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    // A plain byte search for the movie header's type, without walking the boxes around it.
    const qsizetype at = bytes.indexOf("mvhd");
    if (at < 0 || at + 28 > bytes.size()) return 0;
    // Points just past the type, at the version byte; the offsets below count from here.
    const char *box = bytes.constData() + at + 4;
    // Version 1 stores 64-bit times, which moves the timescale to 20 and the duration to 24; in
    // version 0 they are at 12 and 16. The duration counts timescale units, so 200000 at a
    // timescale of 1000 is 200 seconds.
    if (box[0] == 1) return static_cast<double>(qFromBigEndian<quint64>(box + 24)) / qFromBigEndian<quint32>(box + 20);
    return static_cast<double>(qFromBigEndian<quint32>(box + 16)) / qFromBigEndian<quint32>(box + 12);
}

// An unreadable file and an empty one both give an empty array.
QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only for a program that started, ended by itself within five minutes and returned 0. The
// wait comes first because the exit status and code mean nothing until the process has finished.
// Its error output is passed on to the test's own.
bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class TestAssets : public QObject {
    Q_OBJECT

private slots:
    void everyBuiltInPictureIsInstalledAndPlayable_data() {
        QTest::addColumn<PuzzlePicture>("picture");
        for (const PuzzlePicture &picture : builtInPictures()) QTest::newRow(qPrintable(picture.id)) << picture;
    }

    // Big enough for 1000 pieces, readable, and described by the facet table as it really is.
    void everyBuiltInPictureIsInstalledAndPlayable() {
        QFETCH(PuzzlePicture, picture);
        const std::optional<QString> file = picture.imageURL();
        QVERIFY2(file.has_value(), qPrintable(picture.id));
        QImageReader reader(*file);
        const QSize size = reader.size();
        // Tests the longer and shorter sides, so portrait and landscape meet the same limit: 2000
        // x 3200 passes, 3200 x 1800 does not.
        QVERIFY2(qMax(size.width(), size.height()) >= 3000 && qMin(size.width(), size.height()) >= 1900,
                 qPrintable(u"%1x%2"_s.arg(size.width()).arg(size.height())));
        // Has to be set before read(). A sixteenth is enough to show that the picture decodes:
        // 3200 x 2000 comes out as 200 x 125.
        reader.setScaledSize(size / 16);
        QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));

        const PictureFacets &facets = picture.facets;
        QVERIFY(!facets.category.isEmpty() && !facets.style.isEmpty() && !facets.mood.isEmpty());
        QVERIFY(facets.tags.size() >= 3);
        QVERIFY(!facets.colors.isEmpty());
        // The label is worked out from the file's real size, so a picture replaced by one of
        // another shape fails until its facets follow.
        QCOMPARE(facets.orientation, PictureFacets::orientationLabel(size.width(), size.height()));
        QVERIFY(facets.difficulty >= 1 && facets.difficulty <= 5);
    }

    void everyBuiltInPictureHasDetailEverywhere_data() { everyBuiltInPictureIsInstalledAndPlayable_data(); }

    // Cut into 1000 pieces, under 15% of the cells are flat and under 15% look like another cell:
    // there is something to go on in every part of the picture.
    void everyBuiltInPictureHasDetailEverywhere() {
        QFETCH(PuzzlePicture, picture);
        const std::optional<QString> file = picture.imageURL();
        QVERIFY(file.has_value());
        const QImage image(*file);
        QVERIFY(!image.isNull());
        // Both results are shares from 0 to 1. On a grid of 26 x 38, which is 988 cells, up to 148
        // may be flat and up to 148 confusable.
        const paint::Variety variety = paint::measureVariety(image);
        QVERIFY2(variety.flat < 0.15, qPrintable(u"%1% flat"_s.arg(100 * variety.flat, 0, 'f', 1)));
        QVERIFY2(variety.confusable < 0.15, qPrintable(u"%1% confusable"_s.arg(100 * variety.confusable, 0, 'f', 1)));
    }

    void facetTableCoversTheCatalogueAndNothingElse() {
        QStringList ids;
        for (const PuzzlePicture &picture : builtInPictures()) ids.append(picture.id);
        QStringList described = BundledFacets::table().keys();
        // Sorted because the table's keys need not come in catalogue order. Comparing whole lists
        // catches both a picture without facets and facets without a picture.
        ids.sort();
        described.sort();
        QCOMPARE(described, ids);
    }

    // Every effect as 16-bit PCM, none clipping, all at one loudness so none jumps out.
    void effectsAreCleanAndEquallyLoud() {
        for (const SoundPlayer::Effect effect : SoundPlayer::allEffects) {
            const QString name = SoundPlayer::toRaw(effect);
            const QString file = Resources::path(QString(), name, u"wav"_s);
            QVERIFY2(!file.isEmpty(), qPrintable(name));
            const Wav wav = readWav(file);
            // Must come before front() below, which needs at least one channel.
            QVERIFY2(!wav.samples.empty(), qPrintable(name + u" is not 16-bit PCM"_s));
            QCOMPARE(wav.rate, 44100);
            // The samples are held by channel, so one channel's size is the number of frames and
            // stereo is not counted twice. At 44100 Hz the limits are 2205 and 132300 frames.
            const double seconds = static_cast<double>(wav.samples.front().size()) / wav.rate;
            QVERIFY2(seconds > 0.05 && seconds < 3.0, qPrintable(name));
            const double peak = sound::peak(wav.samples);
            QVERIFY2(peak < 0.9, qPrintable(u"%1 peaks at %2"_s.arg(name).arg(peak)));
            const double lufs = sound::loudness(wav.samples, wav.rate);
            // Passes between -17.75 and -16.25 LUFS.
            QVERIFY2(qAbs(lufs - -17.0) < 0.75, qPrintable(u"%1 at %2 LUFS"_s.arg(name).arg(lufs)));
            // Centred on zero, and no sound starts at full level on its first sample: both click.
            const double offset = sound::dcOffset(wav.samples);
            QVERIFY2(qAbs(offset) < 1e-3, qPrintable(u"%1 is offset by %2"_s.arg(name).arg(offset)));
            // The loudest of the first 22 samples in any channel, about half a millisecond. It is
            // judged against the effect's own peak: with a peak of 0.8 the opening must stay below
            // 0.24.
            double opening = 0;
            for (const auto &channel : wav.samples)
                for (std::size_t i = 0; i < std::min<std::size_t>(channel.size(), 22); ++i) opening = std::max(opening, qAbs(channel[i]));
            QVERIFY2(opening < 0.3 * peak, qPrintable(u"%1 opens at %2 of its peak %3"_s.arg(name).arg(opening).arg(peak)));
        }
    }

    // The masters of the tracks (before encoding) as a long evening wants them: one loudness, room
    // below full scale, centred, a clear top end, and a loop that joins without a step.
    void musicIsMasteredForLongListening_data() {
        QTest::addColumn<QString>("id");
        for (const SoundPlayer::Track &track : SoundPlayer::tracks()) QTest::newRow(qPrintable(track.id)) << track.id;
    }
    void musicIsMasteredForLongListening() {
        QFETCH(QString, id);
        // An unreadable master has no channels, so the stereo check below catches that too.
        const Wav wav = readWav(QStringLiteral(MORROWICK_MUSIC_MASTERS) + u'/' + id + u".wav"_s);
        QVERIFY2(wav.samples.size() == 2, "a stereo 16-bit master");
        const double lufs = sound::loudness(wav.samples, wav.rate);
        QVERIFY2(qAbs(lufs - -19.0) < 0.5, qPrintable(u"%1 LUFS"_s.arg(lufs)));
        // 0.89 of full scale is 20 x log10(0.89), about -1.01 dBFS.
        QVERIFY2(sound::peak(wav.samples) < 0.89, "peaks above -1 dBFS");
        QVERIFY2(qAbs(sound::dcOffset(wav.samples)) < 1e-4, "offset from zero");
        // The two shares leave out the band from 450 Hz to 2 kHz, so they need not add up to 1:
        // 0.45 below and 0.05 above pass, with half the energy between.
        const double low = sound::energyShare(wav.samples, wav.rate, 450, false);
        const double high = sound::energyShare(wav.samples, wav.rate, 2000, true);
        QVERIFY2(low < 0.5, qPrintable(u"%1 of the energy below 450 Hz"_s.arg(low)));
        QVERIFY2(high > 0.04, qPrintable(u"%1 of the energy above 2 kHz"_s.arg(high)));
        const double seam = sound::seamStep(wav.samples);
        QVERIFY2(seam < 1.0, qPrintable(u"the loop steps by %1 of a loud step"_s.arg(seam)));
        const double levelChange = sound::seamLevelChange(wav.samples, wav.rate);
        // Louder or quieter counts alike; 3 dB is about double or half the power.
        QVERIFY2(qAbs(levelChange) < 3.0, qPrintable(u"the level changes by %1 dB across the loop"_s.arg(levelChange)));
    }

    void musicTracksAreInstalledAtTheirLengths() {
        for (const SoundPlayer::Track &track : SoundPlayer::tracks()) {
            const QString file = Resources::path(QString(), track.id, u"m4a"_s);
            QVERIFY2(!file.isEmpty(), qPrintable(track.id));
            const QByteArray head = contents(file).left(12);
            // An MP4 file opens with a four-byte box size and then the type, hence the four bytes
            // from offset 4.
            QCOMPARE(head.mid(4, 4), QByteArray("ftyp"));
            const double seconds = mp4Duration(file);
            // Three to four minutes. The 0 that mp4Duration gives for a file it cannot read falls
            // outside the range.
            QVERIFY2(seconds >= 180 && seconds <= 240, qPrintable(u"%1: %2 s"_s.arg(track.id).arg(seconds)));
        }
    }

    // Made again from scratch, a picture, an effect and a track come out as the same bytes.
    void generatorsRepeatThemselves() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(u"neon_03.jpg"_s);
        // The result goes to the temporary folder, so the installed picture is only read, and the
        // folder is removed when the slot ends.
        QVERIFY(run(QStringLiteral(MORROWICK_PAINT_NEON), {u"neon_03"_s, picture}));
        QCOMPARE(contents(picture), contents(Resources::path(u"Pictures"_s, u"neon_03"_s, u"jpg"_s)));

        const QString effect = dir.filePath(u"win.wav"_s);
        QVERIFY(run(QStringLiteral(MORROWICK_SYNTH), {u"effect"_s, u"win"_s, effect}));
        QCOMPARE(contents(effect), contents(Resources::path(QString(), u"win"_s, u"wav"_s)));

        const QString id = SoundPlayer::tracks().constFirst().id;
        const QString wav = dir.filePath(u"track.wav"_s), m4a = dir.filePath(u"track.m4a"_s);
        QVERIFY(run(QStringLiteral(MORROWICK_SYNTH), {u"music"_s, id, wav}));
        // The flags are one string parted by bars, so "a|b" becomes two arguments. They stand
        // between the input and the output because ffmpeg applies options to the file named after
        // them.
        QVERIFY(run(QStringLiteral(MORROWICK_FFMPEG), QStringList{u"-i"_s, wav} + QStringLiteral(MORROWICK_AAC_FLAGS).split(u'|') + QStringList{m4a}));
        QCOMPARE(QCryptographicHash::hash(contents(m4a), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(contents(Resources::path(QString(), id, u"m4a"_s)), QCryptographicHash::Sha256));
    }
};

// The class is declared in a .cpp file, so its moc code is included below; without it the
// meta-object would be undefined at link time.
QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
