#pragma once
#include <map>
#include <string>

namespace adnetwork {

// One ad request of the ad-network SDK, with the network extras it carries.
struct AdRequest {
  std::map<std::string, std::string> Extras;
  bool operator==(const AdRequest&) const = default;
};

// The request configuration set for every request of the process.
struct RequestConfiguration {
  enum class TagForChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  bool operator==(const RequestConfiguration&) const = default;
};

}  // namespace adnetwork
