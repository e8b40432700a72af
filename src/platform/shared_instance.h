#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <atomic>
#include <utility>

namespace morrowick {

// Whether the game's composition root is at work: then every service is made by it, and one asked for
// that it did not install is a fault of the game, not something to make on the spot.
class SharedServices {
public:
    static void requireInstalled() { s_required = true; }
    [[nodiscard]] static bool installedRequired() { return s_required; }
    // Ends the game with a message naming the service (or, outside the game, the thread at fault).
    [[noreturn]] static void refuse(const char *service, const char *why);

private:
    static inline std::atomic<bool> s_required = false;
};

// The game-wide instance of a service, under one rule for every service: the game's composition root
// makes each service once at start-up, on the main thread, installs it here and destroys it in a known
// order at quit; in the game, a service asked for and not installed is refused. Code that runs without
// the root (tests, tools) gets one made on first use with `make`, on the main thread only. It lives
// until the application goes: the application's end destroys the made ones, the last made first, so
// that no thread of theirs runs on while the process ends.
template <typename T>
class SharedInstance {
public:
    template <typename Make>
    static T &get(const char *service, Make make) {
        if (T *installed = s_installed.load()) return *installed;
        if (SharedServices::installedRequired()) SharedServices::refuse(service, "was asked for but never installed");
        if (auto *app = QCoreApplication::instance(); app && QThread::currentThread() != app->thread())
            SharedServices::refuse(service, "was first asked for off the main thread");
        if (!s_fallback) {
            s_fallback = make();
            if (QCoreApplication::instance()) qAddPostRoutine(&SharedInstance::destroyFallback);
        }
        return *s_fallback;
    }
    // Not owned; nullptr goes back to the fallback.
    static void install(T *instance) { s_installed = instance; }
    [[nodiscard]] static T *installed() { return s_installed.load(); }
    [[nodiscard]] static T *fallback() { return s_fallback; }

private:
    static void destroyFallback() { delete std::exchange(s_fallback, nullptr); }

    static inline std::atomic<T *> s_installed = nullptr;
    static inline T *s_fallback = nullptr;
};

} // namespace morrowick
