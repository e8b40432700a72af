/*
 * Creates the shared network manager on first use and has it refuse redirects from https to http.
 */
#include "platform/network.h"

#include <QNetworkAccessManager>

namespace morrowick {

QNetworkAccessManager &sharedNetwork() {
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager;
        m->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        return m;
    }();
    return *manager;
}

} // namespace morrowick
