#pragma once
// Conversions between text and numbers, the same on every machine and in every locale.

#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// Reads [blanks][sign]digits[.digits][e[sign]digits] (a leading "." allowed) and ignores the rest;
// text without a number gives 0. Never reads "inf", "nan", hex or a decimal comma.
double Val(std::string_view text);

// At most 7 significant digits, no trailing zeros, no decimal point for whole numbers.
std::string Str(double value);
std::string Str(int32_t value);

// Truncates toward zero and saturates at the 32-bit bounds; NaN gives 0. Never undefined behaviour.
int32_t ToInt32(double value);

}  // namespace fw
