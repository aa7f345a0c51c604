// Text and arithmetic functions.
#include "platform/text.h"

#include <cmath>

namespace platform {

std::string Left(const std::string& s, int n) {
  if (n <= 0) return {};
  return s.substr(0, static_cast<size_t>(n));
}

std::string Right(const std::string& s, int n) {
  if (n <= 0) return {};
  size_t k = static_cast<size_t>(n);
  return k >= s.size() ? s : s.substr(s.size() - k);
}

std::string Mid(const std::string& s, int pos, int n) {
  int64_t first = pos - 1;
  int64_t last = n < 0 ? static_cast<int64_t>(s.size()) : first + n;  // exclusive
  if (first < 0) first = 0;
  if (last > static_cast<int64_t>(s.size())) last = static_cast<int64_t>(s.size());
  if (last <= first) return {};
  return s.substr(static_cast<size_t>(first), static_cast<size_t>(last - first));
}

int Instr(const std::string& s, const std::string& sub, int start) {
  if (start < 1) start = 1;
  if (static_cast<size_t>(start - 1) > s.size()) return 0;
  size_t at = s.find(sub, static_cast<size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Replace(const std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return s;
  std::string out;
  size_t at = 0;
  for (;;) {
    size_t hit = s.find(from, at);
    if (hit == std::string::npos) break;
    out.append(s, at, hit - at);
    out += to;
    at = hit + from.size();
  }
  out.append(s, at, std::string::npos);
  return out;
}

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && static_cast<unsigned char>(s[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32) --b;
  return s.substr(a, b - a);
}

std::string Upper(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::string Chr(int code) { return std::string(1, static_cast<char>(code & 0xFF)); }
int Asc(const std::string& s) { return s.empty() ? -1 : static_cast<unsigned char>(s[0]); }
int Len(const std::string& s) { return static_cast<int>(s.size()); }

int64_t ToLong(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 32) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint64_t base = 10;
  if (i < s.size() && s[i] == '$') base = 16, ++i;
  else if (i < s.size() && s[i] == '%') base = 2, ++i;
  uint64_t v = 0;  // unsigned: overflow wraps instead of being undefined
  for (; i < s.size(); ++i) {
    char c = s[i];
    uint64_t d;
    if (c >= '0' && c <= '9') d = static_cast<uint64_t>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') d = static_cast<uint64_t>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') d = static_cast<uint64_t>(c - 'A' + 10);
    else break;
    if (d >= base) break;
    v = v * base + d;
  }
  if (negative) v = ~v + 1;
  return static_cast<int64_t>(v);
}

int ToInt(const std::string& s) {
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(ToLong(s))));
}

std::string Str(int64_t v) { return std::to_string(v); }

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
}
double Sin(double deg) { return std::sin(deg * kDegToRad); }
double Cos(double deg) { return std::cos(deg * kDegToRad); }
double Floor(double v) { return std::floor(v); }

}  // namespace platform
