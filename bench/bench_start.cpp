// Start-up: from launching the game to its gallery's first frame, beside a bare Qt window launched
// the same way in the same run (this program run with --bare-window), warm (a profile that has run
// the game before) and on a fresh profile. Each run starts a process of its own with folders of its
// own, on the offscreen platform unless a display is given; the time is taken when the process
// writes that its window is shown.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

QString gamePath() { return QStringLiteral(MORROWICK_GAME_PATH); }

// The bare window: shown, it says so at its first frame and ends.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        static bool told = false;
        if (told) return;
        told = true;
        std::fputs("The gallery is shown\n", stderr);
        std::fflush(stderr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
};

QProcessEnvironment environmentIn(const QString &home) {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
    if (qEnvironmentVariableIsSet("DISPLAY")) env.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("DISPLAY"));
    for (const char *folder : {"/tmp", "/config", "/data", "/cache", "/runtime"}) {
        QDir().mkpath(home + QString::fromLatin1(folder));
        QFile::setPermissions(home + QString::fromLatin1(folder), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return env;
}

// Milliseconds from the launch to the line that says the window is shown; -1 when it never came.
double launchToShown(const QString &program, const QStringList &arguments, const QString &home) {
    QProcess process;
    process.setProcessEnvironment(environmentIn(home));
    // What the process writes to either channel is read together: the log goes to its standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double shown = -1;
    QByteArray seen;
    while (clock.elapsed() < 20000 && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(50);
        seen += process.readAll();
        if (seen.contains("The gallery is shown")) {
            shown = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    process.terminate();
    if (!process.waitForFinished(10000)) process.kill();
    process.waitForFinished(2000);
    return shown;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Warm (arg 0: the same profile, run once before) or fresh (arg 1: a new profile each time).
void startToGallery(benchmark::State &state) {
    const bool fresh = state.range(0) == 1;
    QTemporaryDir warmHome;
    if (!fresh) (void)launchToShown(gamePath(), {}, warmHome.path());
    std::vector<double> game;
    std::vector<double> bare;
    for (auto _ : state) {
        QTemporaryDir home;
        const QString profile = fresh ? home.path() : warmHome.path();
        const double bareMs = launchToShown(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, home.path());
        const double gameMs = launchToShown(gamePath(), {}, profile);
        if (gameMs < 0 || bareMs < 0) {
            state.SkipWithError("a window never said it was shown");
            return;
        }
        game.push_back(gameMs);
        bare.push_back(bareMs);
        state.SetIterationTime(gameMs / 1000);
    }
    state.counters["game_ms"] = median(game);
    state.counters["bare_window_ms"] = median(bare);
    state.counters["game_x_bare"] = median(game) / std::max(1.0, median(bare));
}
BENCHMARK(startToGallery)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--bare-window") {
        QApplication app(argc, argv);
        BareWindow window;
        window.resize(980, 760);
        window.show();
        return QApplication::exec();
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
