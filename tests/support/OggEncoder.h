// Ogg Vorbis streams made in memory for the tests' sounds.
#pragma once

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace orl::test {

// An Ogg Vorbis stream of `frames` frames: channel c holds a sine of
// `hertz[c]` at half scale (0 Hz: silence); `serial` numbers the stream.
inline std::vector<std::uint8_t> EncodeSine(int rate, std::vector<double> hertz, long frames,
                                            int serial = 1) {
  // One channel for each entry of hertz, so {0.0, 0.0} gives two silent channels.
  const int channels = static_cast<int>(hertz.size());
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.6f) != 0) {
    vorbis_info_clear(&info);
    return {};  // no stream: whatever decodes it fails
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<std::uint8_t> bytes;
  // libogg keeps a page's header and body in buffers of its own, which later calls on the stream
  // may overwrite, so both are copied out at once.
  auto append = [&](const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  // A Vorbis stream must open with these three packets in this order. Flushing them here makes the
  // sound start on a fresh page, as the format asks.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Moves the blocks that are ready through analysis and bitrate management into packets. Pageout
  // yields only pages that are full enough, so a remainder waits for a later call or the last
  // flush.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append(page);
      }
    }
  };
  constexpr long kBlock = 1024;
  for (long done = 0; done < frames; done += kBlock) {
    // The last piece may be shorter: 4410 frames go in as four pieces of 1024 and one of 314.
    const long n = std::min(kBlock, frames - done);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (int c = 0; c < channels; ++c) {
      for (long i = 0; i < n; ++i) {
        // The phase counts from the start of the stream, not of the piece, so the sine runs on
        // without a jump between pieces.
        buffer[c][i] = static_cast<float>(
            0.5 * std::sin(2 * std::numbers::pi * hertz[c] * double(done + i) / rate));
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // Zero frames tell the encoder that the sound has ended, and the drain after it fetches the
  // blocks still held back.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) append(page);

  // Taken down in reverse: the block and the dsp state refer to what was set up before them, so
  // info goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

}  // namespace orl::test
