/*
 * Presents the pieces of an answer as list rows and turns each new render into the fewest row
 * changes it can. setPieces() leads to sync(), which updates the leading rows whose kind still
 * matches, removes the rest and inserts new rows in timed batches, over several event loop turns
 * if needed. What a row shows is built by derive(), mostly when data() first asks for it, and kept
 * in m_derived. m_pieces, m_derived and m_gaps are indexed by the same row and must change
 * together. Highlights and typeset formulas can arrive later, through highlightChanged and
 * refreshMath().
 */
#include "piecesmodel.h"

#include "codechunks.h"
#include "codehighlights.h"
#include "cpuclock.h"
#include "formattingimages.h"
#include "pieceheights.h"
#include "tablecontent.h"

#include "formatting/code/languageicons.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSizeF>
#include <QTimer>
#include <QUrl>

namespace ploq::formatting {

namespace {

QString kindName(Piece::Kind kind)
{
    switch (kind) {
    case Piece::Kind::Text:
        return QStringLiteral("text");
    case Piece::Kind::Code:
        return QStringLiteral("code");
    case Piece::Kind::Table:
        return QStringLiteral("table");
    case Piece::Kind::Math:
        return QStringLiteral("math");
    }
    return {};
}

} // namespace

PiecesModel::PiecesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_highlights(new CodeHighlights(this))
{
    m_context.images = std::make_shared<FormattingImageHolder>();
    // A highlight may arrive for a row that is gone by then, hence the range check. The chunks get
    // it before dataChanged, so views that react to the signal already find it there.
    connect(m_highlights, &CodeHighlights::highlightChanged, this, [this](int row) {
        if (row < 0 || row >= rowCount())
            return;
        ++m_relaidRows;
        showCode(size_t(row));
        const QModelIndex idx = index(row);
        emit dataChanged(idx, idx, {HighlightedRole, HighlightReadyRole});
    });
}

PiecesModel::~PiecesModel() = default;

int PiecesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pieces.size());
}

QVariant PiecesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const size_t row = size_t(index.row());
    const Piece &p = *m_pieces[row];
    // These roles depend on what derive() builds or registers, the highlighter's copy of the code
    // included, so the row is built first. The others come straight from the piece or its gap and
    // build nothing.
    switch (role) {
    case HtmlRole:
    case HighlightedRole:
    case TableRole:
    case MathUrlRole:
    case MathSizeRole:
    case ChunksRole:
    case HighlightReadyRole:
        ensureDerived(row);
        break;
    default:
        break;
    }
    const Derived &d = m_derived[row];
    switch (role) {
    case KindRole:
        return kindName(p.kind);
    case GapRole:
        return m_gaps[row];
    case FontScaleRole:
        return p.fontScale;
    case HtmlRole:
        return d.html;
    case LineSpacingRole:
        return p.lineSpacing ? 6.0 : 0.0;
    case CodeRole:
        return p.code;
    case DisplayCodeRole:
        return p.code.trimmed();
    case LanguageRole:
        return p.language.value_or(QString());
    case LanguageIconRole:
        return p.language ? LanguageIcons::iconUrl(*p.language) : QUrl();
    case HighlightedRole:
        return p.kind == Piece::Kind::Code ? m_highlights->html(index.row()) : QString();
    case TableRole:
        return QVariant::fromValue<QObject *>(d.table.data());
    case TexRole:
        return p.tex;
    case MathUrlRole:
        return d.math.url;
    case MathSizeRole:
        return d.math.size;
    case ChunksRole:
        return QVariant::fromValue<QObject *>(d.chunks.data());
    case HighlightReadyRole:
        return p.kind == Piece::Kind::Code && m_highlights->highlighted(index.row()) != nullptr;
    default:
        return {};
    }
}

QHash<int, QByteArray> PiecesModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {GapRole, "gap"},
        {FontScaleRole, "fontScale"},
        {HtmlRole, "html"},
        {LineSpacingRole, "lineSpacing"},
        {CodeRole, "code"},
        {DisplayCodeRole, "displayCode"},
        {LanguageRole, "language"},
        {LanguageIconRole, "languageIcon"},
        {HighlightedRole, "highlightedHtml"},
        {TableRole, "table"},
        {TexRole, "tex"},
        {MathUrlRole, "mathUrl"},
        {MathSizeRole, "mathSize"},
        {ChunksRole, "chunks"},
        {HighlightReadyRole, "highlighted"},
    };
}

qreal PiecesModel::estimateHeight(int row, qreal width) const
{
    if (row < 0 || size_t(row) >= m_pieces.size())
        return 0;
    // Reads the formula size without ensureDerived(), so asking for an estimate builds nothing; a
    // formula that has no size yet is estimated from the length of its TeX.
    return estimatePieceHeight(*m_pieces[size_t(row)], m_gaps[size_t(row)], m_derived[size_t(row)].math.size, width);
}

int PiecesModel::kindIndex(int row) const
{
    if (row < 0 || size_t(row) >= m_pieces.size())
        return -1;
    // The number is the position in Piece::Kind (text 0, code 1, table 2, math 3), so reordering
    // that enum changes what callers get.
    return int(m_pieces[size_t(row)]->kind);
}

// The code block's chunks follow its code and highlight.
void PiecesModel::showCode(size_t row)
{
    // Only code rows that derive() has built own chunks; for any other row there is nothing to
    // update.
    if (row >= m_derived.size() || !m_derived[row].chunks)
        return;
    m_derived[row].chunks->show(m_pieces[row]->code.trimmed(), m_highlights->highlighted(int(row)),
                                m_highlights->dark());
}

void PiecesModel::ensureDerived(size_t row) const
{
    // Fills the cache from a const method. No roles are collected, because the caller is just
    // about to read the values for the first time.
    if (!m_derived[row].done)
        const_cast<PiecesModel *>(this)->derive(row, true, nullptr);
}

qreal PiecesModel::gapFor(size_t row, const Piece &piece) const
{
    // The first row and a later segment of the same run sit flush with what is above; every other
    // row gets 12 pixels.
    if (row == 0 || (piece.kind == Piece::Kind::Text && piece.continuesRun))
        return 0;
    return 12;
}

// Rebuilds what the view shows of row `row` from its piece; with
// `changedRoles`, collects the roles whose value changed.
void PiecesModel::derive(size_t row, bool fresh, QList<int> *changedRoles, bool sameItems, size_t keptItems)
{
    // Only building counts as formatting time, not the views' reaction to
    // the signals sent on the way (a table's rows).
    const CpuClock clock;
    const auto timed = qScopeGuard([&] { m_deriveNs += clock.nsecsElapsed(); });
    const Piece &p = *m_pieces[row];
    Derived &d = m_derived[row];
    // Set before the work starts, so that a data() call made while this row is being built does
    // not start a second build.
    d.done = true;
    const auto changed = [&](int role) {
        if (changedRoles && !changedRoles->contains(role))
            changedRoles->append(role);
    };
    switch (p.kind) {
    case Piece::Kind::Text: {
        // A run's segments lose their line spacing when a cut follows them:
        // then only the paragraph around their rich text changes.
        if (!sameItems || d.body.html.isNull()) {
            // A growing segment keeps the rich text of its leading items.
            const size_t from = keepRunBody(d.body, keptItems);
            // keepRunBody() cuts the body back to what can stay and returns the item to go on
            // from, so only the items after it are turned into rich text again.
            appendRunBody(d.body, p.items, from, m_context, &d.formulas);
        }
        QString html = wrapRunHtml(d.body.html, p.lineSpacing);
        if (html != d.html)
            changed(HtmlRole);
        d.html = std::move(html);
        break;
    }
    case Piece::Kind::Code:
        if (m_highlights->setCode(int(row), p.code, p.language, fresh)) {
            changed(HighlightedRole);
            changed(HighlightReadyRole);
        }
        // Made once and then refilled, so views keep the same object across updates and ChunksRole
        // need not be reported.
        if (!d.chunks)
            d.chunks = new CodeChunks(this);
        showCode(row);
        break;
    case Piece::Kind::Table: {
        if (!d.table)
            d.table = new TableContent(this);
        const QString oldCopy = d.table->copyText();
        const qint64 builtBefore = d.table->buildNs();
        const qint64 before = clock.nsecsElapsed();
        d.table->update(p.table, m_context);
        // The guard above will add the whole time of this call. Taking off everything but the
        // table's own building leaves just that: if update() takes 10 ms, 4 of them building, 6
        // are subtracted here.
        m_deriveNs -= clock.nsecsElapsed() - before - (d.table->buildNs() - builtBefore);
        // The TableContent object stays the same and passes on its row changes itself, so the role
        // is reported only for a new copy text.
        if (d.table->copyText() != oldCopy)
            changed(TableRole);
        break;
    }
    case Piece::Kind::Math: {
        DisplayMath math = displayMath(p.tex, m_context);
        if (math.url != d.math.url)
            changed(MathUrlRole);
        if (math.size != d.math.size)
            changed(MathSizeRole);
        d.math = std::move(math);
        break;
    }
    }
}

// Tables build the rich text of most rows later, as views make them.
qint64 PiecesModel::deriveNs() const
{
    qint64 ns = m_deriveNs;
    for (const Derived &d : m_derived) {
        if (d.table)
            ns += d.table->lateBuildNs();
    }
    return ns;
}

int PiecesModel::setPieces(const Pieces &pieces)
{
    // The count covers rows changed or added in this call. Rows that later turns add are counted
    // in m_relaidRows only.
    return sync(pieces);
}

// Brings the rows to `pieces`. The render is kept only while rows of it are
// still to be added: copying a long answer's pieces on every update would
// touch each of them.
int PiecesModel::sync(const Pieces &pieces)
{
    const size_t oldCount = m_pieces.size();
    const size_t common = std::min(oldCount, pieces.size());
    size_t keep = 0;
    // Rows are matched by position, up to the first change of kind. From text, code, text to text,
    // code, table, text, two rows are kept, the third is removed and two are inserted.
    while (keep < common && m_pieces[keep]->kind == pieces[keep]->kind)
        ++keep;

    int relaid = 0;
    for (size_t i = 0; i < keep; ++i) {
        // An unchanged pointer settles most of a long answer without comparing contents. A piece
        // that is equal but newly made replaces the old pointer without a signal, so the next
        // render can match it by pointer.
        if (m_pieces[i] == pieces[i])
            continue;
        const Piece &oldPiece = *m_pieces[i];
        const Piece &newPiece = *pieces[i];
        if (oldPiece == newPiece) {
            m_pieces[i] = pieces[i];
            continue;
        }
        QList<int> roles;
        if (oldPiece.fontScale != newPiece.fontScale)
            roles << FontScaleRole;
        if (oldPiece.lineSpacing != newPiece.lineSpacing)
            roles << LineSpacingRole;
        if (oldPiece.code != newPiece.code)
            roles << CodeRole << DisplayCodeRole;
        if (oldPiece.language != newPiece.language)
            roles << LanguageRole << LanguageIconRole;
        if (oldPiece.tex != newPiece.tex)
            roles << TexRole;
        // Counts the equal items at the start. With 5 old and 7 new items of which the first 4
        // match, derive() can keep the rich text of 4 and build the other 3.
        size_t keptItems = 0;
        const size_t shared = std::min(oldPiece.items.size(), newPiece.items.size());
        while (keptItems < shared && oldPiece.items[keptItems] == newPiece.items[keptItems])
            ++keptItems;
        const bool itemsChanged = keptItems != oldPiece.items.size() || keptItems != newPiece.items.size();
        // The old piece may go with this assignment.
        m_pieces[i] = pieces[i];
        const qreal gap = gapFor(i, newPiece);
        if (gap != m_gaps[i]) {
            m_gaps[i] = gap;
            roles << GapRole;
        }
        // A row that was built is rebuilt now and reports the roles that really differ. One that
        // no view has asked for stays unbuilt, and its role is reported without comparing.
        if (m_derived[i].done) {
            derive(i, false, &roles, !itemsChanged, keptItems);
        } else if (newPiece.kind == Piece::Kind::Text && itemsChanged) {
            roles << HtmlRole;
        } else if (newPiece.kind == Piece::Kind::Table) {
            roles << TableRole;
        }
        if (roles.isEmpty())
            continue;
        ++relaid;
        const QModelIndex idx = index(int(i));
        emit dataChanged(idx, idx, roles);
    }

    if (keep < oldCount) {
        beginRemoveRows({}, int(keep), int(oldCount) - 1);
        for (size_t i = keep; i < oldCount; ++i) {
            if (m_derived[i].table) {
                // The time a table spent on late rows is read from the table itself by deriveNs();
                // it is added to the total here, or the total would drop when the row goes.
                m_deriveNs += m_derived[i].table->lateBuildNs();
                // Deleted later, since delegates of the rows being removed may still refer to the
                // object during this turn.
                m_derived[i].table->deleteLater();
            }
            if (m_derived[i].chunks)
                m_derived[i].chunks->deleteLater();
        }
        m_pieces.resize(keep);
        m_derived.resize(keep);
        m_gaps.resize(keep);
        m_highlights->resize(int(keep));
        endRemoveRows();
    }
    // In batches sized by what the last rows cost the views (they make their
    // delegates as rows arrive), so that a turn stays within its budget; the
    // first batch of a turn is one row.
    const bool growing = oldCount > 0 && pieces.size() - keep <= kGrowingRows;
    QElapsedTimer turn;
    turn.start();
    const qint64 budgetNs = qint64(kTurnBudgetMs) * 1000000;
    const size_t limit = std::min(pieces.size(), keep + kRowsPerTurn);
    size_t end = keep;
    while (end < limit) {
        const qint64 spent = turn.nsecsElapsed();
        // The budget can end the turn only after one row was added, so each turn makes progress
        // even when single rows are slow.
        if (end > keep && spent >= budgetNs)
            break;
        // With 4 ms left and a last row cost of 0.5 ms, the next batch is 8 rows, capped by what
        // is left up to the limit. The lower bound of 1000 ns keeps a cost of zero from dividing.
        size_t batch = 1;
        if (end > keep)
            batch
                = std::clamp<size_t>(size_t((budgetNs - spent) / std::max<qint64>(m_rowCostNs, 1000)), 1, limit - end);
        beginInsertRows({}, int(end), int(end + batch) - 1);
        // All three lists are filled before endInsertRows(), because views ask for the new rows'
        // data from within that call.
        for (size_t i = end; i < end + batch; ++i) {
            m_pieces.push_back(pieces[i]);
            m_derived.emplace_back();
            m_gaps.push_back(gapFor(i, *pieces[i]));
            ++relaid;
        }
        // What the few rows a growing answer adds show is built together,
        // before the views ask for it one by one between making their items.
        // (A long code block's lines are split when its view asks: it is
        // shown in slices.)
        if (growing) {
            for (size_t i = end; i < end + batch; ++i) {
                if (pieces[i]->kind != Piece::Kind::Code || pieces[i]->code.size() <= kShortCode)
                    ensureDerived(i);
            }
        }
        endInsertRows();
        // Measured after endInsertRows(), so it includes the delegates the views made in response.
        // The average per row sizes the next batch, in this turn or a later one.
        m_rowCostNs = (turn.nsecsElapsed() - spent) / qint64(batch);
        end += batch;
    }
    m_relaidRows += relaid;
    const bool more = end < pieces.size();
    // While m_catchUp is set a timer is already pending, and it will pick up whatever m_target
    // holds by then, so a newer render needs no second timer.
    if (more && !m_catchUp) {
        QTimer::singleShot(0, this, [this] {
            if (!m_catchUp)
                return; // a later render was shown whole
            // Cleared first, so that sync() can schedule the next turn if rows are still left.
            m_catchUp = false;
            // Moved into a local because sync() assigns or clears m_target while it still reads
            // its argument. Rows already shown match by pointer, so the call goes on with the
            // insertion where the last turn stopped.
            const Pieces target = std::move(m_target);
            m_target.clear();
            sync(target);
        });
    }
    m_catchUp = more;
    if (!more)
        m_target.clear();
    else if (&pieces != &m_target)
        m_target = pieces;
    return relaid;
}

void PiecesModel::setContext(const RunHtmlContext &context)
{
    // Only these three colours force built rows to be redone; any other change in the context
    // applies to rows built from now on.
    const bool colours = context.textColor != m_context.textColor || context.red != m_context.red
        || context.errorColor != m_context.errorColor;
    // The view's images stay held (rows kept whole, a table's among them,
    // still name those of the old colours).
    std::shared_ptr<FormattingImageHolder> held = m_context.images;
    m_context = context;
    if (!m_context.images)
        m_context.images = std::move(held);
    if (!colours)
        return;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (!m_derived[i].done)
            continue;
        // appendRunBody() is handed this store on the rebuild, so it is emptied first to keep
        // formulas of the old colours from being used again.
        m_derived[i].formulas.clear();
        QList<int> roles;
        derive(i, false, &roles);
        roles.removeAll(HighlightedRole);
        if (!roles.isEmpty()) {
            const QModelIndex idx = index(int(i));
            emit dataChanged(idx, idx, roles);
        }
    }
}

void PiecesModel::setCodeHighlighter(CodeHighlighter *highlighter)
{
    m_highlights->setHighlighter(highlighter);
}

void PiecesModel::setDark(bool dark)
{
    m_highlights->setDark(dark);
}

void PiecesModel::setQuietDelay(int ms)
{
    m_highlights->setQuietDelay(ms);
}

void PiecesModel::refreshMath(const QSet<QString> &keys)
{
    const auto arrived = [&](const QStringList &waiting) {
        return std::any_of(waiting.begin(), waiting.end(), [&](const QString &key) { return keys.contains(key); });
    };
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        const Derived &d = m_derived[i];
        // An unbuilt row needs nothing here: it looks its formulas up when it is first built.
        if (!d.done)
            continue;
        // Text rows list the keys they wait for and a display formula has one. A table only tells
        // whether it waits at all, so a waiting table is updated whichever keys arrived.
        const bool waiting = arrived(d.body.waitingMath) || keys.contains(d.math.waitingKey)
            || (d.table && d.table->isWaitingForMath());
        if (!waiting)
            continue;
        QList<int> roles;
        // A text row keeps the rich text before its first waiting formula.
        derive(i, false, &roles, false, m_pieces[i]->items.size());
        if (!roles.isEmpty()) {
            ++m_relaidRows;
            const QModelIndex idx = index(int(i));
            emit dataChanged(idx, idx, roles);
        }
    }
}

} // namespace ploq::formatting
