/*
 * Gives a mediation type as readable text, by its name or, for an unlisted value, by its number,
 * so 7 becomes "7".
 */
#include "Runtime/AdService/Core/MediationType.h"

namespace Velmo::AdService::Core {

std::string ToString(MediationType type) {
  switch (type) {
    case MediationType::MaxAndAdmob: return "MaxAndAdmob";
    case MediationType::AdmobMediation: return "AdmobMediation";
    case MediationType::CloudXMaxAdmobMediation: return "CloudXMaxAdmobMediation";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Velmo::AdService::Core
