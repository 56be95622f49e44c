/*
 * Reads and writes numbers without depending on the process locale. Val scans the longest valid
 * number prefix itself and hands only that slice to strtod_l under a C locale, so a decimal-comma
 * locale cannot change what is read. Str formats with std::to_chars, which ignores the locale, and
 * then shortens the exponent. ToInt32 checks the bounds in double before it casts.
 */
#include "framework/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace fw {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

locale_t cLocale()
{
    // The C locale is created once, on first use, and kept for the rest of the run. C++ makes the
    // initialisation of a function-local static thread-safe.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

}  // namespace

double Val(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // start is taken after the blanks but before the sign, so the sign is part of the slice that
    // strtod_l reads.
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        size_t j = i + 1;
        size_t fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A "." counts only if digits stand on at least one side of it. "-.5" is read as -0.5,
        // while "." alone or "-." gives 0.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0.0;
    // An exponent is taken only when a digit follows it. "12e" and "12e+" both leave the slice at
    // "12", which gives 12.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            i = j;
    }
    // Because the slice always starts with a sign, a digit or a ".", strtod_l never meets "inf",
    // "nan" or "0x" here. "0x1F" gives 0.
    const std::string number(text.substr(start, i - start));
    return strtod_l(number.c_str(), nullptr, cLocale());
}

std::string Str(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";
    char buffer[64];
    // Seven significant digits in general format: 12345678.0 becomes "1.234568e+07" and 0.5
    // becomes "0.5".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    // The general format already drops trailing zeros; keep the exponent short ("1e+07" -> "1e+7").
    const size_t e = text.find('e');
    if (e != std::string::npos) {
        // d points at the first exponent digit, just past the 'e' and its sign. Leading zeros are
        // dropped while at least one digit remains, so "e+07" becomes "e+7".
        size_t d = e + 2;
        while (d + 1 < text.size() && text[d] == '0')
            text.erase(d, 1);
    }
    return text;
}

std::string Str(int32_t value) { return std::to_string(value); }

int32_t ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    // Converting an out-of-range double to int32_t is undefined behaviour, so the limits are
    // checked first. 3e9 gives INT32_MAX, -2147483648.7 gives INT32_MIN, and -2.9 is truncated to
    // -2.
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace fw
