#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

// A tool's result text as styled paragraphs (the light formatter), one row per
// paragraph. While the text grows, rows whose paragraph did not change keep
// their data, so what is already shown is not laid out again.
class StyledBlocksModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)

public:
    enum Role {
        HtmlRole = Qt::UserRole + 1, // QString: the paragraph as Qt rich text
        SourceRole, // QString: the paragraph's own text
    };
    Q_ENUM(Role)

    explicit StyledBlocksModel(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // Paragraphs of `text`: split after each blank line; the separators stay
    // with the paragraph before them, so joining the pieces gives the text.
    static QStringList splitParagraphs(const QString &text);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textChanged();

private:
    struct Block
    {
        QString source;
        QString html;
    };
    static QString toHtml(const QString &paragraph);

    QString m_text;
    std::vector<Block> m_blocks;
};
