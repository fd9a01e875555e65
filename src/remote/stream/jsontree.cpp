#include "jsontree.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace ploq::remote {

namespace {

QStringList splitPath(const QString &path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

// The node as an object; a list keeps its items under their indexes, anything
// else gives way to an empty object.
QJsonObject asObject(const QJsonValue &node)
{
    if (node.isObject())
        return node.toObject();
    QJsonObject object;
    if (node.isArray()) {
        const QJsonArray items = node.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            object.insert(QString::number(i), items.at(i));
    }
    return object;
}

// Applies `change` to the value at keys[depth..] below `node`. Each level's
// object is taken out of its parent before it changes, so it is not shared
// and Qt does not copy it.
template <typename Change>
void applyAt(QJsonValue &node, const QStringList &keys, qsizetype depth, const Change &change)
{
    if (depth == keys.size()) {
        change(node);
        return;
    }
    QJsonObject object = asObject(node);
    node = QJsonValue(QJsonValue::Null); // drop the second reference
    const QString &key = keys.at(depth);
    QJsonValue child = object.take(key);
    applyAt(child, keys, depth + 1, change);
    if (!child.isNull() && !child.isUndefined())
        object.insert(key, child);
    node = object;
}

} // namespace

void JsonTree::put(const QString &path, const QJsonValue &value)
{
    applyAt(m_root, splitPath(path), 0, [&value](QJsonValue &node) { node = value; });
}

bool JsonTree::patch(const QString &path, const QJsonValue &children)
{
    if (!children.isObject())
        return false;
    // A child's key may itself be a path ("a/b") below `path`.
    const QJsonObject changes = children.toObject();
    const QString base = path.endsWith(u'/') ? path : path + u'/';
    for (auto it = changes.begin(); it != changes.end(); ++it)
        put(base + it.key(), it.value());
    return true;
}

} // namespace ploq::remote
