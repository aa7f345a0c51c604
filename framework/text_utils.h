// Small stateless helpers: splitting delimited lines, clamping, settings-line
// keys and values, hexadecimal text, a reversible character mix and a
// run-length text codec.
#pragma once
#include <cstdint>
#include <string>

namespace fw {

// Field n (1 = first) of the trimmed text split at delim, or "-+-" when there
// is no such field. spaceOpt == 1 also ends fields at spaces.
std::string SplitText(const std::string& text, const std::string& delim, int n, int spaceOpt = 0);
int Limit(int value, int low, int high);
float LimitF(float value, float low, float high);  // NaN gives low
std::string IniLeft(const std::string& line);      // key: field 1 at "=", trimmed, upper case
std::string IniRight(const std::string& line);     // value: field 2 at "=", trimmed
int Hex2Int(const std::string& text);
std::string XorEncrypt(const std::string& text);
std::string XorDecrypt(const std::string& text);
std::string QZVrunch(const std::string& text);     // run-length encode
std::string QuZVrunch(const std::string& text);    // decode

}  // namespace fw
