// BriefLZ throughput on the kinds of data the pack holds (the font, texts,
// PNG pictures, Ogg sounds), against a plain memcpy of the same bytes, and
// the compressor's speed and ratio. Uses the build's own assets when they
// have been built, else files of the system.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/pack/BriefLz.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Measures how fast BriefLZ decodes and encodes sample data, with memcpy of the same bytes as the
// yardstick for decoding. LoadKinds gathers up to 8 MiB per kind through Sample and ReadFile and
// encodes it block by block, so Decode finds its input ready and times decoding alone. Encode
// works from the raw data instead, which is why the Synthetic inputs can go without blocks. Block
// boundaries must be cut the same way wherever data is split, because Decode derives each block's
// output size from its position. main loads everything first, then registers the benchmarks and
// runs them.
constexpr std::size_t kBlockSize = 1 << 20;      // the pack's block size
constexpr std::size_t kSampleLimit = 8 << 20;    // bytes per kind at most

Bytes ReadFile(const fs::path& path) {
  // A file that cannot be opened gives an empty result, not an error, so it adds nothing to the
  // sample.
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Place {
  fs::path folder;
  std::string extension;  // empty: every file
};

// The files of the first place that has any, sorted, concatenated up to the limit.
Bytes Sample(const std::vector<Place>& places, std::string& from) {
  for (const auto& [folder, extension] : places) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) continue;
    std::vector<fs::path> files;
    // A failure to open or advance the iterator ends the walk without throwing; the files found up
    // to then are still used.
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
      if (it->is_regular_file(error) && (extension.empty() || it->path().extension() == extension)) files.push_back(it->path());
    }
    if (files.empty()) continue;
    // Directory order is unspecified; sorting keeps the sample the same from run to run.
    std::sort(files.begin(), files.end());
    Bytes out;
    for (const fs::path& file : files) {
      const Bytes bytes = ReadFile(file);
      out.insert(out.end(), bytes.begin(), bytes.end());
      // Checked after a whole file is appended, so the sample can overshoot: three 3 MiB files
      // make 9 MiB, which the resize below cuts to 8.
      if (out.size() >= kSampleLimit) break;
    }
    out.resize(std::min(out.size(), kSampleLimit));
    from = folder.string();
    return out;
  }
  return {};
}

// Block i decodes to the bytes of data that start at i * kBlockSize.
struct Kind {
  std::string name;
  Bytes data;
  std::vector<Bytes> blocks;  // encoded, kBlockSize bytes each (the last shorter)
};

std::vector<Kind> LoadKinds() {
  const fs::path assets = ORL_ASSET_WORK;
  const fs::path source = ORL_SOURCE_DIR;
  struct Wanted {
    const char* name;
    std::vector<Place> places;
  };
  const Wanted wanted[] = {
      {"font", {{assets / "font", ".ttf"}, {"/usr/share/fonts/truetype/dejavu", ".ttf"}, {"/usr/share/fonts", ".ttf"}}},
      // The game's language files; else the system's licence texts.
      {"text", {{source / "assets/languages", ".language"}, {"/usr/share/common-licenses", ""}}},
      {"png", {{assets / "art/pictures", ".png"}, {"/usr/share/icons", ".png"}, {"/usr/share/pixmaps", ".png"}}},
      {"ogg", {{assets / "sound/ogg", ".ogg"}, {"/usr/share/sounds", ".ogg"}}},
  };
  std::vector<Kind> kinds;
  for (const Wanted& w : wanted) {
    std::string from;
    Kind kind{w.name, Sample(w.places, from), {}};
    // A kind without data is dropped here, which also keeps the ratio's division away from zero.
    if (kind.data.empty()) continue;
    for (std::size_t pos = 0; pos < kind.data.size(); pos += kBlockSize) {
      // The last block takes what is left: 2.5 MiB of data gives blocks of 1, 1 and 0.5 MiB.
      const std::size_t count = std::min(kBlockSize, kind.data.size() - pos);
      kind.blocks.push_back(orl::BlzEncodeBlock(kind.data.data() + pos, count));
    }
    std::fprintf(stderr, "%-5s %9zu bytes from %s\n", w.name, kind.data.size(), from.c_str());
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

void Decode(benchmark::State& state, const Kind& kind) {
  // Allocated before the timed loop, so that only decoding is measured.
  Bytes out(kind.data.size());
  std::size_t stored = 0;
  for (const Bytes& block : kind.blocks) stored += block.size();
  for (auto _ : state) {
    std::size_t pos = 0;
    for (const Bytes& block : kind.blocks) {
      const std::size_t count = std::min(kBlockSize, kind.data.size() - pos);
      // The decoder must report having consumed exactly the encoded length; any other result ends
      // this benchmark with an error.
      if (orl::BlzDecodeBlock(block.data(), block.size(), out.data() + pos, count) != block.size()) {
        state.SkipWithError("decoding failed");
        return;
      }
      pos += count;
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // Compared once, outside the timing; it sees the output of the last pass.
  if (out != kind.data) state.SkipWithError("decoded bytes differ");
  // Counts decoded bytes, not encoded ones, so the rate compares directly with Memcpy and Encode.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kind.data.size()));
  // Encoded size over original size: 0.25 means the data shrank to a quarter.
  state.counters["ratio"] = static_cast<double>(stored) / static_cast<double>(kind.data.size());
}

void Memcpy(benchmark::State& state, const Kind& kind) {
  Bytes out(kind.data.size());
  for (auto _ : state) {
    std::memcpy(out.data(), kind.data.data(), kind.data.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kind.data.size()));
}

void Encode(benchmark::State& state, const Kind& kind) {
  std::size_t stored = 0;
  for (auto _ : state) {
    // Starts again in each pass, so the ratio describes one pass and not the sum of them all.
    stored = 0;
    for (std::size_t pos = 0; pos < kind.data.size(); pos += kBlockSize) {
      const std::size_t count = std::min(kBlockSize, kind.data.size() - pos);
      stored += orl::BlzEncodeBlock(kind.data.data() + pos, count).size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kind.data.size()));
  state.counters["ratio"] = static_cast<double>(stored) / static_cast<double>(kind.data.size());
}

// Worst cases for the compressor: one byte repeated, and noise.
Kind Synthetic(const std::string& name, bool noise) {
  // The blocks stay empty, so this kind suits Encode only; Decode would report differing bytes.
  Kind kind{name, Bytes(4 << 20, 0x55), {}};
  if (noise) {
    std::uint32_t x = 12345;
    for (auto& b : kind.data) {
      // A linear congruential generator that wraps at 32 bits. The fixed seed repeats the same
      // noise in every run; the top byte is taken because the low bits repeat after short periods.
      // The first step gives 87628868, whose top byte is 5.
      x = x * 1664525u + 1013904223u;
      b = static_cast<std::uint8_t>(x >> 24);
    }
  }
  return kind;
}

}  // namespace

int main(int argc, char** argv) {
  static const std::vector<Kind> kinds = LoadKinds();
  static const Kind run = Synthetic("one-byte-run", false);
  static const Kind noise = Synthetic("noise", true);
  for (const Kind& kind : kinds) {
    benchmark::RegisterBenchmark(("BlzDecode/" + kind.name).c_str(), Decode, kind)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Memcpy/" + kind.name).c_str(), Memcpy, kind)->Unit(benchmark::kMillisecond);
  }
  for (const Kind& kind : kinds) {
    benchmark::RegisterBenchmark(("BlzEncode/" + kind.name).c_str(), Encode, kind)->Unit(benchmark::kMillisecond);
  }
  for (const Kind* kind : {&run, &noise}) {
    benchmark::RegisterBenchmark(("BlzEncode/" + kind->name).c_str(), Encode, *kind)->Unit(benchmark::kMillisecond);
  }
  // Flags are read only now, after loading and encoding, so a filter does not shorten the
  // start-up.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
