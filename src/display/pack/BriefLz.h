// BriefLZ blocks as the data pack stores them: the first output byte is a
// plain literal, then 16-bit little-endian tag words (most significant bit
// first) choose between a literal byte (0) and a match (1: gamma length,
// gamma distance high part, distance low byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orl {

// Decodes one block that unpacks to exactly outSize bytes into out. Reads
// only in[0, inSize) and writes only out[0, outSize). Returns the number of
// input bytes the block used (the next block starts there), or 0 when the
// stream is malformed: it ends early, a match reaches before the start of
// the output or past its end, or a gamma value is out of range. An empty
// block uses no input and also returns 0; callers never ask for one.
std::size_t BlzDecodeBlock(const std::uint8_t* in, std::size_t inSize, std::uint8_t* out,
                           std::size_t outSize);

// Encodes one block; the result decodes with BlzDecodeBlock to exactly the
// input. Deterministic, and linear in the input size whatever the bytes.
std::vector<std::uint8_t> BlzEncodeBlock(const std::uint8_t* in, std::size_t size);

// Worst-case size of an encoded block of size bytes.
std::size_t BlzEncodeBound(std::size_t size);

}  // namespace orl
