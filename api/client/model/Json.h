#pragma once
#include <nlohmann/json.hpp>

namespace Velmo::Client {

// The JSON document type of the back-end clients. Member order is part of the wire form, so
// objects keep insertion order.
using Json = nlohmann::ordered_json;
// A map of text to any JSON value, in insertion order (the "map" members of the models).
using JsonMap = Json::object_t;

}  // namespace Velmo::Client
