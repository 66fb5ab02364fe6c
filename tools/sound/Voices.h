// The instruments. Each renders one note at a time, mono, into a buffer;
// the arrangement pans and mixes the notes afterwards.
#pragma once

#include <cstdint>
#include <vector>

namespace orl::sound {

enum class Voice {
  // keys
  ElectricPiano, Organ, Vibraphone,
  // mallets and bells
  Marimba, SteelPan, Kalimba, Glockenspiel,
  // sustained
  WarmPad, Strings, Flute, SoftLead,
  // plucked and bass
  Pluck, RoundBass, SynthBass, OctaveBass,
  // drums
  Kick, SoftKick, Snare, Brush, Rim, Clap, ClosedHat, OpenHat, Shaker, Sparkle,
};

struct VoiceNote {
  float pitch = 60.0f;      // MIDI note number, 60 = middle C
  float velocity = 0.8f;    // 0..1
  int held = 1;             // samples until the key is let go
  std::uint64_t seed = 1;   // for noise and detuning
};

// Renders one note into `out`, resized to the held part plus its tail.
void RenderVoice(Voice voice, const VoiceNote& note, std::vector<float>& out);

// The families, one file each.
void RenderElectricPiano(const VoiceNote& note, std::vector<float>& out);
void RenderOrgan(const VoiceNote& note, std::vector<float>& out);
void RenderVibraphone(const VoiceNote& note, std::vector<float>& out);
void RenderMarimba(const VoiceNote& note, std::vector<float>& out);
void RenderSteelPan(const VoiceNote& note, std::vector<float>& out);
void RenderKalimba(const VoiceNote& note, std::vector<float>& out);
void RenderGlockenspiel(const VoiceNote& note, std::vector<float>& out);
void RenderWarmPad(const VoiceNote& note, std::vector<float>& out);
void RenderStrings(const VoiceNote& note, std::vector<float>& out);
void RenderFlute(const VoiceNote& note, std::vector<float>& out);
void RenderSoftLead(const VoiceNote& note, std::vector<float>& out);
void RenderPluck(const VoiceNote& note, std::vector<float>& out);
void RenderRoundBass(const VoiceNote& note, std::vector<float>& out);
void RenderSynthBass(const VoiceNote& note, std::vector<float>& out);
void RenderOctaveBass(const VoiceNote& note, std::vector<float>& out);
void RenderDrum(Voice voice, const VoiceNote& note, std::vector<float>& out);

}  // namespace orl::sound
