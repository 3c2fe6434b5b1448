#pragma once
#include <string>

#include "platform/adnetwork/AdRequest.h"

namespace adnetwork {

enum class AdFormat { BANNER, INTERSTITIAL, REWARDED, APP_OPEN_AD };
// The format's SDK name, as "INTERSTITIAL".
const char* ToString(AdFormat format);

// What a preloader keeps filled: the unit, its format, the request and how many ready ads.
struct PreloadConfiguration {
  std::string AdUnitId;
  AdFormat Format = AdFormat::INTERSTITIAL;
  AdRequest Request;
  int BufferSize = 1;
};

}  // namespace adnetwork
