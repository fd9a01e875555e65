#pragma once

#include <QHash>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

// The one place that names every settings key. Values come from the user's
// settings file; keys it lacks fall back to the bundled deployment defaults.
class Settings : public QObject
{
    Q_OBJECT
public:
    // Keys, named once.
    static inline const QString BackendBaseURL = QStringLiteral("backendBaseURL");
    static inline const QString BackendPublicKey = QStringLiteral("backendPublicKey");
    static inline const QString StorageHost = QStringLiteral("storageHost");
    static inline const QString UpdateFeedURL = QStringLiteral("updateFeedURL");
    static inline const QString AppTheme = QStringLiteral("appTheme");
    static inline const QString SelectedLanguage = QStringLiteral("selectedLanguage");
    static inline const QString HasShownDisclaimer = QStringLiteral("HasShownDisclaimer");
    static inline const QString RatingPopupShown = QStringLiteral("RatingPopupShown");
    static inline const QString LaunchAtLoginDidApplyDefault = QStringLiteral("LaunchAtLogin.didApplyDefault.v2");
    static inline const QString PromotionalPopupVersion = QStringLiteral("PromotionalPopupVersion");
    // Support and web addresses of the deployment.
    static inline const QString SupportEmailAddress = QStringLiteral("supportEmailAddress");
    static inline const QString ContactPageURL = QStringLiteral("contactPageURL");
    static inline const QString PrivacyPolicyURL = QStringLiteral("privacyPolicyURL");
    static inline const QString TermsOfServiceURL = QStringLiteral("termsOfServiceURL");
    static inline const QString ProductPageURL = QStringLiteral("productPageURL");
    // Scheme and host of the store pages of promoted apps.
    static inline const QString StoreHost = QStringLiteral("storeHost");

    // Uses the user's settings file ($XDG_CONFIG_HOME/Ploq/Ploq.ini).
    explicit Settings(QObject *parent = nullptr);
    // Uses the given ini file; for tests and tools.
    explicit Settings(const QString &iniPath, QObject *parent = nullptr);
    ~Settings() override;

    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    void setValue(const QString &key, const QVariant &value);
    bool contains(const QString &key) const;
    void remove(const QString &key);
    void sync();

    QString backendBaseURL() const;
    QString backendPublicKey() const;
    // Scheme and host of the storage server, without a path.
    QString storageHost() const;
    QString updateFeedURL() const;
    // "en" when unset.
    QString selectedLanguage() const;

    QString fileName() const;

signals:
    void valueChanged(const QString &key);

private:
    std::unique_ptr<QSettings> m_user;
    QHash<QString, QString> m_defaults;
};
