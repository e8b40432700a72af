#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>


namespace morrowick {

class UserDefaults;

// Dotted version numbers ("1.10.2"). Missing components count as 0, so 1.2 equals 1.2.0.
namespace AppVersion {
// The components, or none when the text is not a dotted version.
[[nodiscard]] std::optional<QList<int>> parse(const QString &text);
// -1, 0 or 1; none when either side cannot be read.
[[nodiscard]] std::optional<int> compare(const QString &a, const QString &b);
} // namespace AppVersion

// Checks our update feed for a newer version of the game. It only reads the feed and tells what it
// found; it never downloads or runs anything. The feed is a small JSON object:
//   {"version": "1.3.0", "page": "https://.../download"}
// read from the build's address, or from "morrowick.feedURLOverride" when that holds an https address.
class UpdateChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)
public:
    struct Result {
        enum class Kind { upToDate, newer, failed };
        Kind kind = Kind::failed;
        QString version; // the feed's version, for newer
        QUrl page;       // where to get it, for newer

        bool operator==(const Result &) const = default;
    };

    static constexpr qint64 maximumFeedBytes = 64 * 1024;

    UpdateChecker(UserDefaults &defaults, QUrl defaultFeedUrl, QString currentVersion, QObject *parent = nullptr);

    // The updater is ready: checks may start from now on.
    void start();
    [[nodiscard]] bool canCheckForUpdates() const { return m_started && !m_checking; }

    // The stored override text, unaltered, when there is one.
    [[nodiscard]] std::optional<QString> feedUrlOverride() const;
    // The address a check reads: the override when it is an https address, else the build's.
    [[nodiscard]] QUrl feedUrl() const;

    // Starts a check asked for by the player; nothing happens while one runs or before start().
    void checkForUpdates();

    // What a feed's bytes say against the version running now.
    [[nodiscard]] static Result judge(const QByteArray &feed, const QString &currentVersion, const QUrl &fallbackPage);

signals:
    void canCheckForUpdatesChanged();
    void checkFinished(const morrowick::UpdateChecker::Result &result);

private:
    UserDefaults &m_defaults;
    QUrl m_defaultFeedUrl;
    QString m_currentVersion;
    bool m_started = false;
    bool m_checking = false;
};

} // namespace morrowick
