#include "codechunks.h"

#include "codehighlights.h"

#include <QElapsedTimer>

namespace ploq::formatting {

CodeChunks::CodeChunks(QObject *parent)
    : QAbstractListModel(parent)
{
}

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
    case TextRole:
        return c.text;
    case RichRole:
        return c.rich;
    default:
        return {};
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
    if (highlighted) {
        const bool same = m_code && m_dark == dark && m_code->text == highlighted->text
            && m_code->runs.size() == highlighted->runs.size() && m_code->language == highlighted->language;
        if (!same) {
            m_code = *highlighted;
            m_dark = dark;
            ++m_revision;
        }
        const QString &code = m_code->text;
        m_ranges = cut(code, code.endsWith(QLatin1Char('\n')) ? code.size() - 1 : code.size(), kLinesPerChunk);
    } else {
        m_code.reset();
        m_plain = plain;
        m_ranges = cut(plain, plain.size(), kLinesPerChunk);
    }
    // The text views follow in the next turn: the caller's turn (a model
    // update) stays short, and several changes in one turn are shown once.
    queueApply();
}

// A view given the chunks now would make the text views of all those shown
// in one turn: they are taken back and added again, a few per turn.
void CodeChunks::showAnew()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    queueApply();
}

void CodeChunks::queueApply()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        apply();
    });
}

// Whether row `row` shows what its range now holds.
bool CodeChunks::shows(size_t row) const
{
    if (row >= m_rows.size())
        return false;
    const Chunk &c = m_rows[row];
    const auto [from, to] = m_ranges[row];
    if (m_code)
        return c.rich && c.revision == m_revision && c.from == from && c.to == to;
    return !c.rich && QStringView(c.text) == QStringView(m_plain).sliced(from, to - from);
}

// Brings the shown chunks towards what to show, a few rows per turn and
// within the turn's time budget: each change makes a text view lay its chunk
// out, and the view may only come to the rows after they were added.
void CodeChunks::apply()
{
    QElapsedTimer turn;
    turn.start();
    bool done = true;
    int applied = 0;
    for (size_t i = 0; i < m_ranges.size(); ++i) {
        if (shows(i))
            continue;
        if (applied == kChunksPerTurn || (applied > 0 && turn.elapsed() >= kTurnBudgetMs)) {
            done = false;
            break;
        }
        ++applied;
        const auto [from, to] = m_ranges[i];
        Chunk chunk;
        chunk.from = from;
        chunk.to = to;
        if (m_code) {
            chunk.text = CodeHighlights::toHtml(*m_code, m_dark, from, to);
            chunk.rich = true;
            chunk.revision = m_revision;
        } else {
            chunk.text = m_plain.mid(from, to - from);
        }
        if (i < m_rows.size()) {
            m_rows[i] = std::move(chunk);
            emit dataChanged(index(int(i)), index(int(i)));
        } else {
            beginInsertRows({}, int(i), int(i));
            m_rows.push_back(std::move(chunk));
            endInsertRows();
        }
    }
    if (done && m_rows.size() > m_ranges.size()) {
        beginRemoveRows({}, int(m_ranges.size()), int(m_rows.size()) - 1);
        m_rows.resize(m_ranges.size());
        endRemoveRows();
    }
    if (!done)
        queueApply();
}

} // namespace ploq::formatting
