#pragma once

#include <QMainWindow>

namespace morrowick {

// One main window of the game. The player may open several; each shows the whole game.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace morrowick
