#pragma once
#include <string>
#include <string_view>

namespace Velmo::Client {

// Percent-encoding of text: ASCII letters, digits and the characters in keep stay, a blank
// becomes "+" when spaceAsPlus (else %20), every other byte of the UTF-8 text becomes "%" and two
// upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text, std::string_view keep, bool spaceAsPlus);

// A URI data component (path and query values): only the unreserved "-_.~" stay.
inline std::string EscapeDataString(std::string_view text) { return PercentEncode(text, "-_.~", false); }
// A field of a URL-encoded form body: as a data component, with a blank as "+".
inline std::string FormFieldEncode(std::string_view text) { return PercentEncode(text, "-_.~", true); }
// Form URL encoding of the generation-A user agent: "-_.!*()" stay, a blank becomes "+".
inline std::string FormUrlEncode(std::string_view text) { return PercentEncode(text, "-_.!*()", true); }

// The reverse of EscapeDataString: every "%" with two hexadecimal digits becomes that byte; any
// other "%" and a "+" stay as they are.
std::string UnescapeDataString(std::string_view text);

}  // namespace Velmo::Client
