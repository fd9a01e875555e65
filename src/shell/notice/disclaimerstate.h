#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Settings;

// The first-launch data-use notice: whether it is still due
// ("HasShownDisclaimer") and the split of its heading around the product word.
class DisclaimerState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application")
    Q_PROPERTY(bool hasShownDisclaimer READ hasShownDisclaimer NOTIFY hasShownDisclaimerChanged FINAL)

public:
    explicit DisclaimerState(Settings *settings, QObject *parent = nullptr);

    bool hasShownDisclaimer() const;
    // Stores the acknowledgement at once, before the sheet closes.
    Q_INVOKABLE void acknowledge();

    // [before, "Ploq", after] around the first "Ploq" in `heading`, or an
    // empty list when the word is not there.
    Q_INVOKABLE static QStringList splitHeading(const QString &heading);
    // Whether a text reads right to left (its first strong character decides),
    // so the split heading's parts line up in reading order.
    Q_INVOKABLE static bool isRightToLeft(const QString &text) { return text.isRightToLeft(); }

    // The home screen calls this once the notice is out of the way (already
    // acknowledged, or acknowledged and closed): only then may the remote
    // configuration's follow-ups (update request, promotional alert) put
    // their own alerts up. Only the first call counts.
    Q_INVOKABLE void registerFollowUps();
    bool followUpsRegistered() const { return m_followUpsRegistered; }

signals:
    void hasShownDisclaimerChanged();
    void followUpsDue();

private:
    QPointer<Settings> m_settings;
    bool m_followUpsRegistered = false;
};
