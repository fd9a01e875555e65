/*
 * Holds the attribute values of one stored object, with bit masks for what is in memory, what has
 * changed and which lazy values exist in the store. Bit i of a mask belongs to attribute i of the
 * entity. Reads go through value(), which asks the context for a lazy value not yet loaded; the
 * typed setters end in setValue(), which marks the change and announces it.
 */
#include "storedobject.h"

#include "objectcontext.h"
#include "persistencelog.h"

StoredObject::StoredObject(const EntitySpec &entity, ObjectContext *context)
    : QObject(context)
    , m_entity(entity)
    , m_context(context)
{
    // Values are found by their position in the entity's attribute list. The masks have 64 bits,
    // so an entity can have at most 64 attributes.
    m_values.resize(qsizetype(entity.attributes.size()));
    // A new object has every lazy value in memory already.
    m_loaded = ~quint64(0);
}

ObjectContext *StoredObject::context() const
{
    return m_state == State::Detached ? nullptr : m_context;
}

bool StoredObject::hasChanges() const
{
    switch (m_state) {
    case State::Inserted:
    case State::Deleted:
        return true;
    case State::Persisted:
        return m_changed != 0 || m_relationChanged;
    case State::Detached:
        return false;
    }
    return false;
}

QVariant StoredObject::valueForKey(const QString &key) const
{
    for (int i = 0; i < int(m_entity.attributes.size()); ++i) {
        if (key == QLatin1String(m_entity.attributes[i].name))
            return value(i);
    }
    return {};
}

QVariant StoredObject::value(int attribute) const
{
    if (m_state == State::Detached)
        return {};
    const quint64 bit = quint64(1) << attribute;
    if (m_entity.attributes[attribute].lazy && !(m_loaded & bit))
        return m_context->loadLazyValue(this, attribute);
    return m_values[attribute];
}

bool StoredObject::hasStoredValue(int attribute) const
{
    if (m_state == State::Detached)
        return false;
    const quint64 bit = quint64(1) << attribute;
    // Memory goes before the store: a lazy value cleared but not yet saved reads as absent here,
    // whatever m_present says.
    if (m_loaded & bit)
        return m_values[attribute].isValid();
    return (m_present & bit) != 0;
}

void StoredObject::setValue(int attribute, const QVariant &value)
{
    if (!isUsable()) {
        qCDebug(lcPersistence) << "Ignored a change of" << m_entity.attributes[attribute].name << "on a deleted"
                               << m_entity.entityName;
        return;
    }
    const quint64 bit = quint64(1) << attribute;
    const bool loaded = (m_loaded & bit) != 0;
    // An unloaded lazy value is not read just to compare it, so setting one counts as a change.
    // The isValid() test keeps "no value" apart from a present value.
    if (loaded && m_values[attribute] == value && m_values[attribute].isValid() == value.isValid())
        return;
    m_values[attribute] = value;
    m_loaded |= bit;
    m_changed |= bit;
    // The masks are updated first, so hasChanges() is already true when the context and the
    // listeners hear of the change.
    m_context->objectChanged(this);
    emit attributesChanged();
}

std::optional<QString> StoredObject::optionalText(int attribute) const
{
    const QVariant v = value(attribute);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

void StoredObject::setOptionalText(int attribute, const std::optional<QString> &text)
{
    if (!text) {
        setValue(attribute, QVariant());
        return;
    }
    // Keep "present but empty" apart from "absent".
    setValue(attribute, text->isNull() ? QString(QLatin1String("")) : *text);
}

std::optional<QUuid> StoredObject::optionalUuid(int attribute) const
{
    const QVariant v = value(attribute);
    if (!v.isValid())
        return std::nullopt;
    return v.toUuid();
}

void StoredObject::setUuidValue(int attribute, const QUuid &id)
{
    setValue(attribute, id.isNull() ? QVariant() : QVariant(id));
}

void StoredObject::setTimeValue(int attribute, const QDateTime &time)
{
    setValue(attribute,
             time.isValid() ? QVariant(QDateTime::fromMSecsSinceEpoch(time.toMSecsSinceEpoch(), Qt::UTC)) : QVariant());
}
