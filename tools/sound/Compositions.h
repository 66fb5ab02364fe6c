// The game's five sounds, each written as a Song.
#pragma once

#include "Song.h"

namespace orl::sound {

Song MenuMusic();        // "music1.ogg": relaxed and warm, F major
Song FirstGameTrack();   // "music2.ogg": folk-pop drive, D major
Song SecondGameTrack();  // "music3.ogg": bouncy island groove, B-flat major
Song RewardJingle();     // the result jingle
Song CollectChime();     // three tiles collected

}  // namespace orl::sound
