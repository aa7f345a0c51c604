// WAV and Ogg Vorbis decoders into float samples for the mixer.
#include "platform/audio_decode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace platform::audio {
namespace {

uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr int kMaxRate = 384000;
// The longest an Ogg Vorbis file may decode to: ten minutes, at most at 48 kHz
// stereo (the title music runs a minute and a half). A forged length in the
// file's last page can claim any number of samples.
constexpr int64_t kMaxOggSeconds = 600;
constexpr int64_t kMaxOggSamples = kMaxOggSeconds * 48000 * 2;
// Vorbis rarely gives more than about 10 samples per byte of the file; the
// first reservation allows 16, and the buffer grows past it if it must.
constexpr int64_t kReserveSamplesPerByte = 16;

SoundRef Fail(std::string& error, const char* why) {
  error = why;
  return nullptr;
}

// vorbisfile reads through these from a buffer in memory.
struct Reader {
  const std::string* bytes;
  size_t pos;
};

size_t ReadCb(void* dst, size_t size, size_t count, void* src) {
  auto* r = static_cast<Reader*>(src);
  if (size == 0) return 0;
  size_t left = r->bytes->size() - r->pos;
  size_t n = std::min(count, left / size);
  std::memcpy(dst, r->bytes->data() + r->pos, n * size);
  r->pos += n * size;
  return n;
}

int SeekCb(void* src, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(src);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                                                  : static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = base + offset;
  if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
  r->pos = static_cast<size_t>(to);
  return 0;
}

long TellCb(void* src) { return static_cast<long>(static_cast<Reader*>(src)->pos); }

// Decodes every packet into out; the reason when the stream is damaged or too
// long, else nullptr.
const char* ReadOggSamples(OggVorbis_File& vf, int channels, int64_t maxFrames, std::vector<float>& out) {
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) return nullptr;
    if (n < 0) return "damaged Ogg Vorbis data";  // a hole or damaged packet
    if (ov_info(&vf, section)->channels != channels)
      return "damaged Ogg Vorbis data";  // a chained stream that changes layout
    if (int64_t(out.size() / size_t(channels)) + n > maxFrames)
      return "too long (over ten minutes at 48 kHz stereo)";
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) out.push_back(pcm[c][i]);
  }
}

}  // namespace

SoundRef DecodeSound(const std::string& bytes, const std::string& name, std::string& error) {
  if (bytes.empty()) return Fail(error, "empty file");
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0)
    return DecodeWav(bytes, name, error);
  if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) return DecodeOgg(bytes, name, error);
  return Fail(error, "neither WAV nor Ogg Vorbis");
}

SoundRef DecodeWav(const std::string& bytes, const std::string& name, std::string& error) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t size = bytes.size();
  if (size < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return Fail(error, "not a RIFF WAVE file");
  int format = -1, channels = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* data = nullptr;
  size_t dataSize = 0;
  size_t pos = 12;
  while (pos + 8 <= size) {
    uint32_t len = U32(b + pos + 4);
    const unsigned char* body = b + pos + 8;
    size_t avail = size - pos - 8;
    bool isFmt = std::memcmp(b + pos, "fmt ", 4) == 0, isData = std::memcmp(b + pos, "data", 4) == 0;
    if (len > avail) {
      if (isData || isFmt) return Fail(error, "truncated");
      break;  // a damaged chunk after the ones we need
    }
    if (isFmt) {
      if (len < 16) return Fail(error, "format chunk too short");
      format = U16(body);
      channels = U16(body + 2);
      rate = U32(body + 4);
      bits = U16(body + 14);
      if (format == 0xFFFE && len >= 26) format = U16(body + 24);  // extensible: the sub-format's tag
    } else if (isData) {
      data = body;
      dataSize = len;
    }
    pos += 8 + static_cast<size_t>(len) + (len & 1);
  }
  if (format < 0) return Fail(error, "no format chunk");
  if (format != 1) return Fail(error, "not PCM");
  if (channels < 1 || channels > 2) return Fail(error, "only mono and stereo are played");
  if (bits != 8 && bits != 16) return Fail(error, "only 8- and 16-bit samples are played");
  if (rate < 1 || rate > kMaxRate) return Fail(error, "sample rate out of range");
  if (!data) return Fail(error, "no data chunk");
  size_t bytesPerFrame = static_cast<size_t>(channels) * (bits / 8);
  size_t frames = dataSize / bytesPerFrame;
  if (frames == 0) return Fail(error, "no samples");
  std::vector<float> out(frames * channels);
  if (bits == 8) {
    for (size_t i = 0; i < out.size(); ++i) out[i] = (static_cast<int>(data[i]) - 128) / 128.0f;
  } else {
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(U16(data + 2 * i)) / 32768.0f;
  }
  return MakeSound(std::move(out), channels, static_cast<int>(rate), name);
}

SoundRef DecodeOgg(const std::string& bytes, const std::string& name, std::string& error) {
  Reader reader{&bytes, 0};
  ov_callbacks cb{ReadCb, SeekCb, nullptr, TellCb};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0)
    return Fail(error, "not a readable Ogg Vorbis stream");
  vorbis_info* info = ov_info(&vf, -1);
  int channels = info ? info->channels : 0;
  long rate = info ? info->rate : 0;
  if (channels < 1 || channels > 2 || rate < 1 || rate > kMaxRate) {
    ov_clear(&vf);
    return Fail(
        error, channels < 1 || channels > 2 ? "only mono and stereo are played" : "sample rate out of range");
  }
  const int64_t maxFrames = std::min(kMaxOggSeconds * rate, kMaxOggSamples / channels);
  // The length the file claims is only a hint: a claim past the longest sound
  // is refused, and the reservation is held to what the file's size allows.
  int64_t claimed = std::max<int64_t>(ov_pcm_total(&vf, -1), 0);
  if (claimed > maxFrames) {
    ov_clear(&vf);
    return Fail(error, "claims to be too long (over ten minutes at 48 kHz stereo)");
  }
  int64_t reserve = std::min({claimed, maxFrames, int64_t(bytes.size()) * kReserveSamplesPerByte / channels});
  std::vector<float> out;
  SoundRef sound;
  const char* why = nullptr;
  try {
    out.reserve(size_t(reserve) * size_t(channels));
    why = ReadOggSamples(vf, channels, maxFrames, out);
    if (!why && out.empty()) why = "no samples";
    if (!why) sound = MakeSound(std::move(out), channels, static_cast<int>(rate), name);
  } catch (const std::bad_alloc&) {
    why = "out of memory";
  }
  ov_clear(&vf);
  return sound ? sound : Fail(error, why);
}

}  // namespace platform::audio
