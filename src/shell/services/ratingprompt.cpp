/*
 * Asks the one-time rating question and acts on the answer. The stored flag is checked first, the
 * question then blocks until it is answered, and the answer leads to the review request or the
 * contact page before the flag is written. The question prefers the window's own alert and falls
 * back to a message box when that alert gives no answer.
 */
#include "ratingprompt.h"

#include "common/settings.h"
#include "design/controls/windowalerts.h"
#include "storereview.h"
#include "supportlinks.h"

#include <QMessageBox>
#include <QPushButton>

RatingPrompt::RatingPrompt(Settings *settings, SupportLinks *links, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_links(links)
{
}

bool RatingPrompt::ratingConfirmation(const QString &message, const QString &informativeText)
{
    // The window's own alert when a window is on screen.
    if (const std::optional<bool> answer
        = WindowAlerts::instance()->ask({message, informativeText, YesTitle, NoTitle, false}))
        return *answer;
    QMessageBox box;
    box.setObjectName(QStringLiteral("ratingAlert"));
    box.setText(message);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    QPushButton *yes = box.addButton(YesTitle, QMessageBox::AcceptRole);
    box.addButton(NoTitle, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.exec();
    // Ending the box without a button press on "Yes", such as with Escape, counts as a no.
    return box.clickedButton() == yes;
}

void RatingPrompt::showRatingAlert()
{
    // Without settings the answer could not be remembered, so nothing is asked.
    if (!m_settings || m_settings->value(Settings::RatingPopupShown, false).toBool())
        return;
    if (ratingConfirmation(Message, InformativeText))
        ploq::requestStoreReview();
    else if (m_links)
        m_links->openURL(m_links->contactPageURL());
    m_settings->setValue(Settings::RatingPopupShown, true);
    m_settings->sync();
}
