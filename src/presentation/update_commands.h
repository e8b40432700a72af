#pragma once

#include <QObject>

class QAction;

namespace morrowick {

class UpdaterModel;

// The menu command "Check for Updates…": it starts a check by hand and is enabled only while the
// updater can start one. The application puts the action in its menu after the About entry; its
// text follows the language chosen in the game.
class UpdateCommands : public QObject {
    Q_OBJECT

public:
    explicit UpdateCommands(UpdaterModel &updater, QObject *parent = nullptr);

    [[nodiscard]] QAction *checkForUpdatesAction() const { return m_check; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();

    UpdaterModel &m_updater;
    QAction *m_check;
};

} // namespace morrowick
