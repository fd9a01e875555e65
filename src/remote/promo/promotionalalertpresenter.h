#pragma once

#include "remote/config/remotesections.h"

#include <QImage>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ploq::remote {

// Builds and shows the promotional alert. The window's PromotionalAlert binds
// to it (one instance, reached as a singleton) and reports the button that
// closed it with finish(). Every text is the remote section's and is shown as
// plain text, never as markup.
class PromotionalAlertPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString title READ title NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString message READ message NOTIFY contentChanged FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY contentChanged FINAL)
    Q_PROPERTY(QImage icon READ icon NOTIFY contentChanged FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY contentChanged FINAL)

public:
    // true when the action button closed the alert.
    using Completion = std::function<void(bool)>;
    using UrlOpener = std::function<void(const QUrl &)>;

    // Side of the icon, in pixels.
    static constexpr int IconSize = 80;

    explicit PromotionalAlertPresenter(QObject *parent = nullptr);
    ~PromotionalAlertPresenter() override;

    static PromotionalAlertPresenter *instance();
    static void setInstance(PromotionalAlertPresenter *presenter);
    static PromotionalAlertPresenter *create(QQmlEngine *, QJSEngine *);

    // The alert text: each backslash-n pair becomes two line feeds.
    static QString alertText(const QString &subtitle);
    // The button title padded to look wide: under 25 user-perceived
    // characters, (25 - L) / 2 spaces on each side; then always U+200C.
    static QString paddedButtonTitle(const QString &title);
    // The store page of an app: "<storeBase>/app/id<appId>". Invalid unless
    // the id is all digits and the base is an https address.
    static QUrl storePageUrl(const QString &storeBase, const QString &appId);

    // Shows the alert; a second present() while one is shown replaces it
    // (the first completion runs as if Cancel was chosen).
    void present(const PromotionalPopupConfig &config, const QImage &image, Completion completion);
    // The action button (true) or "Cancel" (false) closed the alert.
    Q_INVOKABLE void finish(bool actionChosen);

    // Opens the promoted app's store page; an id that is not all digits opens nothing.
    void openAppStore(const QString &appId);
    void setStoreBase(const QString &base) { m_storeBase = base; }
    // Tests replace the desktop's URL handler.
    void setUrlOpener(UrlOpener opener) { m_opener = std::move(opener); }

    bool isShown() const { return m_shown; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString buttonTitle() const { return m_buttonTitle; }
    QImage icon() const { return m_icon; }
    bool hasIcon() const { return !m_icon.isNull(); }

signals:
    void shownChanged();
    void contentChanged();

private:
    bool m_shown = false;
    QString m_title;
    QString m_message;
    QString m_buttonTitle;
    QImage m_icon;
    Completion m_completion;
    QString m_storeBase;
    UrlOpener m_opener;
};

} // namespace ploq::remote
