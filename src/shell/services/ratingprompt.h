#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class Settings;
class SupportLinks;

// The one-time rating question at the first quit. Its texts are shown as
// they stand, untranslated.
class RatingPrompt : public QObject
{
    Q_OBJECT

public:
    static inline const QString Message = QStringLiteral("Help Us Grow - Enjoying the App? \u2764\uFE0F");
    static inline const QString InformativeText = QStringLiteral("Your feedback helps us make this app even better");
    static inline const QString YesTitle = QStringLiteral("     Yes, I Love it     ");
    static inline const QString NoTitle = QStringLiteral("     Not Really     ");

    RatingPrompt(Settings *settings, SupportLinks *links, QObject *parent = nullptr);

    // Asks once per installation: "Yes" requests a store review, "Not Really"
    // opens the contact page; either way "RatingPopupShown" becomes true.
    void showRatingAlert();

    // A modal alert with the two buttons, the first the default. True when
    // the first button ended it.
    static bool ratingConfirmation(const QString &message, const QString &informativeText = {});

private:
    QPointer<Settings> m_settings;
    QPointer<SupportLinks> m_links;
};
