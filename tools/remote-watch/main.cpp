// remote-watch: follows one node of a realtime database over its event stream
// and prints the whole value as one line of compact JSON (keys sorted) after
// every change, and a line "error: ..." on every fault.
//
//   remote-watch https://example-db.example.com/Configurations.json
//
// ".json" is added to the address when it lacks it. Ends on "cancel", on a
// refused address, or with Ctrl+C.
#include "remote/stream/realtimedatabaseclient.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QTextStream>

namespace {
QByteArray compact(const QJsonValue &value)
{
    // QJsonObject keeps its keys sorted; a lone scalar is written through a
    // one-item list.
    const QByteArray list = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 2 || args.at(1).startsWith(u'-')) {
        QTextStream(stderr) << "usage: remote-watch URL\n";
        return 2;
    }
    QUrl url = QUrl::fromUserInput(args.at(1));
    if (!url.path().endsWith(u".json"))
        url.setPath(url.path() + QStringLiteral(".json"));

    QNetworkAccessManager network;
    ploq::remote::RealtimeValueStream stream(&network, url);
    QObject::connect(&stream, &ploq::remote::RealtimeValueStream::valueChanged, [&out](const QJsonValue &value) {
        out << compact(value) << Qt::endl;
    });
    QObject::connect(&stream, &ploq::remote::RealtimeValueStream::failed,
                     [&out](const QString &message) { out << "error: " << message << Qt::endl; });
    QObject::connect(&stream, &ploq::remote::RealtimeValueStream::ended, &app, [] { QCoreApplication::exit(1); });
    stream.start();
    return stream.isStopped() ? 1 : QCoreApplication::exec();
}
