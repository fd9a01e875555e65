/*
 * Turns a catalogue file into decoded data by checking that it exists, reading it whole and
 * passing the bytes to the decoder, with one console line for whichever step fails.
 */
#include "dataloader.h"

#include "common/logging.h"

#include <QFile>
#include <QFileInfo>

QString DataLoader::resourcePath()
{
    return QStringLiteral(":/ploq/data/Tools.json");
}

std::optional<ToolsData> DataLoader::loadToolsData(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        ploq::consoleLine(QStringLiteral("JSON file not found"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ploq::consoleLine(QStringLiteral("Error decoding JSON: ") + file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // After a read error readAll may return only part of the file, so the error state is checked
    // before decoding.
    if (file.error() != QFileDevice::NoError) {
        ploq::consoleLine(QStringLiteral("Error decoding JSON: ") + file.errorString());
        return std::nullopt;
    }
    QString error;
    std::optional<ToolsData> data = ToolsData::decode(bytes, &error);
    if (!data)
        ploq::consoleLine(QStringLiteral("Error decoding JSON: ") + error);
    return data;
}
