#include "app/main_window.h"

#include "pictures/follows_app_language.h"

namespace morrowick {

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Morrowick"));
    setMinimumSize(760, 640);
    resize(980, 760);
    new LocalizedRoot(this);
}

} // namespace morrowick
