/*
 * Owns one menu action and keeps it in step with two sources: the updater's signal sets whether it
 * is enabled, and language changes seen by an event filter on the application set its text anew.
 * Triggering it starts a check on behalf of the active window.
 */
#include "presentation/update_commands.h"

#include "texts/localized.h"
#include "presentation/updater_model.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace morrowick {

UpdateCommands::UpdateCommands(UpdaterModel &updater, QObject *parent)
    : QObject(parent), m_updater(updater), m_check(new QAction(this)) {
    m_check->setMenuRole(QAction::ApplicationSpecificRole);
    // The signal reports later changes only, so the starting state is read here.
    m_check->setEnabled(updater.canCheckForUpdates());
    connect(&updater, &UpdaterModel::canCheckForUpdatesChanged, m_check, &QAction::setEnabled);
    connect(m_check, &QAction::triggered, this, [this] { m_updater.checkForUpdates(QApplication::activeWindow()); });
    setTexts();
    // An action is no widget: a change of the text tables reaches it through the application.
    if (QCoreApplication *app = QCoreApplication::instance()) app->installEventFilter(this);
}

void UpdateCommands::setTexts() { m_check->setText(localized("Check for Updates…")); }

void UpdateCommands::addTo(QMenu &menu) const {
    const QList<QAction *> entries = menu.actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The About entry is found by its role, so its wording does not matter.
        if (entries[i]->menuRole() != QAction::AboutRole) continue;
        if (i + 1 < entries.size())
            menu.insertAction(entries[i + 1], m_check);
        else
            menu.addAction(m_check);
        return;
    }
    menu.addAction(m_check);
}

bool UpdateCommands::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) setTexts();
    // The base returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace morrowick
