#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// A popover opened by clicking its card: a click closes it when open, and
// opens it unless it closed less than 0.25 s ago (the click that closed it by
// landing outside must not reopen it at once).
class PopoverToggle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged FINAL)

public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit PopoverToggle(QObject *parent = nullptr);
    void setClock(Clock clock) { m_clock = std::move(clock); }

    bool isOpen() const { return m_open; }
    // Closing records the dismissal time, however the popover closed.
    void setOpen(bool open);
    Q_INVOKABLE void click();

    static constexpr qint64 ReopenGuardMs = 250;

signals:
    void openChanged();

private:
    Clock m_clock;
    bool m_open = false;
    qint64 m_dismissedAt = -1; // never
};

// What the settings panel shows that is not plain binding: the language list
// with its English names, in name order.
class SettingsPanelState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList languagesByName READ languagesByName CONSTANT FINAL)

public:
    explicit SettingsPanelState(QObject *parent = nullptr);

    // The English name of a supported code; any other code comes back unchanged.
    Q_INVOKABLE static QString displayName(const QString &code);
    // The supported codes ordered by display name.
    static QStringList languagesByName();
    // "Share with Friends": the desktop has no share picker, so the product
    // page's address goes to the clipboard for the user to pass on.
    Q_INVOKABLE void copyToClipboard(const QString &text) const;
    // The row of a code in that order; -1 when it is not there.
    Q_INVOKABLE static int languageRow(const QString &code);
};
