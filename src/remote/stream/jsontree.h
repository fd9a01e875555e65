#pragma once

#include <QJsonValue>
#include <QString>

namespace ploq::remote {

// The local copy of a database node, kept current from the stream's events.
// A path is "/" or "/a/b"; its pieces are object keys.
class JsonTree
{
public:
    const QJsonValue &value() const { return m_root; }

    // Replaces the value at `path`; null deletes it. Nodes on the way that
    // are not objects become objects.
    void put(const QString &path, const QJsonValue &value);
    // Replaces each child of `children` under `path` (null deletes that child;
    // a key may be a deeper path), keeping the other children there. False
    // when `children` is not an object.
    bool patch(const QString &path, const QJsonValue &children);
    void clear() { m_root = QJsonValue(QJsonValue::Null); }

private:
    QJsonValue m_root {QJsonValue::Null};
};

} // namespace ploq::remote
