// Text and arithmetic functions. Text is 8-bit (Latin-1) characters in a
// std::string; positions are counted from 1.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

std::string Left(const std::string& s, int n);
std::string Right(const std::string& s, int n);
std::string Mid(const std::string& s, int pos, int n = -1);  // n < 0: to the end
int Instr(const std::string& s, const std::string& sub, int start = 1);  // 0 when absent
std::string Replace(const std::string& s, const std::string& from, const std::string& to);
std::string Trim(const std::string& s);   // drops codes <= 32 at both ends
std::string Upper(const std::string& s);  // ASCII letters only
std::string Lower(const std::string& s);
std::string Chr(int code);
int Asc(const std::string& s);            // code of the first character, -1 when empty
int Len(const std::string& s);

// Text to integer: leading white space, an optional sign, then decimal digits,
// "$" hexadecimal or "%" binary; stops at the first other character; never fails.
// Accumulates in 64 bits with wrap-around, so any input is defined.
int64_t ToLong(const std::string& s);
int ToInt(const std::string& s);  // the low 32 bits of ToLong
std::string Str(int64_t v);

// Angles in degrees.
double Sin(double deg);
double Cos(double deg);
double Floor(double v);

}  // namespace platform
