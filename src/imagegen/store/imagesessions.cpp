/*
 * Writes a generated picture as a ChatSession and turns such a session back into a display record.
 * Both store functions give the session a new id and the image query type, save it through the
 * ObjectContext and return or hand over the session, or nullptr on failure. isImageSession later
 * recognises the session by that query type.
 */
#include "imagesessions.h"

#include "common/logging.h"
#include "engine/store/chatsession.h"
#include "engine/store/objectcontext.h"
#include "imagegen/catalogue/stylecatalogue.h"

#include <QUuid>

namespace imagesessions {

namespace {
// The id is created on each call, so storing the same fields twice gives two separate sessions.
void fill(ChatSession *session, const NewSession &fields)
{
    session->setId(QUuid::createUuid());
    session->setFirstTitle(fields.firstTitle);
    session->setTitle(fields.styleName);
    session->setPrompt(fields.prompt);
    session->setQueryType(QueryType);
    session->setCreatedAt(fields.createdAt);
    session->setImageData(fields.imageData);
}
}

void storeInBackground(ObjectContext &context, const NewSession &fields, std::function<void(ChatSession *)> done)
{
    ChatSession *session = context.stageSession();
    fill(session, fields);
    context.saveStagedInBackground(session, [session, done](bool ok, const QString &error) {
        // A failure is only logged here; `done` still runs, so a waiting caller can finish.
        if (!ok)
            ploq::consoleLine(QStringLiteral("Failed to save Core Data: ") + error);
        done(ok ? session : nullptr);
    });
}

ChatSession *store(ObjectContext &context, const NewSession &fields)
{
    ChatSession *session = context.insertSession();
    session->setId(QUuid::createUuid());
    session->setFirstTitle(fields.firstTitle);
    session->setTitle(fields.styleName);
    session->setPrompt(fields.prompt);
    session->setQueryType(QueryType);
    session->setCreatedAt(fields.createdAt);
    session->setImageData(fields.imageData);
    QString error;
    if (!context.save(&error)) {
        ploq::consoleLine(QStringLiteral("Failed to save Core Data: ") + error);
        // Not yet stored: deleting an inserted object only forgets it.
        context.deleteObject(session);
        return nullptr;
    }
    return session;
}

bool isImageSession(const ChatSession *session)
{
    return session && session->isUsable() && session->queryType() == QueryType;
}

GeneratedImage generatedImage(const ChatSession *session, const QImage &image)
{
    GeneratedImage record;
    QString styleName = session ? session->safeImageStyleName().trimmed() : QString();
    // Trimming comes first, so a name of spaces counts as blank, as does a missing session.
    if (styleName.isEmpty())
        styleName = imagegen::NoneStyleName;
    record.style = Style {.name = styleName, .tags = QString()};
    if (!image.isNull())
        record.uiImage = image;
    // Without a usable session the record keeps its default prompt, date and id, but still carries
    // the picture and the style name.
    if (session && session->isUsable()) {
        record.prompt = session->prompt();
        record.createdAt = session->createdAt();
        if (const std::optional<QUuid> id = session->safeID())
            record.id = *id;
    }
    return record;
}

}
