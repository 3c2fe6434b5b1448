#pragma once
#include <string>

namespace admediation {

// What the mediation SDK's initialized notice carries.
struct SdkConfiguration {
  bool isSuccessfullyInitialized = true;
  std::string countryCode = "US";
};

// The reward a rewarded ad grants.
struct Reward {
  std::string label = "coins";
  int amount = 1;
};

}  // namespace admediation
