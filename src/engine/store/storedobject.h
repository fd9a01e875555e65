#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariant>
#include <optional>
#include <span>

class ObjectContext;

// Value kinds of stored attributes. An attribute without a value is an invalid
// QVariant and is written as SQL NULL; a present value keeps its kind, so an
// empty text or a zero-length byte array stays distinct from "no value".
enum class AttributeKind { Uuid, Text, Date, Bytes, Bool };

struct AttributeSpec
{
    const char *name; // attribute key and column name
    AttributeKind kind;
    bool lazy = false; // large values, read from the store on first access
};

struct EntitySpec
{
    const char *entityName;
    const char *table;
    std::span<const AttributeSpec> attributes;
};

// Common part of ChatSession and ChatRecord: attribute values, per-attribute
// change tracking and the object's place in its context.
//
// Lifecycle: Inserted (new, unsaved) -> Persisted (has a row) -> Deleted (deletion
// pending) -> Detached (deletion saved). An inserted object that is deleted
// before any save becomes Detached at once. Detached objects drop their values
// and stay alive, owned by the context, so that stale pointers held by views or
// running requests read defaults instead of freed memory.
class StoredObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isInserted READ isInserted NOTIFY lifecycleChanged FINAL)
    Q_PROPERTY(bool isDeleted READ isDeleted NOTIFY lifecycleChanged FINAL)
    Q_PROPERTY(bool isDetached READ isDetached NOTIFY lifecycleChanged FINAL)
    Q_PROPERTY(bool isUsable READ isUsable NOTIFY lifecycleChanged FINAL)
public:
    enum class State { Inserted, Persisted, Deleted, Detached };

    State state() const { return m_state; }
    bool isInserted() const { return m_state == State::Inserted; }
    // Deletion pending in the context (not yet saved).
    bool isDeleted() const { return m_state == State::Deleted; }
    // No longer in a context: its deletion was saved, or its context is gone.
    bool isDetached() const { return m_state == State::Detached; }
    // Belongs to a context and is not deleted: safe to read and change.
    bool isUsable() const { return m_state == State::Inserted || m_state == State::Persisted; }

    // The owning context; null once detached.
    ObjectContext *context() const;
    // SQLite row id; 0 until the first save.
    qint64 rowId() const { return m_rowId; }
    // Unsaved attribute or relationship changes (always true while inserted).
    bool hasChanges() const;

    const EntitySpec &entity() const { return m_entity; }
    // Generic access by attribute key, for tests and tools; invalid when absent or unknown.
    QVariant valueForKey(const QString &key) const;
    bool hasValueForKey(const QString &key) const { return valueForKey(key).isValid(); }

signals:
    // Any attribute changed (NOTIFY of every attribute property).
    void attributesChanged();
    void lifecycleChanged();

protected:
    StoredObject(const EntitySpec &entity, ObjectContext *context);

    QVariant value(int attribute) const;
    // Sets a value (invalid QVariant = no value); ignored on deleted or detached
    // objects. Marks the attribute changed and tells the context.
    void setValue(int attribute, const QVariant &value);

    // Whether an attribute holds a value, without reading a lazy value from the store.
    bool hasStoredValue(int attribute) const;
    QString textValue(int attribute) const { return value(attribute).toString(); }
    std::optional<QString> optionalText(int attribute) const;
    void setOptionalText(int attribute, const std::optional<QString> &text);
    std::optional<QUuid> optionalUuid(int attribute) const;
    // A null UUID is stored as no value.
    void setUuidValue(int attribute, const QUuid &id);
    // Kept to the millisecond in UTC, as the store keeps it, so a value reads the
    // same before and after a save; an invalid time is stored as no value.
    void setTimeValue(int attribute, const QDateTime &time);

private:
    friend class ObjectContext;
    friend class StoreRows;

    const EntitySpec &m_entity;
    ObjectContext *m_context;
    State m_state = State::Inserted;
    qint64 m_rowId = 0;
    mutable QList<QVariant> m_values;
    quint64 m_changed = 0; // bit per attribute changed since the last save
    mutable quint64 m_loaded = 0; // bit per lazy attribute read from the store
    quint64 m_present = 0; // bit per lazy attribute known to hold a value in the store
    bool m_relationChanged = false;
    bool m_tracked = false; // listed among the context's changed objects
};
