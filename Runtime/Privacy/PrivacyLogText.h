#pragma once
#include <optional>

namespace Velmo::PrivacyLogText {

// Truth values as the consent log lines print them: "True" and "False".
const char* TrueFalse(bool value);
// "True", "False", or the given text when there is no value.
const char* TrueFalseOr(std::optional<bool> value, const char* none);

}  // namespace Velmo::PrivacyLogText
