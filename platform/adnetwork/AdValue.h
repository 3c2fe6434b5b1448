#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace adnetwork {

// What an ad earned, as the ad-network SDK's paid notice reports it.
struct AdValue {
  enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };

  std::int64_t value = 0;  // millionths of the currency unit
  std::optional<std::string> currencyCode;
  PrecisionType precision = PrecisionType::Unknown;
};

// The precision's name, as "Estimated".
const char* ToString(AdValue::PrecisionType precision);

}  // namespace adnetwork
