/*
 * Builds the list of image styles from JSON and maps style and preset names to artwork in the
 * program's resources. stylesFromJson reports a decoding failure to its caller, while
 * loadStylesFromJSON wraps it and ends the program on failure. Artwork is treated in two ways: a
 * style without a thumbnail just gets an empty URL, but requirePresetIcons insists on an icon file
 * for each preset.
 */
#include "stylecatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStyles, PLOQ_APP_ID ".ImageStyles")

namespace imagegen {

namespace {
// Shown through the string tables: the shipped styles' names and the presets'.
[[maybe_unused]] const char *const ShownNames[] = {
    QT_TRANSLATE_NOOP("Ploq", "None"),         QT_TRANSLATE_NOOP("Ploq", "Photographic"),
    QT_TRANSLATE_NOOP("Ploq", "Cinematic"),    QT_TRANSLATE_NOOP("Ploq", "Anime"),
    QT_TRANSLATE_NOOP("Ploq", "Watercolor"),   QT_TRANSLATE_NOOP("Ploq", "Oil Painting"),
    QT_TRANSLATE_NOOP("Ploq", "Pencil Sketch"), QT_TRANSLATE_NOOP("Ploq", "Pixel Art"),
    QT_TRANSLATE_NOOP("Ploq", "3D Render"),    QT_TRANSLATE_NOOP("Ploq", "Fantasy Art"),
    QT_TRANSLATE_NOOP("Ploq", "Minimalist"),   QT_TRANSLATE_NOOP("Ploq", "Stories"),
    QT_TRANSLATE_NOOP("Ploq", "Square"),       QT_TRANSLATE_NOOP("Ploq", "Portrait"),
    QT_TRANSLATE_NOOP("Ploq", "Classic"),      QT_TRANSLATE_NOOP("Ploq", "Cinema"),
};

// Preset icons come from the interface icon set, by the preset's icon name.
const QHash<QString, QString> &presetIcons()
{
    // The keys must equal the presets' icon names exactly, including case. A preset added without
    // an entry here makes requirePresetIcons stop the program.
    static const QHash<QString, QString> icons {
        {QStringLiteral("Stories"), QStringLiteral("smartphone")},
        {QStringLiteral("Square"), QStringLiteral("square")},
        {QStringLiteral("Portrait"), QStringLiteral("rectangle-vertical")},
        {QStringLiteral("Classic"), QStringLiteral("rectangle-horizontal")},
        {QStringLiteral("Cinema"), QStringLiteral("clapperboard")},
    };
    return icons;
}

QString thumbnailFileName(const QString &styleName)
{
    // "Oil Painting" -> "oil-painting.svg"
    QString name = styleName.trimmed().toLower();
    // Trimming came first, so outer spaces do not turn into hyphens. Only spaces are replaced: "3D
    // Render" becomes "3d-render.svg".
    name.replace(QLatin1Char(' '), QLatin1Char('-'));
    return name + QStringLiteral(".svg");
}
}

Style noneStyle()
{
    return Style {.name = NoneStyleName, .tags = QString()};
}

std::optional<QList<Style>> stylesFromJson(const QByteArray &json, QString *error)
{
    const std::optional<StylesModel> model = StylesModel::decode(json, error);
    if (!model)
        return std::nullopt;
    // Starting from "None" means that even a catalogue with no styles yields a list of one.
    QList<Style> styles {noneStyle()};
    styles.append(model->styles);
    return styles;
}

QList<Style> loadStylesFromJSON(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Failed to locate data asset named 'Styles' in the asset catalog. Make sure it has been added "
               "correctly.");
    QString error;
    const std::optional<QList<Style>> styles = stylesFromJson(file.readAll(), &error);
    // qFatal does not return, so the optional is known to hold a list when it is dereferenced
    // below.
    if (!styles)
        qFatal("Failed to decode Styles JSON from asset catalog: %s", qPrintable(error));
    qCDebug(lcStyles) << "loaded" << styles->size() << "styles";
    return *styles;
}

QString thumbnailUrl(const QString &styleName)
{
    const QString path = QStringLiteral(":/ploq/imagegen/styles/") + thumbnailFileName(styleName);
    if (!QFile::exists(path))
        return QString();
    // QFile wants the ":/ploq/..." form and a URL wants "qrc:/ploq/..."; the prefix turns one into
    // the other.
    return QStringLiteral("qrc") + path;
}

QString presetIconPath(const QString &iconName)
{
    const QString icon = presetIcons().value(iconName);
    if (icon.isEmpty())
        return QString();
    return QStringLiteral(":/ploq/icons/") + icon + QStringLiteral(".svg");
}

void requirePresetIcons()
{
    for (const AspectRatio &preset : AspectRatio::presets()) {
        const QString path = presetIconPath(preset.iconName);
        // An empty path means the name has no entry in presetIcons; a path without a file means
        // the entry names an icon that is not in the resources.
        if (path.isEmpty() || !QFile::exists(path))
            qFatal("Missing icon of the size preset '%s'", qPrintable(preset.iconName));
    }
}

}
