/*
 * Turns the outcome of an update check into a notice for the player. A request goes from
 * checkForUpdates to the checker, whose checkFinished signal is picked up in followController,
 * emitted again, made into a notice by updateNotice and handed to the teller, by default
 * showUpdateNotice. The window that asked is remembered in m_asker between request and result.
 */
#include "presentation/updater_model.h"
#include "presentation/wood_notice.h"

#include "texts/localized.h"
#include "platform/build_config.h"
#include "platform/user_defaults.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace morrowick {

UpdateNotice updateNotice(const UpdateChecker::Result &result, const QString &currentVersion) {
    using Kind = UpdateChecker::Result::Kind;
    switch (result.kind) {
    case Kind::upToDate:
        return {localized("You’re up to date"), localizedFormat("Morrowick %1 is the newest version.", {currentVersion}),
                {}};
    case Kind::newer:
        // The new version fills %1 and the installed one %2: a result of 1.3 with 1.2 installed
        // reads "Morrowick 1.3 is ready to download. You have 1.2."
        return {localized("A new version of Morrowick is out"),
                localizedFormat("Morrowick %1 is ready to download. You have %2.", {result.version, currentVersion}),
                result.page};
    case Kind::failed:
        break;
    }
    return {localized("Couldn’t check for updates"), localized("Check your connection and try again."), {}};
}

WoodNotice *showUpdateNotice(const UpdateNotice &notice, QWidget *parent) {
    // In the game's own look; wide enough that the window's title is never cut.
    WoodNotice *box = notice.page.isValid()
                          ? new WoodNotice(localized("Software Update"), notice.title, notice.text,
                                           localized("Open the Download Page"), localized("Not Now"), parent)
                          : new WoodNotice(localized("Software Update"), notice.title, notice.text, localized("OK"), {}, parent);
    if (notice.page.isValid()) {
        // Copied because open() returns at once, and the caller's notice may be gone when the
        // player accepts.
        const QUrl page = notice.page;
        QObject::connect(box, &QDialog::accepted, box, [page] { QDesktopServices::openUrl(page); });
    }
    box->open();
    return box;
}

UpdaterModel::UpdaterModel(QObject *parent)
    : UpdaterModel(UserDefaults::shared(), BuildConfig::updateFeedUrl(), BuildConfig::version(), parent) {}

UpdaterModel::UpdaterModel(UserDefaults &defaults, const QUrl &defaultFeedUrl, const QString &currentVersion,
                           QObject *parent)
    : QObject(parent), m_currentVersion(currentVersion),
      m_teller([](const UpdateNotice &notice, QWidget *asker) { showUpdateNotice(notice, asker); }) {
    m_controller = new UpdateChecker(defaults, defaultFeedUrl, currentVersion, this);
    // Connected before the start, so that no signal sent while starting is missed.
    followController();
    m_controller->start();
}

void UpdaterModel::followController() {
    connect(m_controller, &UpdateChecker::canCheckForUpdatesChanged, this, [this] {
        const bool canCheck = m_controller->canCheckForUpdates();
        // A repeated value is dropped, so listeners hear of real changes only.
        if (canCheck == m_canCheckForUpdates) return;
        m_canCheckForUpdates = canCheck;
        emit canCheckForUpdatesChanged(canCheck);
    });
    connect(m_controller, &UpdateChecker::checkFinished, this, [this](const UpdateChecker::Result &result) {
        emit checkFinished(result);
        // With an empty teller nothing is shown. The asker is null when none was given or its
        // window was destroyed meanwhile, and the default notice then has no parent.
        if (m_teller) m_teller(updateNotice(result, m_currentVersion), m_asker.data());
        m_asker = nullptr;
    });
    m_canCheckForUpdates = m_controller->canCheckForUpdates();
}

void UpdaterModel::setTeller(Teller teller) { m_teller = std::move(teller); }

void UpdaterModel::checkForUpdates(QWidget *asker) {
    if (!m_controller || !m_canCheckForUpdates) return;
    // Set before the call, so it is in place even if the result arrives during it.
    m_asker = asker;
    m_controller->checkForUpdates();
}

} // namespace morrowick
