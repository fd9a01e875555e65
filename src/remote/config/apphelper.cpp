/*
 * Compares dotted version texts by reducing each to a list of integers and walking both lists from
 * the left; the first differing place decides.
 */
#include "apphelper.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace ploq::remote::AppHelper {

namespace {
bool isWholeNumber(const QString &piece)
{
    // Checked by hand because toLongLong() alone also accepts whitespace around the digits.
    qsizetype i = 0;
    if (!piece.isEmpty() && (piece.front() == u'+' || piece.front() == u'-'))
        i = 1;
    // Refuses an empty piece and a lone sign.
    if (i == piece.size())
        return false;
    for (; i < piece.size(); ++i) {
        if (piece.at(i) < u'0' || piece.at(i) > u'9')
            return false;
    }
    return true;
}

QList<qint64> numbers(const QString &version)
{
    QList<qint64> out;
    for (const QString &piece : version.split(u'.', Qt::SkipEmptyParts)) {
        if (!isWholeNumber(piece))
            continue;
        bool ok = false;
        const qint64 n = piece.toLongLong(&ok); // false when out of range
        if (ok)
            out << n;
    }
    return out;
}
}

QString getAppVersion()
{
    return QCoreApplication::applicationVersion();
}

bool isNewerVersion(const QString &candidate, const QString &reference)
{
    const QList<qint64> a = numbers(candidate);
    const QList<qint64> b = numbers(reference);
    // The longer list sets the number of places: "1.10" beats "1.9" since 10 > 9, and "1.0" equals
    // "1".
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qint64 x = i < a.size() ? a.at(i) : 0;
        const qint64 y = i < b.size() ? b.at(i) : 0;
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace ploq::remote::AppHelper
