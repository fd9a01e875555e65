#pragma once

#include "engine/formats/imagerecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

class ChatSession;
class ObjectContext;

// Image sessions: a ChatSession with queryType "image" holding one generated
// picture, its prompt, its style's name (as `title`) and a generated title
// (as `firstTitle`); it has no records.
namespace imagesessions {

inline const QString QueryType = QStringLiteral("image");

struct NewSession
{
    QString firstTitle;
    QString styleName;
    QString prompt;
    QByteArray imageData; // the stored encoding of the picture
    QDateTime createdAt = QDateTime::currentDateTimeUtc();
};

// Inserts and saves the session in one step. A failed save prints
// "Failed to save Core Data: <error>", takes the session out of the context
// again (so later saves of other sessions are not held up by it) and returns
// nullptr.
ChatSession *store(ObjectContext &context, const NewSession &session);
// The same, with the write (a picture of several MB) on a worker thread: the
// session joins the context only once stored, and `done` gets it, or nullptr
// after the same console line when the save failed.
void storeInBackground(ObjectContext &context, const NewSession &session,
                       std::function<void(ChatSession *stored)> done);

bool isImageSession(const ChatSession *session);

// The record shown for a stored session: its picture (decoded by the caller),
// prompt, style by name, no preset, its date. "None" for a blank style name.
GeneratedImage generatedImage(const ChatSession *session, const QImage &image);

}
