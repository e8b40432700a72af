#pragma once

#include <QObject>

class QAction;
class QMenu;

namespace morrowick {

class UpdaterModel;

// The menu command "Check for Updates…": it starts a check by hand and is enabled only while the
// updater can start one. The application puts the action in a window's menu with addTo; its
// text follows the language chosen in the game.
class UpdateCommands : public QObject {
    Q_OBJECT

public:
    explicit UpdateCommands(UpdaterModel &updater, QObject *parent = nullptr);

    [[nodiscard]] QAction *checkForUpdatesAction() const { return m_check; }
    // Puts the command into a menu right after its About entry, or at its end when it has none.
    void addTo(QMenu &menu) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();

    UpdaterModel &m_updater;
    QAction *m_check;
};

} // namespace morrowick
