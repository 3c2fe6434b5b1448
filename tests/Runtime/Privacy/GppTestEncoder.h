#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Privacy/GppUsPrivacy.h"

// Writes GPP strings the way a consent form does, so tests can state what a string means.
namespace gpp_test {

// '0'/'1' characters as Base64 text, zero-padded to whole characters.
std::string ToBase64(const std::string& bits, bool urlSafe = true);
std::string Bits(uint64_t value, int width);
// Zeckendorf code with its closing '1'.
std::string Fibonacci(uint64_t value);
// A GPP header for the ids in increasing order; runs of consecutive ids become ranges.
std::string Header(const std::vector<int64_t>& ids);
// A US section's core segment: version 1, the three opt-out fields of the layout set to the
// given 2-bit values (a field the layout lacks is ignored), other bits zero.
std::string UsCore(const Velmo::GppUsPrivacy::Layout& layout, int sale, int sharing, int targeted);

}  // namespace gpp_test
