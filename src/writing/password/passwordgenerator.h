#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The password generator: random passwords made on the machine from the
// character sets switched on, at an even length from 8 to 16. A new password
// is made whenever a setting changes. Nothing is sent or stored.
class PasswordGenerator : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString password READ password NOTIFY passwordChanged FINAL)
    Q_PROPERTY(bool addLetters READ addLetters WRITE setAddLetters NOTIFY addLettersChanged FINAL)
    Q_PROPERTY(bool addNumbers READ addNumbers WRITE setAddNumbers NOTIFY addNumbersChanged FINAL)
    Q_PROPERTY(bool addSpecialCharacters READ addSpecialCharacters WRITE setAddSpecialCharacters NOTIFY
                   addSpecialCharactersChanged FINAL)
    // Even, 8 to 16; other values are brought into that range.
    Q_PROPERTY(int selectedLength READ selectedLength WRITE setSelectedLength NOTIFY selectedLengthChanged FINAL)
    Q_PROPERTY(int minimumLength READ minimumLength CONSTANT FINAL)
    Q_PROPERTY(int maximumLength READ maximumLength CONSTANT FINAL)
    // True for 1.5 s after a copy.
    Q_PROPERTY(bool isPresentingCopyToast READ isPresentingCopyToast NOTIFY isPresentingCopyToastChanged FINAL)

public:
    static inline const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static inline const QString Digits = QStringLiteral("0123456789");
    static inline const QString SpecialCharacters = QStringLiteral("!@#$%^&*()_+-=[]{}|;:,.<>?");
    static constexpr int MinimumLength = 8;
    static constexpr int MaximumLength = 16;
    static constexpr int CopyToastMs = 1500;

    explicit PasswordGenerator(QObject *parent = nullptr);

    QString password() const { return m_password; }
    bool addLetters() const { return m_addLetters; }
    void setAddLetters(bool on);
    bool addNumbers() const { return m_addNumbers; }
    void setAddNumbers(bool on);
    bool addSpecialCharacters() const { return m_addSpecialCharacters; }
    void setAddSpecialCharacters(bool on);
    int selectedLength() const { return m_selectedLength; }
    void setSelectedLength(int length);
    int minimumLength() const { return MinimumLength; }
    int maximumLength() const { return MaximumLength; }
    bool isPresentingCopyToast() const { return m_isPresentingCopyToast; }

    // The characters to draw from, in the order letters, digits, special.
    QString pool() const;

    // Makes a new password: every character drawn on its own, uniformly from
    // the whole pool. An empty pool, or a failing random source, gives "".
    Q_INVOKABLE void generatePassword();
    // Turns letters on when every set is off.
    Q_INVOKABLE void ensureAtLeastOneToggleEnabled();
    // The screen appeared: a fresh password from the current settings.
    Q_INVOKABLE void appear();
    // Puts the password on the clipboard and raises the copy acknowledgement.
    Q_INVOKABLE void copyPassword();

    // The slider's value at `fraction` (0..1) of its width: truncated to an
    // integer, then rounded down to an even number.
    Q_INVOKABLE static int evenValueAt(double fraction, int lower = MinimumLength, int upper = MaximumLength);

signals:
    void passwordChanged();
    void addLettersChanged();
    void addNumbersChanged();
    void addSpecialCharactersChanged();
    void selectedLengthChanged();
    void isPresentingCopyToastChanged();

private:
    void setPassword(const QString &password);
    void setIsPresentingCopyToast(bool on);

    QString m_password;
    bool m_addLetters = true;
    bool m_addNumbers = true;
    bool m_addSpecialCharacters = false;
    int m_selectedLength = MinimumLength;
    bool m_isPresentingCopyToast = false;
};
