// Sealing a 30 MiB request against raw AES-256-GCM of 30 MiB, in the same run.
// Prints seal_ms, aes_gcm_ms and "seal_ratio: X" (how many times slower the
// whole seal is: JSON, stamp, key agreement, GCM and base64).
#include "engine/crypto/payloadcrypto.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr qsizetype kBytes = 30 * 1024 * 1024;
constexpr int kRounds = 15; // medians over enough rounds to stay steady on a busy machine

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Raw AES-256-GCM over the same amount of data, sliced as the sealer does.
bool rawGcm(const QByteArray &plain, QByteArray &out)
{
    unsigned char key[32];
    unsigned char iv[12];
    unsigned char tag[16];
    RAND_bytes(key, sizeof key);
    RAND_bytes(iv, sizeof iv);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key, iv) == 1;
    out.resize(plain.size());
    qsizetype done = 0;
    while (ok && done < plain.size()) {
        const int slice = int(std::min<qsizetype>(16 * 1024 * 1024, plain.size() - done));
        int written = 0;
        ok = EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()) + done, &written,
                               reinterpret_cast<const unsigned char *>(plain.constData()) + done, slice)
            == 1;
        done += slice;
    }
    int tail = 0;
    ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(out.data()) + done, &tail) == 1
        && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, tag) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok;
}

QString standInPublicKey()
{
    QFile file(QStringLiteral(PLOQ_SOURCE_DIR "/tests/standin/config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("publicKey")).toString();
}
}

int main()
{
    const QString key = standInPublicKey();
    // A request whose inner JSON is 30 MiB (the prompt fills all but the frame).
    PostRequestGemini request {.prompt = QString(),
                               .systemPrompt = QStringLiteral("You are a helpful AI assistant.\n"),
                               .model = QStringLiteral("gemini-2.5-flash")};
    request.prompt = QString(kBytes - 200, QLatin1Char('a'));

    std::vector<double> sealMs;
    std::vector<double> gcmMs;
    const QByteArray plain(kBytes, 'a');
    QByteArray cipher;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        const SealResult sealed = PayloadCrypto::encrypt(request, key);
        sealMs.push_back(clock.nsecsElapsed() / 1e6);
        if (!sealed.ok()) {
            std::fprintf(stderr, "sealing failed: %s\n", qPrintable(sealed.error().message));
            return 1;
        }
        clock.restart();
        if (!rawGcm(plain, cipher)) {
            std::fprintf(stderr, "raw AES-GCM failed\n");
            return 1;
        }
        gcmMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    const double seal = median(sealMs);
    const double gcm = median(gcmMs);
    std::printf("seal_ms: %.2f\naes_gcm_ms: %.2f\nseal_ratio: %.2f\n", seal, gcm, seal / gcm);
    return 0;
}
