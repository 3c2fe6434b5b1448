/*
 * Maps ad formats and app states to string literals, which callers must not free.
 */
#include "platform/adnetwork/AdFormat.h"

#include "platform/adnetwork/Reward.h"

namespace adnetwork {

const char* ToString(AdFormat format) {
  switch (format) {
    case AdFormat::BANNER: return "BANNER";
    case AdFormat::INTERSTITIAL: return "INTERSTITIAL";
    case AdFormat::REWARDED: return "REWARDED";
    case AdFormat::APP_OPEN_AD: return "APP_OPEN_AD";
  }
  // Reached by a number cast from outside the enumerators; callers get empty text, not null.
  return "";
}

const char* ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace adnetwork
