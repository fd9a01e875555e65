#include "base64inplace.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One group of three bytes as four characters; the bytes are read before any
// character is written, so the two may overlap.
inline void encodeGroup(unsigned char *out, unsigned char b0, unsigned char b1, unsigned char b2)
{
    out[0] = kBase64Alphabet[b0 >> 2];
    out[1] = kBase64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
    out[2] = kBase64Alphabet[((b1 & 0x0f) << 2) | (b2 >> 6)];
    out[3] = kBase64Alphabet[b2 & 0x3f];
}

#if defined(__x86_64__) || defined(__i386__)
// Four groups (12 bytes read from a 16-byte load) to 16 characters: the bits
// are spread with multiplies, then each 6-bit value is turned into its
// character by adding an offset picked by its range.
__attribute__((target("ssse3"))) inline __m128i encodeFourGroups(__m128i in)
{
    in = _mm_shuffle_epi8(in, _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1));
    const __m128i t0 = _mm_and_si128(in, _mm_set1_epi32(0x0fc0fc00));
    const __m128i t1 = _mm_mulhi_epu16(t0, _mm_set1_epi32(0x04000040));
    const __m128i t2 = _mm_and_si128(in, _mm_set1_epi32(0x003f03f0));
    const __m128i t3 = _mm_mullo_epi16(t2, _mm_set1_epi32(0x01000010));
    const __m128i indices = _mm_or_si128(t1, t3);
    // 0..25 -> 13, 26..51 -> 0, 52..61 -> 1..10, 62 -> 11, 63 -> 12
    __m128i range = _mm_subs_epu8(indices, _mm_set1_epi8(51));
    const __m128i upper = _mm_cmpgt_epi8(_mm_set1_epi8(26), indices);
    range = _mm_or_si128(range, _mm_and_si128(upper, _mm_set1_epi8(13)));
    const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                          '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    return _mm_add_epi8(_mm_shuffle_epi8(offsets, range), indices);
}

// Encodes the whole groups below `group` from the back, four at a time while
// four are left; returns the number of groups still to encode.
__attribute__((target("ssse3"))) qsizetype encodeGroupsBackSsse3(unsigned char *data, qsizetype group)
{
    while (group >= 4) {
        group -= 4;
        // Reads 16 bytes from 3 * group (only 12 are used); the characters
        // land at 4 * group, never below the bytes still to be read.
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 3 * group));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(data + 4 * group), encodeFourGroups(in));
    }
    return group;
}

// The same with 256-bit registers: eight groups (24 bytes) to 32 characters.
__attribute__((target("avx2"))) qsizetype encodeGroupsBackAvx2(unsigned char *data, qsizetype group)
{
    const __m256i spread = _mm256_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1, //
                                           10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    const __m256i offsets = _mm256_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0,
                                             'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                             '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    while (group >= 8) {
        group -= 8;
        const unsigned char *in = data + 3 * group;
        // Each lane gets its own four groups; 28 bytes are read, 24 used.
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 12));
        __m256i v = _mm256_inserti128_si256(_mm256_castsi128_si256(first), second, 1);
        v = _mm256_shuffle_epi8(v, spread);
        const __m256i t1
            = _mm256_mulhi_epu16(_mm256_and_si256(v, _mm256_set1_epi32(0x0fc0fc00)), _mm256_set1_epi32(0x04000040));
        const __m256i t3
            = _mm256_mullo_epi16(_mm256_and_si256(v, _mm256_set1_epi32(0x003f03f0)), _mm256_set1_epi32(0x01000010));
        const __m256i indices = _mm256_or_si256(t1, t3);
        __m256i range = _mm256_subs_epu8(indices, _mm256_set1_epi8(51));
        const __m256i upper = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), indices);
        range = _mm256_or_si256(range, _mm256_and_si256(upper, _mm256_set1_epi8(13)));
        const __m256i text = _mm256_add_epi8(_mm256_shuffle_epi8(offsets, range), indices);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(data + 4 * group), text);
    }
    return group;
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

bool hasSsse3()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

} // namespace

// Turns `bytes` into standard base64 with padding, no line breaks, in the
// same buffer: a second buffer as large as the body would cost as much again
// in fresh pages. Groups are encoded from the back: group g's characters land
// at 4g, over bytes of later groups that are already encoded.
void ploq::toBase64InPlace(QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const qsizetype groups = size / 3;
    const qsizetype rest = size % 3;
    bytes.resize((size + 2) / 3 * 4);
    auto *data = reinterpret_cast<unsigned char *>(bytes.data());
    if (rest) {
        const unsigned char b0 = data[3 * groups];
        const unsigned char b1 = rest == 2 ? data[3 * groups + 1] : 0;
        unsigned char *out = data + 4 * groups;
        encodeGroup(out, b0, b1, 0);
        out[3] = '=';
        if (rest == 1)
            out[2] = '=';
    }
    qsizetype group = groups;
#if defined(__x86_64__) || defined(__i386__)
    // The 16-byte loads stay inside the buffer: it has grown by a third.
    if (groups >= 8 && hasAvx2())
        group = encodeGroupsBackAvx2(data, group);
    if (group >= 4 && hasSsse3())
        group = encodeGroupsBackSsse3(data, group);
#endif
    while (group > 0) {
        --group;
        const unsigned char *in = data + 3 * group;
        encodeGroup(data + 4 * group, in[0], in[1], in[2]);
    }
}
