/*
 * Checks and repairs text by one shared step: measure the sequence at the front, then drop it and
 * go on. The check stops at the first bad sequence, while the message form escapes it and
 * continues, so an error can quote any key.
 */
#include "platform/engine/Utf8.h"

#include <cstdio>
#include <stdexcept>

namespace engine {
namespace {

// Length of the valid sequence at the start of text, or 0 when it is not one.
size_t SequenceLength(std::string_view text) {
  // Needs non-empty text. The cast keeps bytes from 0x80 up from comparing as negative where char
  // is signed.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  // C0 and C1 match no branch, since they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    size_t n = SequenceLength(text);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

std::string Utf8ForMessage(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    size_t n = SequenceLength(text);
    if (n == 0) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[0]));
      out += escaped;
      // Only one byte is skipped, so valid text after a broken sequence survives: E2 82 41 becomes
      // \xE2\x82A.
      n = 1;
    } else {
      out.append(text.substr(0, n));
    }
    text.remove_prefix(n);
  }
  return out;
}

void RequireUtf8(std::string_view what, std::string_view key, std::string_view text) {
  if (!IsValidUtf8(key))
    throw std::invalid_argument(std::string(what) + ": the key '" + Utf8ForMessage(key) + "' is not valid UTF-8");
  if (!IsValidUtf8(text))
    throw std::invalid_argument(std::string(what) + ": the text for key '" + std::string(key) +
                                "' is not valid UTF-8; nothing was written");
}

}  // namespace engine
