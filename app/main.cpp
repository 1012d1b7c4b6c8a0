#include "app/mainwindow.h"
#include "app/marivel.h"

int main(int, char **argv)
{
    // Qt is handed only the program's name: no command-line argument changes anything.
    static int qtArgc = 1;
    static char *qtArgv[] = {argv[0], nullptr};
    Marivel app(qtArgc, qtArgv);
    MainWindow::instance();
    return app.exec();
}
