#pragma once

// The sections of the remote configuration node, each a plain value record
// built from the section's JSON object. A constructor never fails: a missing
// key, or a value of the wrong type, takes the field's default. Every record
// keeps the section as received in `dict`, keys it does not model included
// (the updater reads "AppcastURL" from ForceUpdateConfig::dict).
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

namespace ploq::remote {

// The coercions the records apply to one received value.
namespace coerce {
// A text, else `fallback`.
QString text(const QJsonValue &v, const QString &fallback = {});
// Any value as text: a text unchanged, a number in decimal (123 -> "123"),
// true/false, a list or object as compact JSON; missing or null -> "".
QString anyAsText(const QJsonValue &v);
// A boolean; the numbers 1 and 0 count too. Anything else -> false.
bool boolean(const QJsonValue &v);
// A whole number (a fraction, a text or a boolean -> `fallback`).
qint64 wholeNumber(const QJsonValue &v, qint64 fallback);
// A number as the decimal text of its floating-point value (2 -> "2.0",
// 1.10 -> "1.1"; a whole number too large for a double exactly -> its exact
// digits); a text unchanged; anything else -> "1.0".
QString version(const QJsonValue &v);
// A text, else absent.
std::optional<QString> optionalText(const QJsonValue &v);
// An object, else an empty one.
QJsonObject dictionary(const QJsonValue &v);
}

// "General".
struct GeneralConfig
{
    QJsonObject dict;
    bool isDeveloperModeOn = false; // no key sets it

    GeneralConfig() = default;
    explicit GeneralConfig(const QJsonObject &section);
    bool operator==(const GeneralConfig &) const = default;
};

// "ForceUpdate": the newest version and the update pop-up's switch.
struct ForceUpdateConfig
{
    QJsonObject dict;
    QString appId; // "AppId"
    QString appVersion = QStringLiteral("1.0"); // "AppVersion"
    bool shouldForceUpdate = false; // "ShouldForceUpdate"
    bool shouldShowUpdatePopup = false; // "ShouldShowUpdatePopup"

    ForceUpdateConfig() = default;
    explicit ForceUpdateConfig(const QJsonObject &section);
    bool operator==(const ForceUpdateConfig &) const = default;
};

// "PromotionalPopup": a promoted app and its alert.
struct PromotionalPopupConfig
{
    QJsonObject dict;
    QString appId; // "AppId", the promoted app's store id
    QString title; // "Title"
    QString subtitle; // "Subtitle"; a backslash-n pair marks a paragraph break
    QString buttonTitle = QStringLiteral("Try Now"); // "ButtonTitle"
    QString iconName = QStringLiteral("PromotionalIcon"); // "Icon", file name without ".png"
    qint64 popupVersion = 0; // "PopupVersion"
    bool shouldShowAtEveryLaunch = false; // "ShouldShowAtEveryLaunch"
    bool shouldShowPopup = false; // "ShouldShowPopup"

    PromotionalPopupConfig() = default;
    explicit PromotionalPopupConfig(const QJsonObject &section);
    bool operator==(const PromotionalPopupConfig &) const = default;
};

// "Ratings": texts and flow of the rating prompt (received, not used yet).
struct RatingsFlowConfig
{
    struct Content
    {
        QString title = QStringLiteral("We'd love your feedback \u2764\ufe0f"); // "Title"
        QString subtitle = QStringLiteral("Your feedback helps us improve and grow."); // "Subtitle"
        QString yesButtonTitle = QStringLiteral("Rate Now"); // "YesButtonTitle"
        QString noButtonTitle = QStringLiteral("Maybe Later"); // "NoButtonTitle"
        bool operator==(const Content &) const = default;
    };
    struct Flow
    {
        qint64 custom = 1; // "Custom"
        qint64 defaultValue = 1; // "Default"
        bool operator==(const Flow &) const = default;
    };

    QJsonObject dict;
    Content content; // "Content"
    Flow flow; // "Flow"

    RatingsFlowConfig() = default;
    explicit RatingsFlowConfig(const QJsonObject &section);
    qint64 customFlow() const { return flow.custom; }
    qint64 defaultFlow() const { return flow.defaultValue; }
    bool operator==(const RatingsFlowConfig &) const = default;
};

// "Support": contact and legal addresses (received, not used yet).
struct SupportConfig
{
    QJsonObject dict;
    std::optional<QString> email; // "Email"
    std::optional<QString> privacyPolicy; // "PrivacyPolicy"
    std::optional<QString> termsOfUse; // "TermsOfUse"

    SupportConfig() = default;
    explicit SupportConfig(const QJsonObject &section);
    bool operator==(const SupportConfig &) const = default;
};

// All five, as one value of the node turns into them.
struct RemoteSections
{
    GeneralConfig general;
    ForceUpdateConfig forceUpdate;
    PromotionalPopupConfig promotion;
    RatingsFlowConfig ratings;
    SupportConfig support;

    // From the node's value; a missing section, or one that is not an object,
    // gives that record's defaults.
    static RemoteSections fromNode(const QJsonObject &node);
};

} // namespace ploq::remote

Q_DECLARE_METATYPE(ploq::remote::ForceUpdateConfig)
Q_DECLARE_METATYPE(ploq::remote::PromotionalPopupConfig)
