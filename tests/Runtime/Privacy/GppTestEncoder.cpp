/*
 * Builds GPP strings as text of '0' and '1' characters, so fields can be joined or overwritten by
 * position, and turns them into Base64 as the last step. Header joins Fibonacci-coded distances
 * between ids; UsCore writes opt-out fields into an otherwise blank core.
 */
#include "tests/Runtime/Privacy/GppTestEncoder.h"

#include <algorithm>

namespace gpp_test {

std::string ToBase64(const std::string& bits, bool urlSafe) {
  std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  alphabet += urlSafe ? "-_" : "+/";
  std::string padded = bits + std::string((6 - bits.size() % 6) % 6, '0');
  std::string text;
  for (size_t i = 0; i < padded.size(); i += 6) text += alphabet[std::stoi(padded.substr(i, 6), nullptr, 2)];
  return text;
}

std::string Bits(uint64_t value, int width) {
  std::string bits;
  for (int i = width - 1; i >= 0; --i) bits += (value >> i) & 1 ? '1' : '0';
  return bits;
}

std::string Fibonacci(uint64_t value) {
  std::vector<uint64_t> weights{1, 2};
  while (weights.back() <= value) weights.push_back(weights[weights.size() - 1] + weights[weights.size() - 2]);
  std::string code(weights.size(), '0');
  // Taking the largest weight that fits cannot pick two neighbours, so "11" appears only at the
  // end: 4 is 3 + 1, giving 101 and then 1011. The value must be at least 1.
  for (size_t i = weights.size(); i-- > 0;)
    if (weights[i] <= value) {
      code[i] = '1';
      value -= weights[i];
    }
  code.erase(code.find_last_of('1') + 1);
  return code + "1";
}

std::string Header(const std::vector<int64_t>& ids) {
  std::string ranges;
  int count = 0;
  int64_t previousEnd = 0;
  for (size_t i = 0; i < ids.size();) {
    // Ids 2, 7, 8 give a single at distance 2, then a range at distance 5 with span 1.
    size_t j = i;
    while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
    if (j > i)
      ranges += "1" + Fibonacci(uint64_t(ids[i] - previousEnd)) + Fibonacci(uint64_t(ids[j] - ids[i]));
    else
      ranges += "0" + Fibonacci(uint64_t(ids[i] - previousEnd));
    previousEnd = ids[j];
    ++count;
    i = j + 1;
  }
  return ToBase64(Bits(3, 6) + Bits(1, 6) + Bits(uint64_t(count), 12) + ranges);
}

std::string UsCore(const Velmo::GppUsPrivacy::Layout& layout, int sale, int sharing, int targeted) {
  std::string bits = Bits(1, 6) + std::string(60, '0');
  auto set = [&bits](int offset, int value) {
    if (offset >= 0) bits.replace(size_t(offset), 2, Bits(uint64_t(value), 2));
  };
  set(layout.SaleOptOut, sale);
  set(layout.SharingOptOut, sharing);
  set(layout.TargetedAdvertisingOptOut, targeted);
  return ToBase64(bits);
}

}  // namespace gpp_test
