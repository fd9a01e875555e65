#include "payloadcrypto.h"

#include "base64inplace.h"
#include "engine/formats/compactjson.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QUuid>
#include <QtGlobal>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

Q_LOGGING_CATEGORY(lcPayloadCrypto, PLOQ_APP_ID ".PayloadCrypto")

namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;
// EVP_CipherUpdate takes an int length: larger bodies go through in slices.
constexpr qsizetype kSliceBytes = 16 * 1024 * 1024;

struct PkeyFree
{
    void operator()(EVP_PKEY *p) const { EVP_PKEY_free(p); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX *p) const { EVP_PKEY_CTX_free(p); }
};
struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX *p) const { EVP_CIPHER_CTX_free(p); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtx = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// Key material wiped when it goes out of scope.
class SecretBytes
{
public:
    explicit SecretBytes(qsizetype size)
        : m_bytes(size, '\0')
    {
    }
    ~SecretBytes() { OPENSSL_cleanse(m_bytes.data(), size_t(m_bytes.size())); }
    SecretBytes(const SecretBytes &) = delete;
    SecretBytes &operator=(const SecretBytes &) = delete;
    unsigned char *data() { return reinterpret_cast<unsigned char *>(m_bytes.data()); }
    const unsigned char *data() const { return reinterpret_cast<const unsigned char *>(m_bytes.constData()); }
    qsizetype size() const { return m_bytes.size(); }
    void resize(qsizetype size) { m_bytes.resize(size); }

private:
    QByteArray m_bytes;
};

// The HKDF labels agreed with the backend. They are assembled here at run time
// so that neither appears whole in the binary.
QByteArray saltLabel()
{
    QByteArray label;
    label.append("plo").append('q').append("-sa").append("lt-").append('1');
    return label;
}

QByteArray infoLabel()
{
    QByteArray label;
    label.append("plo").append("q-a").append("es-").append("key").append('-').append('1');
    return label;
}

PayloadCryptoError fail(PayloadCryptoError::Kind kind, const QString &message)
{
    qCDebug(lcPayloadCrypto) << "sealing failed:" << message;
    return PayloadCryptoError {kind, message};
}

QString b64(const unsigned char *bytes, qsizetype size)
{
    return QString::fromLatin1(QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), size).toBase64());
}

// Strict base64 with "=" padding, as the key setting is written.
std::optional<QByteArray> decodeKeyText(const QString &text)
{
    if (text.isEmpty() || text.size() % 4 != 0)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return decoded.decoded;
}

// The request's JSON stamped with the time and a fresh request id; both
// overwrite members of the same name (the writer drops the request's own).
// JSON has no form for NaN or infinity: such a request fails instead of
// carrying null.
// A buffer for a large body: room for its base64 text, so that nothing is
// moved when the ciphertext turns into text, and backed by huge pages where
// the system offers them on request: a fresh 4 KiB page per 4 KiB written
// costs more than the encryption itself.
QByteArray bodyBuffer(qsizetype sizeHint)
{
    QByteArray buffer;
    if (sizeHint <= 0)
        return buffer;
    buffer.reserve((sizeHint + 64 + 2) / 3 * 4);
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr quintptr kHugePage = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<quintptr>(buffer.data());
    const quintptr first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const quintptr last = (begin + quintptr(buffer.capacity())) & ~(kHugePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE); // a hint; failure is harmless
#endif
    return buffer;
}

std::optional<QByteArray> buildInner(qsizetype sizeHint,
                                     const std::function<void(ploq::json::ObjectWriter &)> &writeMembers)
{
    const QLatin1StringView ts("ts");
    const QLatin1StringView rid("rid");
    QByteArray inner = bodyBuffer(sizeHint);
    ploq::json::ObjectWriter writer(inner);
    writer.setReservedKeys({ts, rid});
    writeMembers(writer);
    writer.setReservedKeys({});
    // Whole seconds, truncated toward zero.
    writer.integer(ts, QDateTime::currentMSecsSinceEpoch() / 1000);
    // QUuid prints lower case; the backend expects upper case.
    writer.string(rid, QString::fromLatin1(QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper()));
    if (!writer.finish())
        return std::nullopt;
    return inner;
}

Pkey backendKey(const QByteArray &raw)
{
    return Pkey(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_X25519, nullptr, reinterpret_cast<const unsigned char *>(raw.constData()), size_t(raw.size())));
}

bool agree(EVP_PKEY *own, EVP_PKEY *peer, SecretBytes &secret)
{
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, own, nullptr));
    size_t length = size_t(secret.size());
    // OpenSSL refuses an all-zero secret (a low-order peer key).
    return ctx && EVP_PKEY_derive_init(ctx.get()) == 1 && EVP_PKEY_derive_set_peer(ctx.get(), peer) == 1
        && EVP_PKEY_derive(ctx.get(), secret.data(), &length) == 1 && length == size_t(kKeyBytes);
}

bool hkdf(const SecretBytes &secret, SecretBytes &key)
{
    const QByteArray salt = saltLabel();
    const QByteArray info = infoLabel();
    PkeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "HKDF", nullptr));
    size_t length = size_t(key.size());
    return ctx && EVP_PKEY_derive_init(ctx.get()) == 1 && EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) == 1
        && EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), reinterpret_cast<const unsigned char *>(salt.constData()),
                                       int(salt.size()))
        == 1
        && EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), secret.data(), int(secret.size())) == 1
        && EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char *>(info.constData()),
                                       int(info.size()))
        == 1
        && EVP_PKEY_derive(ctx.get(), key.data(), &length) == 1 && length == size_t(kKeyBytes);
}

// Encrypts `text` in place: a second buffer as large as the request is not needed.
bool aesGcmSeal(const SecretBytes &key, const unsigned char *nonce, QByteArray &text, unsigned char *tag)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1
        || EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) != 1)
        return false;
    auto *bytes = reinterpret_cast<unsigned char *>(text.data());
    qsizetype done = 0;
    while (done < text.size()) {
        const int slice = int(std::min(kSliceBytes, text.size() - done));
        int written = 0;
        if (EVP_EncryptUpdate(ctx.get(), bytes + done, &written, bytes + done, slice) != 1 || written != slice)
            return false;
        done += slice;
    }
    int tail = 0;
    return EVP_EncryptFinal_ex(ctx.get(), bytes + done, &tail) == 1 && tail == 0
        && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) == 1;
}

} // namespace

SealResult PayloadCrypto::seal(const QString &backendPublicKey, qsizetype sizeHint,
                               const std::function<void(ploq::json::ObjectWriter &)> &writeMembers)
{
    using Kind = PayloadCryptoError::Kind;

    // 1-2. The backend's key; all key steps run before the request is touched.
    const std::optional<QByteArray> raw = decodeKeyText(backendPublicKey);
    if (!raw || raw->size() != kKeyBytes)
        return fail(Kind::IncorrectKeySize,
                    QStringLiteral("incorrect key size: the backend public key must be base64 of 32 bytes"));
    const Pkey peer = backendKey(*raw);
    if (!peer)
        return fail(Kind::InvalidKey, QStringLiteral("the backend public key is not a valid X25519 key"));

    // 3. The one-time key of this request.
    const Pkey own(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
    if (!own)
        return fail(Kind::KeyAgreement, QStringLiteral("could not generate a one-time key"));

    // 4-5. Shared secret, then the symmetric key.
    SecretBytes secret(kKeyBytes);
    if (!agree(own.get(), peer.get(), secret))
        return fail(Kind::KeyAgreement, QStringLiteral("key agreement with the backend public key failed"));
    SecretBytes key(kKeyBytes);
    if (!hkdf(secret, key))
        return fail(Kind::KeyAgreement, QStringLiteral("key derivation failed"));

    // 6. The stamped request.
    std::optional<QByteArray> inner = buildInner(sizeHint, writeMembers);
    if (!inner)
        return fail(Kind::Encoding, QStringLiteral("the request could not be encoded as JSON"));

    // 7-8. Seal with a fresh nonce; the tag travels apart from the ciphertext.
    unsigned char nonce[kNonceBytes];
    unsigned char tag[kTagBytes];
    if (RAND_bytes(nonce, kNonceBytes) != 1)
        return fail(Kind::Sealing, QStringLiteral("no random nonce available"));
    if (!aesGcmSeal(key, nonce, *inner, tag))
        return fail(Kind::Sealing, QStringLiteral("AES-GCM sealing failed"));

    ploq::toBase64InPlace(*inner); // the ciphertext, now as text

    unsigned char epk[kKeyBytes];
    size_t epkLength = sizeof epk;
    if (EVP_PKEY_get_raw_public_key(own.get(), epk, &epkLength) != 1 || epkLength != size_t(kKeyBytes))
        return fail(Kind::KeyAgreement, QStringLiteral("could not export the one-time public key"));

    return EncryptedEnvelope {
        .epk = b64(epk, kKeyBytes),
        .iv = b64(nonce, kNonceBytes),
        .tag = b64(tag, kTagBytes),
        .data = std::move(*inner),
    };
}
