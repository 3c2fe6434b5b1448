#pragma once
#include <optional>
#include <string_view>

namespace Velmo {

// A 32-bit decimal integer as the platform's integer parse reads it: surrounding white space and
// one leading sign allowed, nothing else; no value for anything else or out of range.
std::optional<int> ParseDecimalInt(std::string_view text);

}  // namespace Velmo
