// A source of a library that links only platform and Qt Core and Gui.
#include "platform/json.h"
#include "app/home_view.h"
#include "own_header.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <QtWidgets/QLabel>
#include <vector>
