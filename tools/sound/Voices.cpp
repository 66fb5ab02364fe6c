/*
 * Routes a note to the renderer for its instrument, passing the note and output buffer through
 * untouched.
 */
#include "Voices.h"

namespace orl::sound {

void RenderVoice(Voice voice, const VoiceNote& note, std::vector<float>& out) {
  switch (voice) {
    case Voice::ElectricPiano: return RenderElectricPiano(note, out);
    case Voice::Organ: return RenderOrgan(note, out);
    case Voice::Vibraphone: return RenderVibraphone(note, out);
    case Voice::Marimba: return RenderMarimba(note, out);
    case Voice::SteelPan: return RenderSteelPan(note, out);
    case Voice::Kalimba: return RenderKalimba(note, out);
    case Voice::Glockenspiel: return RenderGlockenspiel(note, out);
    case Voice::WarmPad: return RenderWarmPad(note, out);
    case Voice::Strings: return RenderStrings(note, out);
    case Voice::Flute: return RenderFlute(note, out);
    case Voice::SoftLead: return RenderSoftLead(note, out);
    case Voice::Pluck: return RenderPluck(note, out);
    case Voice::RoundBass: return RenderRoundBass(note, out);
    case Voice::SynthBass: return RenderSynthBass(note, out);
    case Voice::OctaveBass: return RenderOctaveBass(note, out);
    // Drums share one renderer, which therefore also needs the voice to tell them apart. Any new
    // enumerator without its own case lands here too, so a pitched instrument must be given a case
    // above.
    default: return RenderDrum(voice, note, out);
  }
}

}  // namespace orl::sound
