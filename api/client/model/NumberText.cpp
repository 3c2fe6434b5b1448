/*
 * Turns floating-point values into text that does not depend on the locale, and reads such numbers
 * back. Both AppendInvariantNumber overloads run one template, which takes digits and exponent
 * from std::to_chars and places the point itself; ReadJsonDouble goes through strtod_l with a
 * fixed "C" locale. Output is appended to what the string already holds, and a failed read leaves
 * the target value untouched.
 */
#include "api/client/model/NumberText.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Velmo::Client {
namespace {

// Reads the shortest scientific text ("1.25e+02": digits 125, exponent 2) and places the point.
template <class T>
void AppendShortest(std::string& out, T value) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  bool negative = false;
  for (char c : text.substr(0, e)) {
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') digits += c;
  }
  int exponent = 0;
  // from_chars accepts no leading plus, so "e+02" is read from two past the e, while "e-05" is
  // read from one past it and keeps its minus.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The sign goes out before the zero test, so negative zero becomes "-0".
  if (negative) out += '-';
  if (digits == "0") {
    out += '0';
    return;
  }
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += "0.";
    // 0.00125 has exponent -3, which puts two zeros between the point and "125".
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // 1200 has digits "12" and whole 4, so two zeros are added; 12.5 has digits "125" and whole 2,
    // so the point follows "12".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += '.';
      out.append(digits, whole);
    }
  }
}

}  // namespace

void AppendInvariantNumber(std::string& out, double value) { AppendShortest(out, value); }

void AppendInvariantNumber(std::string& out, float value) { AppendShortest(out, value); }

bool ReadJsonDouble(std::string_view text, double& value) {
  // strtod follows the process locale's decimal point; the "C" locale object reads the JSON form
  // everywhere, with strtod's rounding and underflow.
  static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  char buffer[64];
  std::string longText;
  const char* terminated = buffer;
  // A string_view need not end in a null, which strtod_l requires; up to 63 characters fit here
  // with the terminator.
  if (text.size() < sizeof buffer) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
  } else {
    longText.assign(text);
    terminated = longText.c_str();
  }
  char* stop = nullptr;
  const double number = strtod_l(terminated, &stop, c);
  // Overflow yields an infinity, and strtod also understands "inf" and "nan"; the finite test
  // turns all of these down.
  if (text.empty() || stop != terminated + text.size() || !std::isfinite(number)) return false;
  value = number;
  return true;
}

}  // namespace Velmo::Client
