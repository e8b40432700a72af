#include "platform/user_defaults.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Saving a large record (a 1000-piece table is about this size) writes the whole settings file.
static void writeLargeDataValue(benchmark::State &state) {
    QTemporaryDir dir;
    auto defaults = morrowick::UserDefaults::openFile(dir.filePath(QStringLiteral("settings.json")));
    // Some neighbours in the file, as a player's store would have.
    for (int i = 0; i < 50; ++i) defaults->setText(QStringLiteral("other.%1").arg(i), QStringLiteral("value"));
    QByteArray value(int(state.range(0)), 'a');
    int n = 0;
    for (auto _ : state) {
        value[0] = char('a' + (n++ % 26));
        defaults->setData(QStringLiteral("progress.snapshots"), value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(writeLargeDataValue)->Arg(60 * 1024)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
