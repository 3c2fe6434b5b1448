#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo {

// Reads the US opt-out answers out of a GPP string: the header's list of section ids, then the
// sale, sharing and targeted-advertising opt-out fields of each US section it knows. Any string
// it cannot read gives no answer; it never throws.
class GppUsPrivacy {
 public:
  // Bit offsets of the three opt-out fields inside a section's core segment; -1 = no such field.
  struct Layout {
    int SaleOptOut;
    int SharingOptOut;
    int TargetedAdvertisingOptOut;
  };

  // A GPP string that breaks the format (caught inside TryGetOptOut).
  class FormatException : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static constexpr int HeaderType = 3;
  static constexpr int NotApplicable = 0;
  static constexpr int OptedOut = 1;

  static constexpr Layout UsNational{18, 20, 22};
  static constexpr Layout California{12, 14, -1};
  static constexpr Layout Utah{14, -1, 16};
  static constexpr Layout StateTemplate{12, -1, 14};

  // True when some US section says opted out, false when the answering ones say not, no value
  // when no known US section answers or the string is malformed. The section-id text (the
  // "7_8" form) is used only when the header cannot be read.
  static std::optional<bool> TryGetOptOut(std::string_view gppString, std::string_view sectionIdText);

  // The decoding steps.
  // The header's section ids; no list when it is not a readable GPP header, including one that
  // breaks off inside a Fibonacci code (never throws). A list longer than maxIds is cut at
  // maxIds + 1 ids (enough to show that it does not fit the string), so a header with a huge
  // range costs no memory.
  static std::optional<std::vector<int64_t>> ReadHeaderSectionIds(std::string_view header, size_t maxIds);
  static std::optional<std::vector<int64_t>> ParseSectionIdList(std::string_view text);
  // Null for a section id without a known layout.
  static const Layout* LayoutFor(int64_t sectionId);
  static std::optional<bool> ReadOptOut(std::string_view section, const Layout& layout);
  // Base64 text (either alphabet) as '0'/'1' characters, six per character; '=' ends it.
  static std::optional<std::string> DecodeBits(std::string_view text);
  // Big-endian unsigned field; throws FormatException when it reaches past the bits.
  static uint64_t ReadInt(std::string_view bits, size_t offset, size_t length);
  // One Fibonacci-coded integer from position on; the position is left behind its closing bit.
  static uint64_t ReadFibonacci(std::string_view bits, size_t& position);

 private:
  // As ReadHeaderSectionIds, but a header that breaks off inside a Fibonacci code or names an
  // id past 64 bits throws FormatException instead of giving no list: such a string is broken
  // as a whole, while a header that is merely not one lets the section-id text stand in.
  static std::optional<std::vector<int64_t>> ReadHeaderSectionIdsOrThrow(std::string_view header, size_t maxIds);
};

}  // namespace Velmo
