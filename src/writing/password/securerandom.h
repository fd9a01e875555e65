#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

// Unbiased random choices from a source of random bytes.
namespace securerandom {

// Fills the span with random bytes; false when the source failed.
using ByteSource = std::function<bool(std::span<unsigned char>)>;

// The system's cryptographically secure source (OpenSSL RAND_bytes).
bool systemBytes(std::span<unsigned char> out);

// A uniform index in [0, count) for count 1..256: one byte at a time, bytes
// that would favour the low indices are drawn again. None when the source failed.
std::optional<int> uniformIndex(int count, const ByteSource &source = systemBytes);

}
