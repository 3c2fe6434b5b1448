/*
 * Parses block-list text into typed rules per network, with one shared walk over the networks and
 * a reader for each kind of document. ParseNetworks finds each network's object and hands it to
 * the reader, which builds the rules through the Text, Ranges and KeyedRanges helpers. Missing and
 * null members become empty optionals, while a wrong type anywhere in the modelled part throws and
 * gives up the whole document.
 */
#include "Runtime/AdService/Core/JsonParser.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/engine/AsciiText.h"

namespace Velmo::AdService::Core {

namespace {
using Json = nlohmann::ordered_json;

// Each name, once lowered, must be a key that NetworkRules::Find knows, because ParseNetworks
// dereferences the result without a null check.
const char* const kNetworkNames[] = {"Admob", "Applovin", "AmazonAPS", "Odeeo", "ImmersiveAds",
                                     "AppOpen", "AudioMob", "AdInMo", "PlayGap"};

[[noreturn]] void WrongType(const std::string& what) {
  throw std::runtime_error("The block list holds " + what + " of the wrong JSON type.");
}

// The member of that name in any ASCII case, or null; the last match wins, as a later
// member of a document replaces an earlier one.
const Json* Member(const Json& object, std::string_view name) {
  // ordered_json iterates in document order, so with "Admob" followed by "ADMOB" the second one is
  // used, even if its value is null.
  const Json* found = nullptr;
  for (auto member = object.begin(); member != object.end(); ++member)
    if (engine::EqualsIgnoringCase(member.key(), name)) found = &member.value();
  return found;
}

Json ParseObjectOrNull(const std::string& text) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's parse error is rethrown as std::runtime_error, so callers need not know the
    // JSON library.
    throw std::runtime_error(std::string("The block list is not valid JSON: ") + error.what());
  }
  if (!document.is_null() && !document.is_object()) WrongType("a document");
  return document;
}

std::optional<std::string> Text(const Json* value, const char* name) {
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_string()) WrongType(std::string("\"") + name + "\"");
  return value->get<std::string>();
}

RamLimits::RangeList Ranges(const Json* value, const std::string& name) {
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_array()) WrongType("\"" + name + "\"");
  std::vector<std::optional<std::string>> list;
  for (const auto& entry : *value) {
    // A null entry is kept as an empty optional, which the range check later skips; an empty array
    // gives a present list without entries.
    if (entry.is_null()) list.emplace_back();
    else if (entry.is_string()) list.push_back(entry.get<std::string>());
    else WrongType("an entry of \"" + name + "\"");
  }
  return list;
}

RamLimits::KeyedRanges KeyedRanges(const Json* value, const char* name) {
  if (!value || value->is_null()) return std::nullopt;
  if (!value->is_object()) WrongType(std::string("\"") + name + "\"");
  // A null list stays in the map under its key instead of being dropped, and the lookup in
  // AdBlockHelper throws when it meets one.
  std::map<std::string, RamLimits::RangeList> map;
  for (auto member = value->begin(); member != value->end(); ++member)
    map[member.key()] = Ranges(&member.value(), member.key());
  return map;
}

template <class Rules, class ReadRules>
std::optional<NetworkRules<Rules>> ParseNetworks(const std::string& text, const ReadRules& read) {
  Json document = ParseObjectOrNull(text);
  if (document.is_null()) return std::nullopt;
  NetworkRules<Rules> rules;
  // The loop runs over the known names, not over the document, so a foreign network is ignored
  // whatever its type.
  for (const char* network : kNetworkNames) {
    const Json* value = Member(document, network);
    if (!value || value->is_null()) continue;
    if (!value->is_object()) WrongType(std::string("\"") + network + "\"");
    *rules.Find(engine::ToLowerAscii(network)) = read(*value);
  }
  return rules;
}
}  // namespace

std::optional<DeviceBlocked> JsonParser::ParseDeviceBlocked(const std::string& text) {
  return ParseNetworks<DeviceModels>(text, [](const Json& object) {
    return DeviceModels{Text(Member(object, "all"), "all"), Text(Member(object, "banner"), "banner"),
                        Text(Member(object, "inter"), "inter"), Text(Member(object, "rewarded"), "rewarded")};
  });
}

// Inter and rewarded must be objects here, where the device document has plain text.
std::optional<RamBlocked> JsonParser::ParseRamBlocked(const std::string& text) {
  return ParseNetworks<RamLimits>(text, [](const Json& object) {
    return RamLimits{Ranges(Member(object, "all"), "all"), Ranges(Member(object, "banner"), "banner"),
                     KeyedRanges(Member(object, "inter"), "inter"), KeyedRanges(Member(object, "rewarded"), "rewarded")};
  });
}

}  // namespace Velmo::AdService::Core
