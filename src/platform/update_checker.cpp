/*
 * Fetches a small JSON feed, compares its version with the running one and reports the outcome
 * through checkFinished. A check runs only after start() and while no other is under way;
 * m_started and m_checking hold that state, and canCheckForUpdatesChanged tells listeners when it
 * moves. The fetch callback passes a successful body to judge(), which needs no object and turns
 * an unreadable feed into a failed result.
 */
#include "platform/update_checker.h"
#include "platform/platform_keys.h"

#include "platform/build_config.h"
#include "platform/json.h"
#include "platform/network_fetch.h"
#include "platform/user_defaults.h"

#include <QRegularExpression>

namespace morrowick {

namespace {
constexpr int kTimeoutMs = 30000;

bool isHttps(const QUrl &url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
} // namespace

std::optional<QList<int>> AppVersion::parse(const QString &text) {
    // At most nine digits a part, so that toInt cannot overflow. Texts such as "v1.2" or "1..2" do
    // not match.
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,9}(\\.\\d{1,9})*$"));
    const QString trimmed = text.trimmed();
    if (!dotted.match(trimmed).hasMatch()) return std::nullopt;
    QList<int> parts;
    for (const QString &part : trimmed.split(u'.')) parts.append(part.toInt());
    return parts;
}

std::optional<int> AppVersion::compare(const QString &a, const QString &b) {
    const auto left = parse(a);
    const auto right = parse(b);
    if (!left || !right) return std::nullopt;
    // Parts compare as numbers, not as text: "1.10" against "1.9.3" is decided at the second part,
    // 10 over 9, and gives 1.
    for (qsizetype i = 0; i < qMax(left->size(), right->size()); ++i) {
        const int x = left->value(i, 0);
        const int y = right->value(i, 0);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

UpdateChecker::UpdateChecker(UserDefaults &defaults, QUrl defaultFeedUrl, QString currentVersion, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_defaultFeedUrl(std::move(defaultFeedUrl)),
      m_currentVersion(std::move(currentVersion)) {}

void UpdateChecker::start() {
    if (m_started) return;
    m_started = true;
    emit canCheckForUpdatesChanged();
}

std::optional<QString> UpdateChecker::feedUrlOverride() const { return m_defaults.text(PlatformKeys::updateFeedOverride); }

QUrl UpdateChecker::feedUrl() const {
    if (const auto text = feedUrlOverride()) {
        // StrictMode makes a malformed address invalid instead of repairing it, so it falls
        // through to the default.
        const QUrl url(*text, QUrl::StrictMode);
        // Anything but https would let whoever sits on the network tell the player what to install.
        if (isHttps(url)) return url;
    }
    return m_defaultFeedUrl;
}

void UpdateChecker::checkForUpdates() {
    if (!canCheckForUpdates()) return;
    // Set before the request goes out, so that another call returns at the top until the callback
    // clears it.
    m_checking = true;
    FetchOptions options;
    options.maxBytes = maximumFeedBytes;
    options.timeoutMs = kTimeoutMs;
    NetworkFetch::shared().get(feedUrl(), options, this, [this](const FetchResult &fetched) {
        // Cleared before either signal, so a slot connected to them already sees that a new check
        // may start.
        m_checking = false;
        // A fresh Result is of kind failed, which is what listeners get when the fetch fails or
        // the status lies outside 200 to 299.
        Result result;
        const int status = fetched.response.status;
        if (fetched.ok() && status >= 200 && status <= 299)
            result = judge(fetched.response.body, m_currentVersion, BuildConfig::homePageUrl());
        emit canCheckForUpdatesChanged();
        emit checkFinished(result);
    });
    emit canCheckForUpdatesChanged();
}

UpdateChecker::Result UpdateChecker::judge(const QByteArray &feed, const QString &currentVersion,
                                           const QUrl &fallbackPage) {
    const auto object = parseJsonObject(feed);
    if (!object) return {};
    JsonReader reader(*object);
    const QString version = reader.text(QStringLiteral("version"));
    const auto page = reader.optionalText(QStringLiteral("page"));
    if (!reader.ok()) return {};
    const auto order = AppVersion::compare(version, currentVersion);
    // A version that cannot be read on either side counts as failed, not as up to date.
    if (!order) return {};
    // A feed that names an older version also counts as up to date, so a downgrade is never
    // offered.
    if (*order <= 0) return {Result::Kind::upToDate, {}, {}};
    // Without a page the address is empty, fails the https test and gives way to the fallback.
    QUrl pageUrl = page ? QUrl(*page, QUrl::StrictMode) : QUrl();
    // The link is opened in the player's browser: only an https page, else the game's own page.
    if (!isHttps(pageUrl)) pageUrl = fallbackPage;
    // Trimmed because parse() accepts surrounding spaces, which would otherwise reach the
    // listener.
    return {Result::Kind::newer, version.trimmed(), pageUrl};
}

} // namespace morrowick
