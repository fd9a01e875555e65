#pragma once

#include <QLocale>
#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The listed sessions whose stored title contains the search text: the query
// is trimmed, compared case-insensitively under the user's locale, with accents
// and character width significant. An empty query keeps every row. The shown
// fallback title of a row without a title never matches.
class HistorySearchModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the sidebar panel")
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    explicit HistorySearchModel(QObject *parent = nullptr);

    QString searchText() const { return m_text; }
    void setSearchText(const QString &text);
    int count() const { return rowCount(); }

    // Whether a stored title matches the search text (the search's one rule).
    static bool matches(const QString &storedTitle, const QString &searchText, const QLocale &locale = {});

signals:
    void searchTextChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_text;
    QString m_query; // trimmed, lower case
    QLocale m_locale;
};
