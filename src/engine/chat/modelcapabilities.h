#pragma once

#include <QMetaType>
#include <QString>

// What a chat model may be asked for. Models missing from the table (the empty
// id included) may do everything.
struct ModelCapabilities
{
    Q_GADGET
    Q_PROPERTY(bool webSearch MEMBER webSearch CONSTANT FINAL)
    Q_PROPERTY(bool image MEMBER image CONSTANT FINAL)
    Q_PROPERTY(bool pdf MEMBER pdf CONSTANT FINAL)
public:
    bool webSearch = true;
    bool image = true;
    bool pdf = true;

    static ModelCapabilities forModelId(const QString &modelId);

    friend bool operator==(const ModelCapabilities &, const ModelCapabilities &) = default;
};
Q_DECLARE_METATYPE(ModelCapabilities)
