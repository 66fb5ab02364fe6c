// Ogg Vorbis in memory: the encoder that writes the game's sound files and a
// decoder to measure what the game will actually hear.
#pragma once

#include <cstdint>
#include <vector>

#include "Stereo.h"

namespace orl::sound {

// A fixed stream serial keeps the files byte-for-byte reproducible.
std::vector<unsigned char> EncodeVorbis(const Stereo& sound, float quality, int serial);
Stereo DecodeVorbis(const std::vector<unsigned char>& file);

}  // namespace orl::sound
