/*
 * Builds typed records from the remote node's JSON. fromNode() takes each section by its key,
 * turns a missing or mistyped one into an empty object, and hands it to that record's constructor,
 * which reads its keys through the coerce functions. Those substitute a value where the input does
 * not fit, so one bad field leaves its neighbours untouched. Nothing here keeps state between
 * calls.
 */
#include "remotesections.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <cmath>

namespace ploq::remote {

namespace coerce {

namespace {
// QJsonValue reports Double for integers as well, so the variant's type is what tells the two
// apart.
bool isIntegerValue(const QJsonValue &v)
{
    // Qt keeps a JSON integer that fits 64 bits as an integer.
    return v.isDouble() && v.toVariant().typeId() == QMetaType::LongLong;
}

// 2^53: the largest range in which a double holds every whole number.
constexpr qint64 kExactDoubleLimit = qint64(1) << 53;
}

// An empty text is still a text and is kept; `fallback` replaces values of other types, and a
// number is not converted as in anyAsText().
QString text(const QJsonValue &v, const QString &fallback)
{
    return v.isString() ? v.toString() : fallback;
}

QString anyAsText(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double:
        if (isIntegerValue(v))
            return QString::number(v.toInteger());
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

bool boolean(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool();
    if (v.isDouble())
        return v.toDouble() == 1.0; // 1 is true; 0 and every other number false
    return false;
}

qint64 wholeNumber(const QJsonValue &v, qint64 fallback)
{
    if (!v.isDouble())
        return fallback;
    if (isIntegerValue(v))
        return v.toInteger();
    // The bound stays below 2^63 (about 9.223e18), past which the cast to qint64 is undefined. 2.5
    // fails the trunc test and gives `fallback`.
    const double d = v.toDouble();
    // A whole number written as "3.0" still counts; a fraction does not.
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
        return qint64(d);
    return fallback;
}

QString version(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    if (!v.isDouble())
        return QStringLiteral("1.0");
    if (isIntegerValue(v)) {
        const qint64 n = v.toInteger();
        // Beyond 2^53 the digits are returned as they are, without ".0"; smaller integers fall
        // through, so 2 becomes "2.0" below.
        if (n > kExactDoubleLimit || n < -kExactDoubleLimit)
            return QString::number(n);
    }
    const double d = v.toDouble();
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 1e16)
        return QString::number(qint64(d)) + QStringLiteral(".0");
    // Reached by fractions and by doubles of 1e16 or more in size. A number carries no trailing
    // zero, so a version such as 1.10 must be sent as text to stay "1.10".
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

std::optional<QString> optionalText(const QJsonValue &v)
{
    if (v.isString())
        return v.toString();
    return std::nullopt;
}

QJsonObject dictionary(const QJsonValue &v)
{
    return v.isObject() ? v.toObject() : QJsonObject();
}

} // namespace coerce

GeneralConfig::GeneralConfig(const QJsonObject &section)
    : dict(section)
{
}

// AppId may arrive as 123 or "123" and reads the same. A missing AppVersion becomes "1.0" inside
// coerce::version(), matching the member's default in the header.
ForceUpdateConfig::ForceUpdateConfig(const QJsonObject &section)
    : dict(section)
    , appId(coerce::anyAsText(section.value(u"AppId")))
    , appVersion(coerce::version(section.value(u"AppVersion")))
    , shouldForceUpdate(coerce::boolean(section.value(u"ShouldForceUpdate")))
    , shouldShowUpdatePopup(coerce::boolean(section.value(u"ShouldShowUpdatePopup")))
{
}

// These initialisers replace the member defaults in the header, so the fallbacks given here have
// to match those for an empty section to equal a default-constructed record.
PromotionalPopupConfig::PromotionalPopupConfig(const QJsonObject &section)
    : dict(section)
    , appId(coerce::anyAsText(section.value(u"AppId")))
    , title(coerce::text(section.value(u"Title")))
    , subtitle(coerce::text(section.value(u"Subtitle")))
    , buttonTitle(coerce::text(section.value(u"ButtonTitle"), QStringLiteral("Try Now")))
    , iconName(coerce::text(section.value(u"Icon"), QStringLiteral("PromotionalIcon")))
    , popupVersion(coerce::wholeNumber(section.value(u"PopupVersion"), 0))
    , shouldShowAtEveryLaunch(coerce::boolean(section.value(u"ShouldShowAtEveryLaunch")))
    , shouldShowPopup(coerce::boolean(section.value(u"ShouldShowPopup")))
{
}

RatingsFlowConfig::RatingsFlowConfig(const QJsonObject &section)
    : dict(section)
{
    const QJsonObject c = coerce::dictionary(section.value(u"Content"));
    // The fallback texts come from a default-constructed Content, so they are written in the
    // header alone.
    const Content defaults;
    content.title = coerce::text(c.value(u"Title"), defaults.title);
    content.subtitle = coerce::text(c.value(u"Subtitle"), defaults.subtitle);
    content.yesButtonTitle = coerce::text(c.value(u"YesButtonTitle"), defaults.yesButtonTitle);
    content.noButtonTitle = coerce::text(c.value(u"NoButtonTitle"), defaults.noButtonTitle);
    const QJsonObject f = coerce::dictionary(section.value(u"Flow"));
    flow.custom = coerce::wholeNumber(f.value(u"Custom"), 1);
    flow.defaultValue = coerce::wholeNumber(f.value(u"Default"), 1);
}

// An address sent as empty text is present but empty; a missing or non-text value gives nullopt.
SupportConfig::SupportConfig(const QJsonObject &section)
    : dict(section)
    , email(coerce::optionalText(section.value(u"Email")))
    , privacyPolicy(coerce::optionalText(section.value(u"PrivacyPolicy")))
    , termsOfUse(coerce::optionalText(section.value(u"TermsOfUse")))
{
}

RemoteSections RemoteSections::fromNode(const QJsonObject &node)
{
    RemoteSections s;
    s.general = GeneralConfig(coerce::dictionary(node.value(u"General")));
    s.forceUpdate = ForceUpdateConfig(coerce::dictionary(node.value(u"ForceUpdate")));
    s.promotion = PromotionalPopupConfig(coerce::dictionary(node.value(u"PromotionalPopup")));
    s.ratings = RatingsFlowConfig(coerce::dictionary(node.value(u"Ratings")));
    s.support = SupportConfig(coerce::dictionary(node.value(u"Support")));
    return s;
}

} // namespace ploq::remote
