#pragma once

// Seals a request for the backend: an ephemeral X25519 key agreement with the
// backend's public key, HKDF-SHA256 and AES-256-GCM. No state between calls.
#include "common/settings.h"
#include "engine/formats/compactjson.h"
#include "engine/formats/requestformats.h"

#include <QJsonObject>
#include <QString>
#include <concepts>
#include <functional>
#include <variant>

struct PayloadCryptoError
{
    enum class Kind {
        IncorrectKeySize, // key text not base64, or not 32 bytes
        InvalidKey, // 32 bytes that are no X25519 public key
        KeyAgreement, // the shared secret could not be computed (e.g. a low-order key)
        Encoding, // the request could not be written as JSON
        Sealing, // AES-GCM failed
    };
    Kind kind = Kind::Sealing;
    QString message; // the error's description, for console lines
};

// Either an envelope or the reason there is none.
class SealResult
{
public:
    SealResult(EncryptedEnvelope envelope)
        : m_value(std::move(envelope))
    {
    }
    SealResult(PayloadCryptoError error)
        : m_value(std::move(error))
    {
    }

    bool ok() const { return std::holds_alternative<EncryptedEnvelope>(m_value); }
    explicit operator bool() const { return ok(); }
    // Only when ok().
    const EncryptedEnvelope &envelope() const { return std::get<EncryptedEnvelope>(m_value); }
    // Only when !ok().
    const PayloadCryptoError &error() const { return std::get<PayloadCryptoError>(m_value); }

private:
    std::variant<EncryptedEnvelope, PayloadCryptoError> m_value;
};

// Anything that writes itself as one JSON object can be sealed.
template<typename T>
concept SealableRequest = requires(const T &request)
{
    {
        request.toJson()
        } -> std::convertible_to<QJsonObject>;
};

// A request that can also write its members straight as compact JSON; it is
// sealed that way, without a QJsonObject copy of its (possibly large) texts.
template<typename T>
concept DirectlyWrittenRequest = SealableRequest<T> && requires(const T &request, ploq::json::ObjectWriter &writer)
{
    request.writeJsonMembers(writer);
};

// A request that can say about how large its JSON will be; the sealer then
// takes one buffer for the JSON, its ciphertext and the base64 text.
template<typename T>
concept SizedRequest = requires(const T &request)
{
    {
        request.estimatedJsonBytes()
        } -> std::convertible_to<qsizetype>;
};

class PayloadCrypto
{
public:
    PayloadCrypto() = delete;

    // `backendPublicKey`: base64 of the backend's 32-byte X25519 public key.
    // The key is checked before the request is serialised.
    template<SealableRequest Request> static SealResult encrypt(const Request &request, const QString &backendPublicKey)
    {
        qsizetype sizeHint = 0;
        if constexpr (SizedRequest<Request>)
            sizeHint = request.estimatedJsonBytes();
        if constexpr (DirectlyWrittenRequest<Request>) {
            return seal(backendPublicKey, sizeHint,
                        [&request](ploq::json::ObjectWriter &writer) { request.writeJsonMembers(writer); });
        } else {
            return seal(backendPublicKey, sizeHint, [&request](ploq::json::ObjectWriter &writer) {
                const QJsonObject object(request.toJson());
                for (auto it = object.begin(); it != object.end(); ++it)
                    writer.value(it.key(), it.value());
            });
        }
    }

    // Uses the `backendPublicKey` setting.
    template<SealableRequest Request> static SealResult encrypt(const Request &request, const Settings &settings)
    {
        return encrypt(request, settings.backendPublicKey());
    }

private:
    // `writeMembers` writes the request's members; the stamp is added after them.
    // `sizeHint`: about the size of that JSON, 0 when unknown.
    static SealResult seal(const QString &backendPublicKey, qsizetype sizeHint,
                           const std::function<void(ploq::json::ObjectWriter &)> &writeMembers);
};
