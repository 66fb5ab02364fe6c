/*
 * Turns stereo float samples into a complete Ogg Vorbis file held in memory, and back again,
 * through libvorbis and vorbisfile. Encoding pushes samples through analysis blocks, then packets,
 * then Ogg pages, whose bytes are appended to one vector. Decoding runs the other way: vorbisfile
 * pulls bytes when it needs them, through callbacks that share one cursor over the caller's
 * vector.
 */
#include "OggVorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "Dsp.h"

namespace orl::sound {

namespace {

void AppendPage(std::vector<unsigned char>& file, const ogg_page& page) {
  file.insert(file.end(), page.header, page.header + page.header_len);
  file.insert(file.end(), page.body, page.body + page.body_len);
}

// Borrows the vector, which must outlive the decoder. The callbacks keep `at` between 0 and the
// file size, so the subtraction in ReadMemory cannot wrap.
struct Reader {
  const std::vector<unsigned char>* file;
  std::size_t at;
};

std::size_t ReadMemory(void* to, std::size_t size, std::size_t count, void* source) {
  Reader& r = *static_cast<Reader*>(source);
  // Near the end this becomes a short read, and at the end zero bytes, which vorbisfile takes as
  // end of file.
  std::size_t bytes = std::min(size * count, r.file->size() - r.at);
  std::memcpy(to, r.file->data() + r.at, bytes);
  r.at += bytes;
  return size ? bytes / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  Reader& r = *static_cast<Reader*>(source);
  long long base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<long long>(r.at) : static_cast<long long>(r.file->size());
  long long to = base + offset;
  // The end itself is a valid target, since vorbisfile seeks there to learn the length. A refused
  // seek leaves the cursor where it was.
  if (to < 0 || to > static_cast<long long>(r.file->size())) return -1;
  r.at = static_cast<std::size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

}  // namespace

std::vector<unsigned char> EncodeVorbis(const Stereo& sound, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refused its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "orlimen-sound");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<unsigned char> file;
  ogg_packet header, commentHeader, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codebooks);
  // Flushing closes a page even when it is not full, so the first audio packet starts on a fresh
  // page, as Vorbis in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(file, page);

  // Moves whatever the encoder can already finish into the file. A page still filling stays in the
  // stream until a later call or the final flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(file, page);
      }
    }
  };
  const std::size_t chunk = 8192;
  // For example, 20000 samples go in as 8192, 8192 and 3616.
  for (std::size_t at = 0; at < sound.Size(); at += chunk) {
    const std::size_t count = std::min(chunk, sound.Size() - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    std::memcpy(buffer[0], sound.left.data() + at, count * sizeof(float));
    std::memcpy(buffer[1], sound.right.data() + at, count * sizeof(float));
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  // Writing zero samples marks the end of input; the encoder then releases its last blocks, so one
  // more drain must follow.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(file, page);

  ogg_stream_clear(&stream);
  // The block and the analysis state go before the info they were set up from.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

Stereo DecodeVorbis(const std::vector<unsigned char>& file) {
  Reader reader{&file, 0};
  // There is no close callback because the bytes belong to the caller.
  ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File vorbis;
  if (ov_open_callbacks(&reader, &vorbis, nullptr, 0, callbacks) != 0) throw std::runtime_error("not an Ogg Vorbis stream");
  Stereo sound;
  const int channels = ov_info(&vorbis, -1)->channels;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long count = ov_read_float(&vorbis, &pcm, 4096, &section);
    if (count <= 0) break;
    sound.left.insert(sound.left.end(), pcm[0], pcm[0] + count);
    // A mono stream has no second channel, so its only one fills both sides.
    sound.right.insert(sound.right.end(), pcm[channels > 1 ? 1 : 0], pcm[channels > 1 ? 1 : 0] + count);
  }
  ov_clear(&vorbis);
  return sound;
}

}  // namespace orl::sound
