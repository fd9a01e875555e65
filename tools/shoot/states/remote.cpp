// States of the remote configuration: the promotional alert (with its icon,
// and with long texts) and the package's disclaimer sheet. The app follows
// the stand-in's configuration stream, as scripts/run does.
#include "shoot.h"

#include "common/settings.h"
#include "remote/disclaimer/disclaimerpresenter.h"
#include "remote/promo/promotionalalertpresenter.h"
#include "remote/remoteconfiguration.h"
#include "shell/app/ploqapplication.h"
#include "standin.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using ploq::remote::DisclaimerPresenter;
using ploq::remote::PromotionalAlertPresenter;

void followStandIn(ShootSetup &setup, const QJsonObject &promotion)
{
    // The "notice" state stores false under this key to get the data-use notice. Storing true
    // keeps that notice from competing with the alert for the picture.
    setup.settings->setValue(Settings::HasShownDisclaimer, true);
    setup.settings->setValue(ploq::remote::RemoteConfiguration::DatabaseURLKey, setup.standIn->baseUrl().toString());
    // The promotion travels whole as the event's data. Its own keys, such as Title or Icon,
    // therefore sit below /PromotionalPopup and not at the root.
    const QJsonObject event {{"event", "put"}, {"path", "/PromotionalPopup"}, {"data", promotion}};
    setup.standIn->call("POST", QStringLiteral("/control/remoteconfig/event"),
                        QJsonDocument(event).toJson(QJsonDocument::Compact));
}

// The alert counts as ready only when the presenter exists, reports itself shown and has its icon.
// Waiting for the shown flag alone could catch the alert before its icon has arrived. If the three
// do not hold together within 15000 ms, the state fails.
bool alertWithIcon(Shoot &shoot)
{
    return shoot.waitFor(
        [] {
            // The instance is fetched anew on each poll. A null one only means "not yet" and must
            // be tested before the other two calls use it.
            PromotionalAlertPresenter *p = PromotionalAlertPresenter::instance();
            return p && p->isShown() && p->hasIcon();
        },
        15000);
}

} // namespace

PLOQ_SHOOT_STATE(
    promoAlert, "promo-alert", "The promotional alert with its downloaded icon",
    [](ShootSetup &setup) {
        // The doubled backslash in the subtitle puts a backslash and the letter n into the string,
        // not a line break. JSON escapes the backslash on the way out, so the receiver decodes the
        // same two characters.
        followStandIn(setup,
                      QJsonObject {{"AppId", "6450000001"},
                                   {"Title", "Try Ploq Notes"},
                                   {"Subtitle",
                                    "Capture ideas in seconds and turn them into tidy notes.\\n"
                                    "Free for a limited time."},
                                   {"ButtonTitle", "Try Now"},
                                   {"Icon", "PromotionalIcon"},
                                   {"PopupVersion", 1},
                                   {"ShouldShowPopup", true}});
    },
    alertWithIcon);

PLOQ_SHOOT_STATE(
    promoAlertLongTitle, "promo-alert-long-title", "The promotional alert with a long title, text and button",
    [](ShootSetup &setup) {
        // Title, subtitle and button text are all overlong here, so each of them has to wrap or
        // shorten in the same shot. The neighbouring literals of the subtitle are joined as they
        // stand: the space after "reminders" is what separates it from "and sync". PopupVersion is
        // 2, against 1 in the state above.
        followStandIn(
            setup,
            QJsonObject {{"AppId", "6450000001"},
                         {"Title", "Meet Ploq Notes: the quickest way to capture, organise and share every idea"},
                         {"Subtitle",
                          "Write, sort and find your notes in one calm place, with smart lists, reminders "
                          "and sync across every device you own.\\nStart free today; upgrade whenever "
                          "you need more space."},
                         {"ButtonTitle", "Download Ploq Notes for free today"},
                         {"Icon", "PloqNotes"},
                         {"PopupVersion", 2},
                         {"ShouldShowPopup", true}});
    },
    alertWithIcon);

PLOQ_SHOOT_STATE(
    packageDisclaimer, "disclaimer", "The package's one-time disclaimer sheet",
    [](ShootSetup &setup) { setup.settings->setValue(Settings::HasShownDisclaimer, true); },
    [](Shoot &shoot) {
        // Past the data-use notice's own check, the sheet is asked for as a
        // first launch would.
        shoot.wait(1900);
        // The presenter is checked before the stored flag is touched, so a run without one fails
        // and leaves the settings as the setup wrote them.
        DisclaimerPresenter *presenter = DisclaimerPresenter::instance();
        if (!presenter)
            return false;
        // The setup stored true under this key. Removing the entry, instead of storing false,
        // leaves no value at all, and it has to happen before showDisclaimerIfNeeded is called.
        shoot.app->settings()->remove(Settings::HasShownDisclaimer);
        DisclaimerPresenter::Texts t;
        t.title = QStringLiteral("Before You Continue");
        t.description = QStringLiteral(
            "This app shows settings, offers and update notices that are delivered to it over the network. They "
            "change from time to time without a new version of the app, and what you see may differ from what "
            "other people see.");
        t.importantNote = QStringLiteral(
            "Important: no personal data is sent to receive them. The app only reads the current settings and "
            "keeps nothing about you on the server.");
        t.additionalInformationTitle = QStringLiteral("Additional Information");
        t.additionalInformationText = QStringLiteral(
            "Promotions open the store page of the promoted app in your browser. You can dismiss each one; it is "
            "not shown again for the same offer.");
        // Keep the space at the end. The sentence is left open, and the names of the two linked
        // documents are given separately below.
        t.agreementText = QStringLiteral("By continuing, you agree to our ");
        t.privacyPolicyText = QStringLiteral("Privacy Policy");
        t.privacyPolicyURL = QStringLiteral("https://ploq.app/privacy");
        t.termsAndConditionsText = QStringLiteral("Terms & Conditions");
        t.termsAndConditionsURL = QStringLiteral("https://ploq.app/terms");
        t.buttonText = QStringLiteral("I Agree");
        presenter->showDisclaimerIfNeeded(t);
        // The lambda copies the pointer, not the presenter, and uses it on each poll for up to
        // 5000 ms.
        return shoot.waitFor([presenter] { return presenter->isShown(); }, 5000);
    });
