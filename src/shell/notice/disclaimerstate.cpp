/*
 * Keeps the acknowledgement in the settings and reads it back on each query, so a change made
 * elsewhere under the same key is also announced. The follow-up flag lives only in this object.
 */
#include "disclaimerstate.h"

#include "common/settings.h"

DisclaimerState::DisclaimerState(Settings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    if (m_settings) {
        connect(m_settings, &Settings::valueChanged, this, [this](const QString &key) {
            if (key == Settings::HasShownDisclaimer)
                emit hasShownDisclaimerChanged();
        });
    }
}

bool DisclaimerState::hasShownDisclaimer() const
{
    // Missing settings or a missing key read as not shown.
    return m_settings && m_settings->value(Settings::HasShownDisclaimer, false).toBool();
}

void DisclaimerState::acknowledge()
{
    if (!m_settings)
        return;
    m_settings->setValue(Settings::HasShownDisclaimer, true);
    m_settings->sync();
}

void DisclaimerState::registerFollowUps()
{
    if (m_followUpsRegistered)
        return;
    // Set before the signal, so a slot that calls back in does not emit it twice.
    m_followUpsRegistered = true;
    emit followUpsDue();
}

QStringList DisclaimerState::splitHeading(const QString &heading)
{
    static const QString word = QStringLiteral("Ploq");
    const qsizetype at = heading.indexOf(word);
    if (at < 0)
        return {};
    // "Welcome to Ploq!" gives "Welcome to ", "Ploq" and "!".
    return {heading.left(at), word, heading.mid(at + word.size())};
}
