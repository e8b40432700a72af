#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace morrowick {

// Turns SIGTERM and SIGINT (a session manager logging out, Ctrl+C in a terminal) into a call on the
// main thread, so that the game ends the way Quit does and saves every puzzle.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onTerminate, QObject *parent = nullptr);
    ~TerminationSignals() override;

private:
    std::function<void()> m_onTerminate;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace morrowick
