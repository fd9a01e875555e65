#pragma once

// The code of one code block as the view shows it: in chunks of lines, each
// its own text view, plain or highlighted. A long block (a megabyte of code)
// is thus laid out, and its highlighting applied, a few chunks per turn of
// the event loop, never in one long turn; a short one is a single chunk.

#include "formatting/code/highlightedcode.h"

#include <QAbstractListModel>
#include <QTimer>

#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ploq::formatting {

class CodeChunks : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the pieces model")
public:
    enum Role {
        TextRole = Qt::UserRole + 1, // QString: the chunk's plain text or rich text
        RichRole, // bool: the text is rich text (highlighted)
    };
    Q_ENUM(Role)

    static constexpr int kLinesPerChunk = 120;
    static constexpr int kTurnBudgetMs = 6;
    static constexpr int kChunksPerTurn = 2;

    explicit CodeChunks(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows the plain code, or the highlighted code when there is one.
    void show(const QString &plain, const HighlightedCode *highlighted, bool dark);
    // Shows the chunks again from none, a few per turn, for a view that
    // starts showing them.
    void showAnew();
    bool isCatchingUp() const { return m_pending; }

    // Where the text is cut: [start, end) of each chunk, at line feeds.
    static std::vector<std::pair<qsizetype, qsizetype>> cut(const QString &text, qsizetype shown, int lines);

private:
    struct Chunk
    {
        QString text;
        bool rich = false;
        quint64 revision = 0; // of the highlighted code it was made from
        qsizetype from = 0;
        qsizetype to = 0;
    };

    bool shows(size_t row) const;
    void queueApply();
    void apply();

    // What to show: the plain code, or the highlighted code (its rich text is
    // made chunk by chunk as the chunks are applied).
    QString m_plain;
    std::optional<HighlightedCode> m_code;
    bool m_dark = false;
    quint64 m_revision = 0;
    std::vector<std::pair<qsizetype, qsizetype>> m_ranges;

    std::vector<Chunk> m_rows; // shown
    bool m_pending = false;
};

} // namespace ploq::formatting
