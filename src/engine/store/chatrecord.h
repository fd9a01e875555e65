/*
 * Gives a stored message typed accessors over the generic values of StoredObject, and properties
 * through which QML can bind to them. Each accessor picks its value by an Attribute index, the
 * same index that finds the column in the attribute table. The constructor is private, so records
 * come from ObjectContext, which also maintains the link to the session; a change of that link has
 * its own signal, apart from the one for attributes.
 */
#pragma once

#include "chatsession.h"
#include "storedobject.h"

#include <QDateTime>
#include <QUuid>
#include <optional>

// One stored message of a session.
class ChatRecord : public StoredObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id WRITE setId NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QDateTime deletedAt READ deletedAt WRITE setDeletedAt NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString question READ question WRITE setQuestion NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString response READ safeResponse WRITE setResponse NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString imageName READ imageNameText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString imageBase64 READ imageBase64Text NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString pdfBase64 READ pdfBase64Text NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString pdfFileNamePDF READ pdfFileNamePDFText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString plantImageBase64 READ plantImageBase64Text NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString plantImageName READ plantImageNameText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString senderType READ senderTypeText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(bool isCutOff READ isCutOff NOTIFY attributesChanged FINAL)
    Q_PROPERTY(ChatSession *session READ session NOTIFY sessionChanged FINAL)
public:
    // Indexes into kRecordAttributes, in the same order. A new attribute goes before
    // AttributeCount, which thereby equals the number of entries. The context shifts a 64-bit mask
    // by the index, so it has to stay below 64.
    enum Attribute {
        Id,
        DeletedAt,
        Question,
        Response,
        // The column behind this one is spelled `createAt` in the attribute table.
        CreatedAt,
        ImageName,
        ImageBase64,
        PdfBase64,
        PdfFileNamePDF,
        PlantImageBase64,
        PlantImageName,
        SenderType,
        CutOff,
        AttributeCount
    };
    // Static, so that the context can build its queries before it has a record.
    static const EntitySpec &entitySpec();

    QUuid id() const;
    void setId(const QUuid &id);
    QDateTime deletedAt() const;
    void setDeletedAt(const QDateTime &time);
    QString question() const { return textValue(Question); }
    void setQuestion(const QString &text) { setValue(Question, text); }
    // Null text when the record never had an answer; see safeResponse().
    QString response() const { return textValue(Response); }
    void setResponse(const QString &text) { setValue(Response, text); }
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &time);
    // The optional lets C++ callers tell a missing text from an empty one. The same holds for the
    // other optional texts below.
    std::optional<QString> imageName() const { return optionalText(ImageName); }
    void setImageName(const std::optional<QString> &t) { setOptionalText(ImageName, t); }
    std::optional<QString> imageBase64() const { return optionalText(ImageBase64); }
    void setImageBase64(const std::optional<QString> &t) { setOptionalText(ImageBase64, t); }
    std::optional<QString> pdfBase64() const { return optionalText(PdfBase64); }
    void setPdfBase64(const std::optional<QString> &t) { setOptionalText(PdfBase64, t); }
    std::optional<QString> pdfFileNamePDF() const { return optionalText(PdfFileNamePDF); }
    void setPdfFileNamePDF(const std::optional<QString> &t) { setOptionalText(PdfFileNamePDF, t); }
    std::optional<QString> plantImageBase64() const { return optionalText(PlantImageBase64); }
    void setPlantImageBase64(const std::optional<QString> &t) { setOptionalText(PlantImageBase64, t); }
    std::optional<QString> plantImageName() const { return optionalText(PlantImageName); }
    void setPlantImageName(const std::optional<QString> &t) { setOptionalText(PlantImageName, t); }
    // "user", "assistant", or a writing tool's name.
    std::optional<QString> senderType() const { return optionalText(SenderType); }
    void setSenderType(const std::optional<QString> &t) { setOptionalText(SenderType, t); }
    // An answer whose stream did not reach its end (a cut, a timeout, a
    // crash). Set while an answer streams and cleared when it completes, so a
    // crash leaves the mark in the store.
    bool isCutOff() const { return value(CutOff).toBool(); }
    // An ordinary attribute change: the mark reaches the store with the context's next save, not
    // at this call.
    void setCutOff(bool cut) { setValue(CutOff, cut); }

    // The inverse of ChatSession::messages; null when the record has no session
    // or is deleted or detached.
    ChatSession *session() const;

    // Safe accessors.
    std::optional<QUuid> safeID() const;
    // The `response` property reads through this accessor, so a QML binding that outlives the
    // record's deletion gets an empty text.
    QString safeResponse() const;

    // Property getters cannot hand an optional to QML, so a missing text and an empty one look the
    // same there. Code that must tell them apart calls imageName() and its like.
    QString imageNameText() const { return imageName().value_or(QString()); }
    QString imageBase64Text() const { return imageBase64().value_or(QString()); }
    QString pdfBase64Text() const { return pdfBase64().value_or(QString()); }
    QString pdfFileNamePDFText() const { return pdfFileNamePDF().value_or(QString()); }
    QString plantImageBase64Text() const { return plantImageBase64().value_or(QString()); }
    QString plantImageNameText() const { return plantImageName().value_or(QString()); }
    QString senderTypeText() const { return senderType().value_or(QString()); }

signals:
    // Emitted when the context puts the record into a session. Deleting the record makes session()
    // null as well, but is announced by lifecycleChanged.
    void sessionChanged();

private:
    // The context creates records and sets m_session directly, together with the session's own
    // list, so that both sides of the relationship agree.
    friend class ObjectContext;
    explicit ChatRecord(ObjectContext *context);

    // Null for a record that was never added to a session. The pointer stays set after a deletion,
    // which lets the context still find the session concerned; other code goes through session().
    ChatSession *m_session = nullptr;
};
