#include "securerandom.h"

#include <openssl/rand.h>

namespace securerandom {

bool systemBytes(std::span<unsigned char> out)
{
    return RAND_bytes(out.data(), int(out.size())) == 1;
}

std::optional<int> uniformIndex(int count, const ByteSource &source)
{
    if (count < 1 || count > 256)
        return std::nullopt;
    // The largest multiple of `count` that a byte can reach; bytes at or above
    // it would make the first (256 % count) indices more likely.
    const int limit = 256 - (256 % count);
    unsigned char byte = 0;
    for (;;) {
        if (!source(std::span<unsigned char>(&byte, 1)))
            return std::nullopt;
        if (byte < limit)
            return byte % count;
    }
}

}
