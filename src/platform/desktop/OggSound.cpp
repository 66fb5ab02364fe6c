/*
 * Checks Ogg Vorbis data held in memory and turns it into stereo frames for the mixer. FromBytes
 * copies the data and reads its rate and channel count; Open then builds a decoder with its own
 * read position over the shared bytes, and wraps it in a rate converter when the rate differs from
 * the output's. Frames are pulled from the far end: the mixer reads the converter, which reads the
 * decoder, which reads memory through the callbacks.
 */
#include "platform/desktop/OggSound.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace orl::platform::desktop {

namespace {

// vorbisfile reads through these from the bytes in memory.
struct MemoryReader {
  // Shared ownership keeps the data alive for a stream that outlasts the OggSound it came from.
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  std::size_t position = 0;

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    auto* reader = static_cast<MemoryReader*>(self);
    if (size == 0) return 0;
    // Cannot wrap below zero, because Read and Seek both keep the position within 0..size.
    const std::size_t left = reader->bytes->size() - reader->position;
    const std::size_t items = std::min(count, left / size);
    if (items == 0) return 0;
    std::memcpy(into, reader->bytes->data() + reader->position, items * size);
    reader->position += items * size;
    return items;
  }
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(self);
    const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = base + offset;
    // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
    // the length. A refused seek leaves the position alone.
    if (target < 0 || target > size) return -1;
    reader->position = static_cast<std::size_t>(target);
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryReader*>(self)->position); }
};

// No close callback: the bytes belong to the shared pointer, so ov_clear has nothing to close.
constexpr ov_callbacks kMemoryCallbacks = {MemoryReader::Read, MemoryReader::Seek, nullptr,
                                           MemoryReader::Tell};

// The decoder keeps a pointer to `reader_` from Open on, so an opened stream must stay at its
// address; it is therefore held by pointer. Read and Rewind need a successful Open first.
class OggStream final : public PcmStream {
 public:
  explicit OggStream(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    reader_.bytes = std::move(bytes);
  }
  ~OggStream() override {
    // vorbisfile cleans up after a failed open itself, so only an opened file is cleared here.
    if (open_) ov_clear(&file_);
  }
  bool Open() {
    open_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, kMemoryCallbacks) == 0;
    return open_;
  }

  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      float** pcm = nullptr;
      int section = 0;
      const long got = ov_read_float(&file_, &pcm, static_cast<int>(frames - done), &section);
      if (got == OV_HOLE) continue;  // a gap in the data: carry on after it
      // Zero is the end of the data; any other error also ends the sound here.
      if (got <= 0) break;
      // Asked after each read, because chained Ogg data can change its channel count from one
      // section to the next.
      const vorbis_info* info = ov_info(&file_, section);
      const bool mono = info == nullptr || info->channels < 2;
      for (long i = 0; i < got; ++i) {
        out[(done + i) * 2] = ToSample(pcm[0][i]);
        out[(done + i) * 2 + 1] = ToSample(pcm[mono ? 0 : 1][i]);
      }
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

  bool Rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

 private:
  static std::int16_t ToSample(float value) {
    // Decoded values can go beyond full scale, so they are limited before the conversion: 1.2
    // gives 32767, and -1.0 gives -32767.
    const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    return static_cast<std::int16_t>(std::lrint(scaled));
  }

  MemoryReader reader_;
  OggVorbis_File file_{};
  bool open_ = false;
};

// Walks between two neighbouring source frames, `previous_` and `next_`, with `phase_` as the
// position from one to the other. Each output frame moves it by source rate / output rate: 0.5 for
// 22050 Hz, so every source frame spans two output frames.
class ResampledStream final : public PcmStream {
 public:
  ResampledStream(std::unique_ptr<PcmStream> source, int sourceRate)
      : source_(std::move(source)), step_(static_cast<double>(sourceRate) / kOutputRate) {}

  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      while (phase_ >= 1.0) {
        // The phase stays at 1.0 or more when the source runs out, so a later Read asks for a
        // frame again instead of repeating the last one.
        if (!NextSourceFrame()) return done;
        phase_ -= 1.0;
      }
      for (int c = 0; c < 2; ++c) {
        // The result lies between two 16-bit samples, so it needs no limiting.
        const double value = previous_[c] + (next_[c] - previous_[c]) * phase_;
        out[done * 2 + c] = static_cast<std::int16_t>(std::lrint(value));
      }
      ++done;
      phase_ += step_;
    }
    return done;
  }

  bool Rewind() override {
    // The source goes first: if it cannot rewind, the state here is untouched. Otherwise
    // everything returns to its starting values, with phase 1.0 making the next Read fetch a frame
    // at once.
    if (!source_->Rewind()) return false;
    buffered_ = used_ = 0;
    previous_[0] = previous_[1] = next_[0] = next_[1] = 0;
    primed_ = false;
    phase_ = 1.0;
    return true;
  }

 private:
  static constexpr std::size_t kBufferFrames = 512;

  bool NextSourceFrame() {
    if (used_ == buffered_) {
      buffered_ = source_->Read(buffer_, kBufferFrames);
      used_ = 0;
      if (buffered_ == 0) return false;
    }
    previous_[0] = next_[0];
    previous_[1] = next_[1];
    next_[0] = buffer_[used_ * 2];
    next_[1] = buffer_[used_ * 2 + 1];
    ++used_;
    if (!primed_) {  // the first frame starts exactly on itself
      // Without this the sound would begin with a slide up from the zeros in `previous_`.
      previous_[0] = next_[0];
      previous_[1] = next_[1];
      primed_ = true;
    }
    return true;
  }

  std::unique_ptr<PcmStream> source_;
  double step_;
  double phase_ = 1.0;
  bool primed_ = false;
  std::int16_t buffer_[kBufferFrames * 2] = {};
  std::size_t buffered_ = 0, used_ = 0;
  std::int16_t previous_[2] = {}, next_[2] = {};
};

}  // namespace

std::shared_ptr<OggSound> OggSound::FromBytes(std::span<const std::uint8_t> bytes) {
  auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
  MemoryReader reader{copy, 0};
  OggVorbis_File file{};
  // Only the headers are read here; decoding starts when the sound plays.
  if (ov_test_callbacks(&reader, &file, nullptr, 0, kMemoryCallbacks) != 0) return nullptr;
  // Must come before ov_clear, which frees the info this points to.
  const vorbis_info* info = ov_info(&file, -1);
  const int rate = info != nullptr ? static_cast<int>(info->rate) : 0;
  const int channels = info != nullptr ? info->channels : 0;
  ov_clear(&file);
  if (rate <= 0 || channels <= 0) return nullptr;
  return std::shared_ptr<OggSound>(new OggSound(std::move(copy), rate, channels));
}

std::unique_ptr<PcmStream> OggSound::Open() const {
  auto stream = std::make_unique<OggStream>(bytes_);
  if (!stream->Open()) return nullptr;
  if (rate_ == kOutputRate) return stream;
  return Resample(std::move(stream), rate_);
}

std::unique_ptr<PcmStream> Resample(std::unique_ptr<PcmStream> source, int sourceRate) {
  return std::make_unique<ResampledStream>(std::move(source), sourceRate);
}

}  // namespace orl::platform::desktop
