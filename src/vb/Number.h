#pragma once
// Numbers and their texts.

#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// The numeric value of a text: blanks, tabs and line feeds are skipped wherever they stand;
// then an optional sign, digits with at most one decimal point and an optional exponent are
// read; reading stops at the first other character. 0 when there is no number. Never fails.
// ("4.20  " gives 4.2, "1,234.50" gives 1, "1A" gives 1.)
double Val(std::string_view text);

// Whether the whole text, blanks around it allowed, is a number (the test of IsNumeric).
bool IsNumeric(std::string_view text);

// Strict conversion: the whole text, blanks around it allowed, must be a number; otherwise
// TypeMismatch is raised. The empty text is not a number.
double CDbl(std::string_view text);

// IsNumeric(text) and, when it is, CDbl(text) into `value`, reading the text once.
bool NumericValue(std::string_view text, double& value);

// A number stored into a 16-bit integer: rounded to the nearest, a half to the even
// neighbour (2.5 gives 2, 3.5 gives 4); outside -32768..32767 raises Overflow.
std::int16_t CInt(double value);
std::int16_t CInt(std::string_view text);  // CDbl, then CInt
// The same for a 32-bit integer.
std::int32_t CLng(double value);

// A number as text in its shortest form with up to 15 significant digits, "." as the
// decimal point, a leading "0" before the point for values below 1, "-" before negatives,
// no blanks (12.3 - 0.6 gives "11.7"; 12.4 - 12.2 gives "0.200000000000001").
std::string CStr(double value);
std::string CStr(long value);

// The decimal form of 15 significant digits of a number from 0.0001 up to 10^15 (the digits
// the general form writes, correctly rounded): its 15 digits as a whole number from 10^14 up
// to 10^15 and the decimal exponent of the first of them (magnitude ~ digits x
// 10^(exponent - 14)). Worked out on the number scaled by a power of ten, whose rounding error
// is recovered exactly; false, for the caller's general path, outside that range, for a
// number within a hair of a rounding tie and for one that rounds up to 16 digits.
bool FifteenDigits(double magnitude, std::uint64_t& digits, int& exponent);

// Str(number): like CStr but with a leading blank for a value that is not negative and no
// "0" before the point (0.5 gives " .5", 28.75 gives " 28.75", -3 gives "-3").
std::string Str(double value);

// A number printed to a text file as a number: Str's text followed by one blank (0 is
// written " 0 ").
std::string PrintNumber(double value);

}  // namespace vb
