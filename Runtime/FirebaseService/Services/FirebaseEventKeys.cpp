/*
 * Gives each fixed analytics event the exact text sent for it, with a switch that has no default
 * label, so the compiler can warn when a new member is not handled here.
 */
#include "Runtime/FirebaseService/Services/FirebaseEventKeys.h"

namespace Velmo::FirebaseService::Services {

std::string ToString(FirebaseEventKeys key) {
  switch (key) {
    case FirebaseEventKeys::c_ad_rewarded_gameplay: return "c_ad_rewarded_gameplay";
    case FirebaseEventKeys::c_ad_Interstital_total: return "c_ad_Interstital_total";
    case FirebaseEventKeys::c_ad_rewarded_spinwheel: return "c_ad_rewarded_spinwheel";
    case FirebaseEventKeys::c_ad_rewarded_total: return "c_ad_rewarded_total";
    case FirebaseEventKeys::c_ad_rewarded_mainscreen: return "c_ad_rewarded_mainscreen";
    case FirebaseEventKeys::c_ad_rewarded_revive: return "c_ad_rewarded_revive";
  }
  return {};
}

}  // namespace Velmo::FirebaseService::Services
