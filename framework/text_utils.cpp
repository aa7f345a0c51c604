// Small stateless text and value helpers.
#include "framework/text_utils.h"

#include "platform/text.h"

namespace fw {
using namespace platform;

namespace {
const std::string kNoField = "-+-";

// Position (from 1) of the first delimiter at or after start, 0 when none.
int NextDelim(const std::string& t, const std::string& delim, int start) { return Instr(t, delim, start); }

// Position of the first space at or after start and before limit (0: none).
int SpaceBefore(const std::string& t, int start, int limit) {
  int s = Instr(t, " ", start);
  return (s > 0 && s < limit) ? s : 0;
}
}  // namespace

std::string SplitText(const std::string& text, const std::string& delim, int n, int spaceOpt) {
  std::string t = Trim(text);
  bool spaces = spaceOpt == 1;
  int start = 1;
  for (int k = 1; k < n; ++k) {
    int d = NextDelim(t, delim, start);
    if (d == 0) return kNoField;
    int next = d + 1;
    if (spaces) {
      int s = SpaceBefore(t, start, d);
      if (s > 0) next = s + 1;
    }
    start = next;
  }
  int d = NextDelim(t, delim, start);
  if (d == 0) return Mid(t, start);
  int end = d;
  if (spaces) {
    int s = SpaceBefore(t, start, d);
    if (s > 0) end = s;
  }
  return Mid(t, start, end - start);
}

int Limit(int value, int low, int high) {
  if (value > high) value = high;
  if (value < low) value = low;
  return value;
}

float LimitF(float value, float low, float high) {
  if (value > high) value = high;
  if (!(value >= low)) value = low;  // also catches NaN
  return value;
}

std::string IniLeft(const std::string& line) { return Upper(Trim(SplitText(line, "=", 1, 0))); }
std::string IniRight(const std::string& line) { return Trim(SplitText(line, "=", 2, 0)); }

int Hex2Int(const std::string& text) {
  uint32_t v = 0;
  for (char c : text) {
    uint32_t d;
    if (c >= 'A' && c <= 'F') d = static_cast<uint32_t>(c - 'A' + 10);
    else d = static_cast<uint32_t>(ToInt(std::string(1, c)));
    v = v * 16 + d;
  }
  return static_cast<int>(v);
}

namespace {
// One step of the mix at position n (from 1) of a text of length L.
void XorStep(std::string& t, int n) {
  int L = static_cast<int>(t.size());
  unsigned char c = static_cast<unsigned char>(t[n - 1]);
  int k = static_cast<unsigned char>(t[((n + 1) % L)]);
  int partner = ((n + k) % L) + 1;
  if (partner == n) partner = ((n + k + 1) % L) + 1;
  t[n - 1] = static_cast<char>(c ^ static_cast<unsigned char>(t[partner - 1]));
}
}  // namespace

std::string XorEncrypt(const std::string& text) {
  std::string t = text;
  for (int n = 1; n <= static_cast<int>(t.size()); ++n) XorStep(t, n);
  return t;
}

std::string XorDecrypt(const std::string& text) {
  std::string t = text;
  for (int n = static_cast<int>(t.size()); n >= 1; --n) XorStep(t, n);
  return t;
}

namespace {
char CountLetter(int c) { return static_cast<char>(c <= 26 ? 64 + c : 70 + c); }
}  // namespace

std::string QZVrunch(const std::string& text) {
  if (text.empty()) return {};
  std::string out;
  int pairs = 0;
  auto emit = [&](int count, char ch, bool last) {
    out += CountLetter(count);
    out += ch;
    ++pairs;
    if (!last && pairs % 10 == 0) out += ' ';
  };
  char run = text[0];
  int count = 1;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == run && count < 52) {
      ++count;
      continue;
    }
    emit(count, run, false);
    run = text[i];
    count = 1;
  }
  emit(count, run, true);
  return out;
}

std::string QuZVrunch(const std::string& text) {
  std::string out;
  int L = static_cast<int>(text.size());
  int pos = 1;
  do {
    if (pos > L) break;
    int code = static_cast<unsigned char>(text[pos - 1]);
    if (code >= 65 && code <= 122) {
      int count = code <= 90 ? code - 64 : code - 70;
      if (pos + 1 <= L) out.append(static_cast<size_t>(count > 0 ? count : 0), text[pos]);
      pos += 2;
    } else {
      pos += 1;
    }
  } while (pos < L);
  return out;
}

}  // namespace fw
