// In-memory WAV and Ogg Vorbis encoders for test fixtures.
#include "platform/testing/sound_fixtures.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::testing {
namespace {

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

void AppendPages(ogg_stream_state& os, std::string& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
  }
}

}  // namespace

std::string EncodeWav(const std::vector<float>& samples, int channels, int rate, int bits) {
  int bytes = bits / 8;
  uint32_t dataSize = static_cast<uint32_t>(samples.size()) * bytes;
  std::string s = "RIFF";
  Put32(s, 36 + dataSize);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, static_cast<uint16_t>(channels));
  Put32(s, static_cast<uint32_t>(rate));
  Put32(s, static_cast<uint32_t>(rate * channels * bytes));
  Put16(s, static_cast<uint16_t>(channels * bytes));
  Put16(s, static_cast<uint16_t>(bits));
  s += "data";
  Put32(s, dataSize);
  for (float f : samples) {
    float c = std::clamp(f, -1.0f, 1.0f);
    if (bits == 8) s.push_back(static_cast<char>(static_cast<int>(std::lround(c * 127.0f)) + 128));
    else Put16(s, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
  }
  return s;
}

std::string EncodeOgg(const std::vector<float>& samples, int channels, int rate, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return "";
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  std::string out;
  ogg_packet head, comm, code;
  vorbis_analysis_headerout(&vd, &vc, &head, &comm, &code);
  ogg_stream_packetin(&os, &head);
  ogg_stream_packetin(&os, &comm);
  ogg_stream_packetin(&os, &code);
  AppendPages(os, out, true);

  const long frames = static_cast<long>(samples.size()) / channels;
  const long chunk = 1024;
  for (long at = 0;; at += chunk) {
    long n = std::max(0L, std::min(chunk, frames - at));
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = samples[static_cast<size_t>((at + i) * channels + c)];
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        AppendPages(os, out, false);
      }
    }
    if (n == 0) break;
  }
  AppendPages(os, out, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

std::vector<float> Sine(double hz, int rate, int frames, int channels, float amp) {
  std::vector<float> s(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    float v = amp * static_cast<float>(std::sin(2.0 * M_PI * hz * i / rate));
    for (int c = 0; c < channels; ++c) s[static_cast<size_t>(i) * channels + c] = v;
  }
  return s;
}

}  // namespace platform::testing
