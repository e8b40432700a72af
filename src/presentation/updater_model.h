#pragma once

#include "platform/update_checker.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace morrowick {

class WoodNotice;

class UserDefaults;

// What the player is told when a check ends: a title, a line, and for a newer version the page
// to get it from (empty otherwise).
struct UpdateNotice {
    QString title;
    QString text;
    QUrl page;

    bool operator==(const UpdateNotice &) const = default;
};

// The notice for a check's result, in the language chosen in the game.
[[nodiscard]] UpdateNotice updateNotice(const UpdateChecker::Result &result, const QString &currentVersion);

// Shows the notice in the game's own notice over `parent` (on its own when there is none). For a
// newer version its main button opens the page in the browser. The notice deletes itself.
WoodNotice *showUpdateNotice(const UpdateNotice &notice, QWidget *parent);

// The game's side of the update checks: owns the checker, started as soon as the model is made,
// mirrors whether a check can start now, and tells the player what each check found. The
// application makes one and keeps it for as long as it runs.
class UpdaterModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    // How the player is told; the game's shows a message box over the window that asked.
    using Teller = std::function<void(const UpdateNotice &notice, QWidget *asker)>;

    // The game's: the build's update feed and version, over the shared settings.
    explicit UpdaterModel(QObject *parent = nullptr);
    UpdaterModel(UserDefaults &defaults, const QUrl &defaultFeedUrl, const QString &currentVersion,
                 QObject *parent = nullptr);

    [[nodiscard]] bool canCheckForUpdates() const { return m_canCheckForUpdates; }
    [[nodiscard]] UpdateChecker *controller() const { return m_controller; }
    [[nodiscard]] QString currentVersion() const { return m_currentVersion; }

    void setTeller(Teller teller);

    // Starts a check asked for by the player; its result is told over `asker` (the window the
    // command came from). Nothing happens while a check cannot start.
    void checkForUpdates(QWidget *asker = nullptr);

signals:
    void canCheckForUpdatesChanged(bool canCheck);
    void checkFinished(const morrowick::UpdateChecker::Result &result);

private:
    void followController();

    UpdateChecker *m_controller = nullptr;
    QString m_currentVersion;
    bool m_canCheckForUpdates = false;
    QPointer<QWidget> m_asker;
    Teller m_teller;
};

} // namespace morrowick
