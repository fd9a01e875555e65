#pragma once

#include "storedobject.h"

#include <QByteArray>
#include <QDateTime>
#include <QUuid>
#include <optional>

class ChatRecord;

// A stored conversation, tool run or image session.
// Reads of an object that may have been deleted go through the safe accessors.
class ChatSession : public StoredObject
{
    Q_OBJECT
    Q_PROPERTY(QUuid id READ id WRITE setId NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QDateTime deletedAt READ deletedAt WRITE setDeletedAt NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString response READ response WRITE setResponse NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString question READ question WRITE setQuestion NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY attributesChanged FINAL)
    // Optional texts show as "" in QML; C++ callers read the optional.
    Q_PROPERTY(QString firstTitle READ firstTitleText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(bool hasImageData READ hasImageData NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QByteArray imageData READ imageDataBytes NOTIFY attributesChanged FINAL)
    Q_PROPERTY(bool addLetters READ addLetters WRITE setAddLetters NOTIFY attributesChanged FINAL)
    Q_PROPERTY(bool addNumbers READ addNumbers WRITE setAddNumbers NOTIFY attributesChanged FINAL)
    Q_PROPERTY(bool addSpecialCharacters READ addSpecialCharacters WRITE setAddSpecialCharacters NOTIFY
                   attributesChanged FINAL)
    Q_PROPERTY(QString passwordLength READ passwordLengthText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString businessTone READ businessToneText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString nameLength READ nameLengthText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString targetAudience READ targetAudienceText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString keywordsText READ keywordsTextText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString businessType READ businessTypeText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString queryType READ queryTypeText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(QString summaryText READ safeSummaryText NOTIFY attributesChanged FINAL)
    Q_PROPERTY(int messageCount READ messageCount NOTIFY messagesChanged FINAL)
public:
    enum Attribute {
        Id,
        DeletedAt,
        Response,
        Question,
        Prompt,
        Title,
        CreatedAt,
        FirstTitle,
        ImageData,
        AddLetters,
        AddNumbers,
        AddSpecialCharacters,
        PasswordLength,
        BusinessTone,
        NameLength,
        TargetAudience,
        KeywordsText,
        BusinessType,
        QueryType,
        SummaryText,
        LastSummarizedMessageID,
        AttributeCount
    };
    static const EntitySpec &entitySpec();

    // Attributes. Declared non-optional ones may still hold no value in the
    // store; they read as a null UUID, an invalid time or the empty text.
    QUuid id() const;
    void setId(const QUuid &id);
    QDateTime deletedAt() const;
    void setDeletedAt(const QDateTime &time);
    QString response() const { return textValue(Response); }
    void setResponse(const QString &text) { setValue(Response, text); }
    QString question() const { return textValue(Question); }
    void setQuestion(const QString &text) { setValue(Question, text); }
    QString prompt() const { return textValue(Prompt); }
    void setPrompt(const QString &text) { setValue(Prompt, text); }
    QString title() const { return textValue(Title); }
    void setTitle(const QString &text) { setValue(Title, text); }
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &time);
    std::optional<QString> firstTitle() const { return optionalText(FirstTitle); }
    void setFirstTitle(const std::optional<QString> &text) { setOptionalText(FirstTitle, text); }
    // Image sessions: the generated image. Read from the store on first access.
    std::optional<QByteArray> imageData() const;
    void setImageData(const std::optional<QByteArray> &data);
    bool hasImageData() const;
    bool addLetters() const { return value(AddLetters).toBool(); }
    void setAddLetters(bool on) { setValue(AddLetters, on); }
    bool addNumbers() const { return value(AddNumbers).toBool(); }
    void setAddNumbers(bool on) { setValue(AddNumbers, on); }
    bool addSpecialCharacters() const { return value(AddSpecialCharacters).toBool(); }
    void setAddSpecialCharacters(bool on) { setValue(AddSpecialCharacters, on); }
    std::optional<QString> passwordLength() const { return optionalText(PasswordLength); }
    void setPasswordLength(const std::optional<QString> &t) { setOptionalText(PasswordLength, t); }
    std::optional<QString> businessTone() const { return optionalText(BusinessTone); }
    void setBusinessTone(const std::optional<QString> &t) { setOptionalText(BusinessTone, t); }
    std::optional<QString> nameLength() const { return optionalText(NameLength); }
    void setNameLength(const std::optional<QString> &t) { setOptionalText(NameLength, t); }
    std::optional<QString> targetAudience() const { return optionalText(TargetAudience); }
    void setTargetAudience(const std::optional<QString> &t) { setOptionalText(TargetAudience, t); }
    std::optional<QString> keywordsText() const { return optionalText(KeywordsText); }
    void setKeywordsText(const std::optional<QString> &t) { setOptionalText(KeywordsText, t); }
    std::optional<QString> businessType() const { return optionalText(BusinessType); }
    void setBusinessType(const std::optional<QString> &t) { setOptionalText(BusinessType, t); }
    // "AIDoc", "business", "humanizer", "image"; none for chat sessions.
    std::optional<QString> queryType() const { return optionalText(QueryType); }
    void setQueryType(const std::optional<QString> &t) { setOptionalText(QueryType, t); }
    std::optional<QString> summaryText() const { return optionalText(SummaryText); }
    void setSummaryText(const std::optional<QString> &t) { setOptionalText(SummaryText, t); }
    std::optional<QUuid> lastSummarizedMessageID() const;
    void setLastSummarizedMessageID(const std::optional<QUuid> &id);

    // The to-many relationship: the session's records, unordered (readers sort
    // by createdAt). Includes unsaved additions; never holds deleted records.
    QList<ChatRecord *> messages() const;
    int messageCount() const;
    bool hasMessages() const { return messageCount() > 0; }
    // Adds a record to this session (and sets the record's inverse). A record
    // held by another session moves here.
    void addToMessages(ChatRecord *record);

    // Safe accessors: the value, or the default when the session is deleted or
    // detached or the attribute holds no value.
    std::optional<QUuid> safeID() const;
    QString safeSummaryText() const;
    QString safeImageStyleName() const;
    std::optional<QUuid> safeLastSummarizedMessageID() const;

    // QML-facing forms of the optional texts ("" when absent).
    QString firstTitleText() const { return firstTitle().value_or(QString()); }
    QString passwordLengthText() const { return passwordLength().value_or(QString()); }
    QString businessToneText() const { return businessTone().value_or(QString()); }
    QString nameLengthText() const { return nameLength().value_or(QString()); }
    QString targetAudienceText() const { return targetAudience().value_or(QString()); }
    QString keywordsTextText() const { return keywordsText().value_or(QString()); }
    QString businessTypeText() const { return businessType().value_or(QString()); }
    QString queryTypeText() const { return queryType().value_or(QString()); }
    QByteArray imageDataBytes() const { return imageData().value_or(QByteArray()); }

signals:
    void messagesChanged();

private:
    friend class ObjectContext;
    explicit ChatSession(ObjectContext *context);

    // Relationship state, kept by the context.
    QList<ChatRecord *> m_messages;
    bool m_messagesLoaded = false;
    int m_storedMessageCount = 0; // count read with the row, until the messages are loaded
};
