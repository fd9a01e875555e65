#include "codechunks.h"

#include "codehighlights.h"

#include <QElapsedTimer>

namespace ploq::formatting {

CodeChunks::CodeChunks(QObject *parent) : QAbstractListModel(parent) {}

int CodeChunks::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CodeChunks::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Chunk &c = m_rows[size_t(index.row())];
    switch (role) {
    case TextRole: return c.text;
    case RichRole: return c.rich;
    default: return {};
    }
}

QHash<int, QByteArray> CodeChunks::roleNames() const
{
    return {{TextRole, "chunkText"}, {RichRole, "rich"}};
}

std::vector<std::pair<qsizetype, qsizetype>> CodeChunks::cut(const QString &text, qsizetype shown, int lines)
{
    std::vector<std::pair<qsizetype, qsizetype>> out;
    qsizetype start = 0;
    int count = 0;
    for (qsizetype i = 0; i < shown; ++i) {
        if (text[i] != QLatin1Char('\n') || ++count < lines)
            continue;
        out.emplace_back(start, i);
        start = i + 1;
        count = 0;
    }
    out.emplace_back(start, shown);
    return out;
}

void CodeChunks::show(const QString &plain, const HighlightedCode *highlighted, bool dark)
{
    std::vector<Chunk> target;
    if (highlighted) {
        const QString &code = highlighted->text;
        const qsizetype shown = code.endsWith(QLatin1Char('\n')) ? code.size() - 1 : code.size();
        for (const auto &[from, to] : cut(code, shown, kLinesPerChunk))
            target.push_back({CodeHighlights::toHtml(*highlighted, dark, from, to), true});
    } else {
        for (const auto &[from, to] : cut(plain, plain.size(), kLinesPerChunk))
            target.push_back({plain.mid(from, to - from), false});
    }
    m_target = std::move(target);
    apply();
}

// Brings the shown chunks towards the target, row by row within the turn's
// time budget (each change makes its text view lay the chunk out).
void CodeChunks::apply()
{
    QElapsedTimer turn;
    turn.start();
    bool done = true;
    for (size_t i = 0; i < m_target.size(); ++i) {
        if (i < m_rows.size() && m_rows[i] == m_target[i])
            continue;
        if (turn.elapsed() >= kTurnBudgetMs) {
            done = false;
            break;
        }
        if (i < m_rows.size()) {
            m_rows[i] = m_target[i];
            emit dataChanged(index(int(i)), index(int(i)));
        } else {
            beginInsertRows({}, int(i), int(i));
            m_rows.push_back(m_target[i]);
            endInsertRows();
        }
    }
    if (done && m_rows.size() > m_target.size()) {
        beginRemoveRows({}, int(m_target.size()), int(m_rows.size()) - 1);
        m_rows.resize(m_target.size());
        endRemoveRows();
    }
    if (!done && !m_pending)
        QTimer::singleShot(0, this, [this] {
            m_pending = false;
            apply();
        });
    m_pending = !done;
}

}  // namespace ploq::formatting
