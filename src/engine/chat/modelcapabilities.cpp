/*
 * Finds a model's abilities by exact, case-sensitive id in a fixed table, and falls back to the
 * struct's defaults, which allow everything.
 */
#include "modelcapabilities.h"

#include <QHash>

// The values follow the member order webSearch, image, pdf: {false, true, true} means no web
// search, but images and PDFs.
ModelCapabilities ModelCapabilities::forModelId(const QString &modelId)
{
    // Built once, on first use.
    static const QHash<QString, ModelCapabilities> table = {
        {QStringLiteral("gemini-2.5-flash-lite"), {true, true, true}},
        {QStringLiteral("gemini-2.5-flash"), {false, true, true}},
        {QStringLiteral("gemini-3.1-flash-lite"), {true, true, true}},
        {QStringLiteral("gemini-3-flash-preview"), {true, true, true}},
        {QStringLiteral("gemini-2.5-pro"), {false, true, true}},
        {QStringLiteral("gemini-3.1-pro-preview"), {true, true, true}},
        {QStringLiteral("gemini-3.5-flash-lite"), {true, true, true}},
        {QStringLiteral("gemini-3.5-flash"), {true, true, true}},
        {QStringLiteral("gemini-3.6-flash"), {true, true, true}},
    };
    return table.value(modelId, ModelCapabilities {});
}
