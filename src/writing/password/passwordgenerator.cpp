/*
 * Builds random passwords from the character sets switched on and draws a new one as settings
 * change. pool() joins the sets, generatePassword() picks each character by a secure index into
 * that pool, and setPassword() publishes the result. The setting setters ignore an unchanged
 * value; otherwise they store and announce it before generating, so listeners hear of the setting
 * before the password that follows from it.
 */
#include "passwordgenerator.h"

#include "securerandom.h"

#include "common/logging.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

PasswordGenerator::PasswordGenerator(QObject *parent)
    : QObject(parent)
{
}

QString PasswordGenerator::pool() const
{
    // With all sets on this holds 52 + 10 + 26 = 88 characters. uniformIndex() accepts at most
    // 256, so a larger pool would make every draw fail.
    QString characters;
    if (m_addLetters)
        characters += Letters;
    if (m_addNumbers)
        characters += Digits;
    if (m_addSpecialCharacters)
        characters += SpecialCharacters;
    return characters;
}

void PasswordGenerator::generatePassword()
{
    const QString characters = pool();
    if (characters.isEmpty()) {
        setPassword(QString());
        return;
    }
    QString password;
    password.reserve(m_selectedLength);
    for (int i = 0; i < m_selectedLength; ++i) {
        const std::optional<int> index = securerandom::uniformIndex(int(characters.size()));
        if (!index) {
            // Never fall back to a weaker source for a secret.
            ploq::consoleLine(QStringLiteral("Password generation failed: no secure random bytes"));
            setPassword(QString());
            return;
        }
        password += characters.at(*index);
    }
    setPassword(password);
}

void PasswordGenerator::ensureAtLeastOneToggleEnabled()
{
    // Goes through the setter, so the change is announced. Switching letters off as the last set
    // re-enters setAddLetters() and turns them on again before the outer call generates.
    if (!m_addLetters && !m_addNumbers && !m_addSpecialCharacters)
        setAddLetters(true);
}

void PasswordGenerator::appear()
{
    ensureAtLeastOneToggleEnabled();
    generatePassword();
}

void PasswordGenerator::setAddLetters(bool on)
{
    if (m_addLetters == on)
        return;
    m_addLetters = on;
    emit addLettersChanged();
    ensureAtLeastOneToggleEnabled();
    generatePassword();
}

void PasswordGenerator::setAddNumbers(bool on)
{
    if (m_addNumbers == on)
        return;
    m_addNumbers = on;
    emit addNumbersChanged();
    ensureAtLeastOneToggleEnabled();
    generatePassword();
}

void PasswordGenerator::setAddSpecialCharacters(bool on)
{
    if (m_addSpecialCharacters == on)
        return;
    m_addSpecialCharacters = on;
    emit addSpecialCharactersChanged();
    ensureAtLeastOneToggleEnabled();
    generatePassword();
}

void PasswordGenerator::setSelectedLength(int length)
{
    // Clamped, then rounded down to even: 13 gives 12, 20 gives 16, 3 gives 8. Both bounds are
    // even, so rounding cannot leave the range.
    length = std::clamp(length, MinimumLength, MaximumLength) / 2 * 2;
    if (m_selectedLength == length)
        return;
    m_selectedLength = length;
    emit selectedLengthChanged();
    generatePassword();
}

int PasswordGenerator::evenValueAt(double fraction, int lower, int upper)
{
    // Clamping does not remove a NaN, which must not reach the int conversion. Infinities count as
    // 0 here too.
    if (!std::isfinite(fraction))
        fraction = 0.0;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // From 8 to 16, a fraction of 0.4 gives 11.2, then 11, and finally 10.
    const int value = int(lower + fraction * (upper - lower)); // truncated toward zero
    return value / 2 * 2;
}

void PasswordGenerator::copyPassword()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(m_password);
    }
    setIsPresentingCopyToast(true);
    // Each copy ends its own acknowledgement, also one raised by a later copy.
    QTimer::singleShot(CopyToastMs, this, [this] { setIsPresentingCopyToast(false); });
}

void PasswordGenerator::setPassword(const QString &password)
{
    // Always announced: the same text drawn again is still a new password.
    m_password = password;
    emit passwordChanged();
}

void PasswordGenerator::setIsPresentingCopyToast(bool on)
{
    if (m_isPresentingCopyToast == on)
        return;
    m_isPresentingCopyToast = on;
    emit isPresentingCopyToastChanged();
}
