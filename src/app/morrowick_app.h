#pragma once

#include <QObject>

namespace morrowick {

// The application: opens main windows, the first at start and one more for each later launch.
class MorrowickApp : public QObject {
    Q_OBJECT
public:
    explicit MorrowickApp(QObject *parent = nullptr);

    void openMainWindow();
};

} // namespace morrowick
