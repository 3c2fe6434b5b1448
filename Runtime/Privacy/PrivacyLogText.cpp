/*
 * Turns truth values into fixed words, the optional form falling back to the caller's text.
 */
#include "Runtime/Privacy/PrivacyLogText.h"

namespace Velmo::PrivacyLogText {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

const char* TrueFalseOr(std::optional<bool> value, const char* none) { return value ? TrueFalse(*value) : none; }

}  // namespace Velmo::PrivacyLogText
