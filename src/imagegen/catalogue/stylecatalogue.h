#pragma once

#include "engine/formats/imagerecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace imagegen {

inline const QString NoneStyleName = QStringLiteral("None");
// The catalogue shipped with the program.
inline const QString StylesResource = QStringLiteral(":/ploq/data/Styles.json");

// The built-in first style: no tags.
Style noneStyle();

// "None" followed by the styles of the catalogue in file order; none when the
// JSON does not decode (`error` says why).
std::optional<QList<Style>> stylesFromJson(const QByteArray &json, QString *error = nullptr);

// The shipped catalogue. A missing or undecodable one is a fault of the build
// and stops the program.
QList<Style> loadStylesFromJSON(const QString &resource = StylesResource);

// The thumbnail of a style (also "None"), by its exact name; an empty URL when
// the build ships none for it.
QString thumbnailUrl(const QString &styleName);

// The resource path of a size preset's icon.
QString presetIconPath(const QString &iconName);
// Stops the program when a preset's icon is missing from the build.
void requirePresetIcons();

}
