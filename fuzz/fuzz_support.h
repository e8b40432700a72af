#pragma once

// What every fuzz target shares. A target defines LLVMFuzzerTestOneInput; built with libFuzzer it is
// driven by the fuzzer, built without it replay_main.cpp runs it over every file of its corpus.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace morrowick::fuzz {

inline QByteArray bytesOf(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A property the reader broke: reported and ended at once, so the fuzzer keeps the input.
[[noreturn]] inline void broken(const char *what) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

inline void require(bool holds, const char *what) {
    if (!holds) broken(what);
}

// The application object the readers expect, made once. The readers' log lines about damaged input
// would drown the fuzzer's own, so they go nowhere.
inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    }();
    (void)app;
}

// A folder of this process's own for the files a target writes; each input reuses it, and it goes
// when the process ends.
inline QString scratchFolder() {
    static QTemporaryDir folder;
    if (!folder.isValid()) broken("no scratch folder");
    return folder.path();
}

} // namespace morrowick::fuzz
