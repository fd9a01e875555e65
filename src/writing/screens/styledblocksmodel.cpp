/*
 * Shows a growing text as a list of paragraphs, each with its source and its rendered HTML.
 * setText() splits the new text, compares it with the stored rows by position, converts only rows
 * whose source differs, and then adds or removes rows at the end. Views are told just about rows
 * whose HTML changed or that came or went, so appending to the text mostly touches the last row.
 */
#include "styledblocksmodel.h"

#include "formatting/text/markdowntext.h"

StyledBlocksModel::StyledBlocksModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

QStringList StyledBlocksModel::splitParagraphs(const QString &text)
{
    QStringList parts;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype blank = text.indexOf(QLatin1String("\n\n"), i);
        if (blank < 0)
            break;
        // Takes in the whole run of line breaks: "a\n\n\nb" becomes "a\n\n\n" and "b".
        qsizetype end = blank + 2;
        while (end < text.size() && text.at(end) == u'\n')
            ++end;
        parts.append(text.mid(start, end - start));
        start = end;
        i = end;
    }
    // Text that ends in a separator adds no empty last paragraph, and empty text gives no rows at
    // all.
    if (start < text.size())
        parts.append(text.mid(start));
    return parts;
}

QString StyledBlocksModel::toHtml(const QString &paragraph)
{
    // Trailing blank lines only separate paragraphs; the view spaces them.
    QString body = paragraph;
    // Because these breaks are removed, "Hello" and "Hello\n\n" give the same HTML, which
    // setText() uses to avoid a needless update.
    while (body.endsWith(u'\n'))
        body.chop(1);
    return ploq::parseMarkdown(body).toHtml();
}

void StyledBlocksModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    const QStringList parts = splitParagraphs(text);
    const int oldCount = int(m_blocks.size());
    const int newCount = int(parts.size());
    const int common = std::min(oldCount, newCount);
    // Rows are matched by position, not by content, so a paragraph inserted at the front makes the
    // rows after it compare as changed.
    for (int row = 0; row < common; ++row) {
        Block &block = m_blocks[size_t(row)];
        if (block.source == parts.at(row))
            continue;
        // The new source is stored before the HTML comparison, so the next call compares against
        // the current text even when no change is announced.
        block.source = parts.at(row);
        QString html = toHtml(block.source);
        // A paragraph that only gained its separator looks the same.
        if (html == block.html)
            continue;
        block.html = std::move(html);
        emit dataChanged(index(row), index(row));
    }
    if (newCount > oldCount) {
        // The model must announce the range, with an inclusive last row, before m_blocks changes.
        // Going from 2 to 5 rows announces 2 to 4.
        beginInsertRows({}, oldCount, newCount - 1);
        for (int row = oldCount; row < newCount; ++row)
            m_blocks.push_back({parts.at(row), toHtml(parts.at(row))});
        endInsertRows();
    } else if (newCount < oldCount) {
        beginRemoveRows({}, newCount, oldCount - 1);
        m_blocks.resize(newCount);
        endRemoveRows();
    }
    // Comes last, so a listener that reads the rows finds them matching the new text.
    emit textChanged();
}

int StyledBlocksModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_blocks.size());
}

QVariant StyledBlocksModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes, those of other models and rows out of range, so the access below
    // stays within m_blocks.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Block &block = m_blocks[size_t(index.row())];
    switch (role) {
    case HtmlRole:
        return block.html;
    case SourceRole:
    case Qt::DisplayRole:
        return block.source;
    default:
        return {};
    }
}

QHash<int, QByteArray> StyledBlocksModel::roleNames() const
{
    return {{HtmlRole, "html"}, {SourceRole, "source"}};
}
