#pragma once
#include <cstdint>
#include <string>

namespace Velmo::AdService::Core {

// Which mediation strategy the ad settings ask for.
enum class MediationType : std::int32_t { MaxAndAdmob = 0, AdmobMediation = 1, CloudXMaxAdmobMediation = 2 };

// The value's name, as "AdmobMediation"; a number outside the three (a stored asset may hold
// one) as its decimal text.
std::string ToString(MediationType type);

}  // namespace Velmo::AdService::Core
