#pragma once
#include <optional>
#include <string>

#include "api/client/model/Json.h"

namespace Velmo::BProfileApi::Model {

// The free-form data of a profile: groups by name, each a map of any JSON values. Keys keep
// their exact spelling and order.
using ProfileData = std::optional<nlohmann::ordered_map<std::string, Velmo::Client::JsonMap>>;

}  // namespace Velmo::BProfileApi::Model
