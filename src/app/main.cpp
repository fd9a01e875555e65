// The process entry: the application object of the shell does the rest.
#include "shell/app/ploqapplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return PloqApplication::run();
}
