// orlimen-sound OUTDIR [--verbose]
// Renders the game's music and sound effects into OUTDIR as Ogg Vorbis.
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Compositions.h"
#include "Mastering.h"
#include "OggVorbis.h"

namespace {

using namespace orl::sound;
namespace fs = std::filesystem;

// The fields are filled by position in Files, so their order matters. A length of 0 also selects
// RenderLoop and makes the limiter wrap around the ends.
struct SoundFile {
  const char* name;
  Song (*compose)();
  float seconds;  // 0 for a seamless loop
  Loudness loudness;
  int serial;     // Ogg stream serial number
};

// No decoded sample may exceed this.
constexpr float CeilingDb = -1.0f;
constexpr float Quality = 0.35f;

// Music sits well below the effects: the collect sound plays at a quarter
// volume over it and must still be heard clearly.
const SoundFile Files[] = {
    {"music1.ogg", MenuMusic, 0.0f, {-17.0f, -1.4f, 3.0f}, 0x4F524C01},
    {"music2.ogg", FirstGameTrack, 0.0f, {-16.5f, -1.4f, 3.0f}, 0x4F524C02},
    {"music3.ogg", SecondGameTrack, 0.0f, {-16.5f, -1.4f, 3.0f}, 0x4F524C03},
    {"points_ticker_bonus_score_reward_jingle_01.ogg", RewardJingle, 2.8f, {-14.0f, -1.3f, 5.0f}, 0x4F524C04},
    {"collect_item_14.ogg", CollectChime, 0.42f, {-8.0f, -1.3f, 6.0f}, 0x4F524C05},
};

struct Outcome {
  bool ok = false;
  std::string report;
};

// Writes under a temporary name and renames at the end, so a failed write throws before the
// finished file of an earlier run is touched.
void WriteFile(const fs::path& path, const std::vector<unsigned char>& bytes) {
  fs::path partial = path;
  partial += ".part";
  {
    // The enclosing braces close the stream before the rename.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, path);
}

Outcome Make(const SoundFile& file, const fs::path& dir, bool verbose) {
  const bool loop = file.seconds == 0.0f;
  Song song = file.compose();
  std::vector<float> partLevels;
  Stereo pcm = loop ? RenderLoop(song, verbose ? &partLevels : nullptr) : RenderOnce(song, file.seconds);
  Normalise(pcm, file.loudness, loop);

  // The codec can overshoot a little; measure what the game will decode.
  std::vector<unsigned char> bytes;
  Levels heard;
  Stereo decoded;
  // Encodes at most five times. The fifth pass leaves before scaling, so bytes, decoded and pcm
  // still belong together. A peak heard at -0.7 dB lowers pcm by 0.35 dB, to aim 0.05 dB under the
  // ceiling.
  for (int attempt = 0;; ++attempt) {
    bytes = EncodeVorbis(pcm, Quality, file.serial);
    decoded = DecodeVorbis(bytes);
    heard = Measure(decoded);
    if (heard.peakDb <= CeilingDb || attempt == 4) break;
    Scale(pcm, DbToGain(CeilingDb - 0.05f - heard.peakDb));
  }
  WriteFile(dir / file.name, bytes);

  Outcome outcome;
  // A loop joins without a gap only if the decoded length equals the rendered one, so a changed
  // length fails too. The file has been written by then; failure shows in the report and the exit
  // code.
  outcome.ok = heard.peakDb <= CeilingDb && decoded.Size() == pcm.Size();
  char line[256];
  std::snprintf(line, sizeof line, "%-48s %7.2f s  peak %6.2f dBFS  RMS %6.2f dBFS  %5zu KiB%s", file.name,
                static_cast<double>(decoded.Size()) / SampleRate, heard.peakDb, heard.rmsDb, bytes.size() / 1024,
                outcome.ok ? "" : "  (FAILED: peak or length)");
  outcome.report = line;
  // partLevels stays empty for one-shots and without --verbose, so nothing is added then.
  for (std::size_t p = 0; p < partLevels.size(); ++p) {
    std::snprintf(line, sizeof line, "\n    part %2zu (voice %2d): %6.1f dB", p, static_cast<int>(song.parts[p].voice), partLevels[p]);
    outcome.report += line;
  }
  return outcome;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: orlimen-sound OUTDIR [--verbose]\n");
    return 2;
  }
  const fs::path dir = argv[1];
  const bool verbose = argc > 2 && std::string(argv[2]) == "--verbose";
  try {
    fs::create_directories(dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orlimen-sound: %s\n", e.what());
    return 1;
  }

  constexpr std::size_t Count = std::size(Files);
  // Sized before the threads start, so a worker writes only its own elements and needs no lock.
  // The order of Files is also kept in the printed report.
  std::vector<Outcome> outcomes(Count);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment hands an index to one worker only. Whoever finishes first takes the
    // next file, so a long track does not hold up the rest.
    for (std::size_t i; (i = next++) < Count;) {
      // An exception that left the helper thread would end the program, so it becomes a failed
      // outcome and the other files still get made.
      try {
        outcomes[i] = Make(Files[i], dir, verbose);
      } catch (const std::exception& e) {
        outcomes[i] = {false, std::string(Files[i].name) + ": " + e.what()};
      }
    }
  };
  // Two workers: the build machine has two cores.
  std::thread helper(work);
  work();
  helper.join();

  bool ok = true;
  for (const Outcome& o : outcomes) {
    std::printf("%s\n", o.report.c_str());
    ok = ok && o.ok;
  }
  return ok ? 0 : 1;
}
