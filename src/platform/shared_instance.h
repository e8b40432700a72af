#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QThread>


namespace morrowick {

// The game-wide instance of a service, under one rule for every service: the game's composition root
// makes each service once at start-up, on the main thread, installs it here and destroys it in a known
// order at quit. Code that runs without the root (tests, tools) gets one made on first use with
// `make`, which lives as long as the process (never destroyed, so never after the application).
template <typename T>
class SharedInstance {
public:
    template <typename Make>
    static T &get(Make make) {
        if (s_installed) return *s_installed;
        if (!s_fallback) {
            s_fallback = make();
            if constexpr (std::is_base_of_v<QObject, T>) {
                // Views on the main thread follow it, whichever thread asked first.
                if (auto *app = QCoreApplication::instance(); app && s_fallback->thread() != app->thread())
                    s_fallback->moveToThread(app->thread());
            }
        }
        return *s_fallback;
    }
    // Not owned; nullptr goes back to the fallback.
    static void install(T *instance) { s_installed = instance; }
    [[nodiscard]] static T *installed() { return s_installed; }

private:
    static inline T *s_installed = nullptr;
    static inline T *s_fallback = nullptr;
};

} // namespace morrowick
