#pragma once
#include <string>

namespace Velmo::FirebaseService::Services {

// Fixed analytics events; the event sent for a member is the member's name, spelling included.
enum class FirebaseEventKeys {
  c_ad_rewarded_gameplay,
  c_ad_Interstital_total,
  c_ad_rewarded_spinwheel,
  c_ad_rewarded_total,
  c_ad_rewarded_mainscreen,
  c_ad_rewarded_revive
};

// The member's name; empty for a number that no member has.
std::string ToString(FirebaseEventKeys key);

}  // namespace Velmo::FirebaseService::Services
