// The app as users get it, except that it trusts the stand-in backend's
// update key: release archives of it can be signed by tests.
#include "shell/app/ploqapplication.h"
#include "standinkey.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PloqApplication::Options options;
    options.updatePublicKey = QByteArray(ploqtest::StandInUpdatePublicKeyPem);
    return PloqApplication::run(options);
}
