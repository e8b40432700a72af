/*
 * Wraps the build's string macros as Qt values; QStringLiteral needs each macro to expand to a
 * string literal, or compilation fails.
 */
#include "platform/build_config.h"

namespace morrowick::BuildConfig {

QString version() { return QStringLiteral(MORROWICK_VERSION); }
QUrl feedUrl() { return QUrl(QStringLiteral(MORROWICK_FEED_URL)); }
QUrl updateFeedUrl() { return QUrl(QStringLiteral(MORROWICK_UPDATE_FEED_URL)); }
QUrl homePageUrl() { return QUrl(QStringLiteral(MORROWICK_HOME_PAGE_URL)); }
QUrl privacyUrl() { return QUrl(QStringLiteral(MORROWICK_PRIVACY_URL)); }

} // namespace morrowick::BuildConfig
