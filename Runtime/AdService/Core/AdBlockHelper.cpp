/*
 * Answers whether an ad type of a network is blocked on the current device, by matching the device
 * model and the memory size against two JSON documents fetched through injected getters. A check
 * runs from IsAdTypeBlocked through the device branch and then the memory branch, and each gets
 * its document from ReadDocument and looks up the network by its lower-case key. Init has to come
 * first: before it, checks answer false and the device line is not logged. Exceptions from either
 * branch end in IsAdTypeBlocked, which logs them and lets the ad through.
 */
#include "Runtime/AdService/Core/AdBlockHelper.h"

#include <charconv>
#include <exception>

#include "Runtime/AdService/Core/JsonParser.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"

namespace Velmo::AdService::Core {

const char* const AdBlockHelper::BLOCK_DEVICE_LIST_JSON = R"({
  "Admob": {"all": "", "banner": "", "inter": "", "rewarded": ""},
  "Applovin": {"all": "", "banner": "", "inter": "", "rewarded": ""},
  "AmazonAPS": {"all": "", "banner": "", "inter": "", "rewarded": ""},
  "AppOpen": {"all": ""},
  "Odeeo": {"all": ""},
  "AudioMob": {"all": ""},
  "ImmersiveAds": {"all": ""},
  "AdInMo": {"all": ""},
  "PlayGap": {"all": "", "inter": "", "rewarded": ""}
})";

// Inter and rewarded sit one level deeper than in the device document, because their ranges are
// keyed by "all" or by a waterfall position.
const char* const AdBlockHelper::BLOCK_RAM_LIST_JSON = R"({
  "Admob": {"all": [], "inter": {"all": [], "inter_1": [], "inter_2": []},
            "rewarded": {"all": [], "rewarded_1": [], "rewarded_2": [], "rewarded_3": []}},
  "Applovin": {"all": [], "banner": [], "inter": {"all": []}, "rewarded": {"all": []}},
  "AmazonAPS": {"all": [], "banner": [], "inter": {"all": []}, "rewarded": {"all": []}},
  "AppOpen": {"all": []},
  "Odeeo": {"all": []},
  "AudioMob": {"all": []},
  "ImmersiveAds": {"all": []},
  "AdInMo": {"all": []},
  "PlayGap": {"all": [], "inter": {"all": []}, "rewarded": {"all": []}}
})";

namespace {
using Test::VelmoLoggingCollector;

// Whether the comma-separated model list names the model exactly.
bool ListHolds(const std::optional<std::string>& list, const std::string& model) {
  if (!list) return false;
  std::string_view rest = *list;
  for (;;) {
    auto comma = rest.find(',');
    // Trimming lets "A1, B2" name B2 despite the blank after the comma. Empty pieces, as from a
    // trailing comma, are skipped so that they cannot match an empty model name.
    std::string_view piece = engine::TrimWhiteSpace(rest.substr(0, comma));
    if (!piece.empty() && piece == model) return true;
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}

// A decimal 32-bit integer with blanks around it and an optional plus sign.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  text = engine::TrimWhiteSpace(text);
  // std::from_chars takes a minus sign but no plus sign, so the plus is cut off by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12x" stops early, "3000000000" exceeds the 32-bit range, and
  // both give nullopt.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One range entry holds the memory size: exactly two numbers around the only minus sign, both
// ends inclusive. Open ranges and negative numbers never match.
bool RangeHolds(const std::string& entry, std::int32_t memory) {
  std::string_view text = engine::TrimWhiteSpace(entry);
  auto minus = text.find('-');
  if (minus == std::string_view::npos || text.find('-', minus + 1) != std::string_view::npos) return false;
  auto low = ParseInt(text.substr(0, minus));
  auto high = ParseInt(text.substr(minus + 1));
  // "2048-3072" holds 2048, 3000 and 3072. "-3072" has no low number and gives false, and a
  // reversed range such as "3072-2048" holds nothing.
  return low && high && *low <= memory && memory <= *high;
}

// Null and blank entries are passed over, and a malformed one counts as no match, so it does not
// hide a good range after it.
bool AnyRangeHolds(const std::vector<std::optional<std::string>>& list, std::int32_t memory) {
  for (const auto& entry : list)
    if (entry && !engine::TrimWhiteSpace(*entry).empty() && RangeHolds(*entry, memory)) return true;
  return false;
}

// A list that is present and not empty, holding the memory size.
bool Matches(const RamLimits::RangeList& list, std::int32_t memory) {
  return list && !list->empty() && AnyRangeHolds(*list, memory);
}

// A list taken from a keyed map must be walkable: a null one makes the document unreadable.
bool KeyedMatches(const std::map<std::string, RamLimits::RangeList>& map, const std::string& key, std::int32_t memory) {
  auto found = map.find(key);
  if (found == map.end()) return false;
  // The throw is caught in IsAdTypeBlocked, so the check ends as not blocked and is logged as a
  // configuration error.
  if (!found->second) throw std::runtime_error("The block list holds a null range list under \"" + key + "\".");
  return AnyRangeHolds(*found->second, memory);
}

// The returned pointer aims into the static optional and stays usable until ResetForTesting clears
// it. A missing getter counts as empty text.
template <class Document, class Parse>
const Document* ReadDocument(std::optional<Document>& held, const AdBlockHelper::TextGetter& getter, const Parse& parse) {
  if (held) return &*held;
  std::string text = getter ? getter() : std::string();
  if (text.empty()) return nullptr;
  // When parse throws, or gives none for JSON null, held stays empty and the next check calls the
  // getter again.
  held = parse(text);
  return held ? &*held : nullptr;
}

// Expects at least one flag to be true; with both false it would still answer "ram".
std::string Reason(bool device, bool ram) {
  if (device && ram) return "device_model+ram";
  return device ? "device_model" : "ram";
}
}  // namespace

// Documents parsed earlier stay held, so new getters matter only for a document that is not yet
// parsed.
void AdBlockHelper::Init(TextGetter deviceJsonGetter, TextGetter ramJsonGetter, EventAction logFirebaseEventAction) {
  _deviceJsonGetter = std::move(deviceJsonGetter);
  _ramJsonGetter = std::move(ramJsonGetter);
  _logFirebaseEventAction = std::move(logFirebaseEventAction);
  IsInitialized = true;
}

bool AdBlockHelper::IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, std::int32_t adIndex) {
  if (!IsInitialized) return false;
  try {
    const auto& facts = engine::Application::Facts();
    const std::string deviceModel = facts.deviceModel;
    const std::int32_t deviceRam = facts.systemMemorySizeMb;
    // Both branches run even if the first already blocks, because the logged reason tells
    // "device_model", "ram" and "device_model+ram" apart. If the memory branch throws, a hit from
    // the device branch is dropped too.
    const bool device = IsAdTypeBlockedForDevice(deviceModel, adNetwork, adType);
    const bool ram = IsAdTypeBlockedForRam(deviceRam, adNetwork, adType, adIndex);
    if (device || ram)
      VelmoLoggingCollector::LogAdBlocked(adNetwork, adType, adIndex, Reason(device, ram), deviceModel, deviceRam);
    return device || ram;
  } catch (const std::exception& error) {
    engine::EngineLog::Exception(error);
    VelmoLoggingCollector::LogAdBlockConfigError(error.what());
  } catch (...) {
    engine::EngineLog::Exception(std::current_exception());
    VelmoLoggingCollector::LogAdBlockConfigError("unknown exception");
  }
  return false;
}

bool AdBlockHelper::IsAdTypeBlockedForDevice(const std::string& deviceModel, const std::string& adNetwork,
                                             const std::string& adType) {
  const DeviceBlocked* document = GetDeviceBlocked();
  if (!document) return false;
  const auto* network = document->Find(engine::ToLowerAscii(adNetwork));
  // The pointer is null for a network name outside the known keys; the optional behind it is empty
  // when the document has no rules for that network.
  if (!network || !*network) return false;
  const DeviceModels& models = **network;
  // The "all" list is tested before the ad type is looked at, so it also blocks types that have no
  // list of their own.
  if (ListHolds(models.All, deviceModel)) return true;
  const std::string type = engine::ToLowerAscii(adType);
  if (type == AdConstants::Banner) return ListHolds(models.Banner, deviceModel);
  if (type == AdConstants::Inter) return ListHolds(models.Inter, deviceModel);
  if (type == AdConstants::Rewarded) return ListHolds(models.Rewarded, deviceModel);
  return false;
}

bool AdBlockHelper::IsAdTypeBlockedForRam(std::int32_t deviceRam, const std::string& adNetwork,
                                          const std::string& adType, std::int32_t adIndex) {
  const RamBlocked* document = GetRamBlocked();
  if (!document) return false;
  const auto* network = document->Find(engine::ToLowerAscii(adNetwork));
  if (!network || !*network) return false;
  const RamLimits& limits = **network;
  if (Matches(limits.All, deviceRam)) return true;
  if (engine::EqualsIgnoringCase(adType, AdConstants::Banner) && Matches(limits.Banner, deviceRam)) return true;
  const std::string type = engine::ToLowerAscii(adType);
  // Banner has a plain range list and is done by now; inter and rewarded share the keyed lookup
  // below, and other types have nothing left to match.
  const RamLimits::KeyedRanges* keyed = type == AdConstants::Inter      ? &limits.Inter
                                        : type == AdConstants::Rewarded ? &limits.Rewarded
                                                                         : nullptr;
  if (!keyed || !*keyed || (*keyed)->empty()) return false;
  if (KeyedMatches(**keyed, AdConstants::All, deviceRam)) return true;
  if (adIndex <= 0) return false;
  // For type "Inter" and index 2 the key is "inter_2". The map keeps keys as written, so "Inter_2"
  // in the document would not be found.
  return KeyedMatches(**keyed, type + "_" + std::to_string(adIndex), deviceRam);
}

const DeviceBlocked* AdBlockHelper::GetDeviceBlocked() {
  return ReadDocument(_deviceBlocked, _deviceJsonGetter, JsonParser::ParseDeviceBlocked);
}

const RamBlocked* AdBlockHelper::GetRamBlocked() {
  return ReadDocument(_ramBlocked, _ramJsonGetter, JsonParser::ParseRamBlocked);
}

void AdBlockHelper::LogDeviceModelIfNotLoggedBefore() {
  if (!IsInitialized) return;
  const auto& facts = engine::Application::Facts();
  engine::EngineLog::Info("c_deviceModel : deviceModel: '" + facts.deviceModel + "' deviceRam: '" +
                          std::to_string(facts.systemMemorySizeMb) + "'");
  if (IsLoggedDeviceModelBefore()) return;
  // The flag is stored before the event goes out, so an action that throws does not cause a second
  // event at the next start.
  SetIsLoggedDeviceModelBefore(true);
  if (_logFirebaseEventAction)
    _logFirebaseEventAction("c_deviceModel", {firebase::Parameter("deviceModel", facts.deviceModel),
                                              firebase::Parameter("deviceRam", std::int64_t{facts.systemMemorySizeMb})});
}

bool AdBlockHelper::IsLoggedDeviceModelBefore() { return engine::Prefs().GetInt(IsLoggedDeviceModelBeforeKey, 0) == 1; }

void AdBlockHelper::SetIsLoggedDeviceModelBefore(bool logged) {
  engine::Prefs().SetInt(IsLoggedDeviceModelBeforeKey, logged ? 1 : 0);
  engine::Prefs().Save();
}

// The stored preference of the device event is left alone, as it would survive a real restart too.
void AdBlockHelper::ResetForTesting() {
  _deviceJsonGetter = nullptr;
  _ramJsonGetter = nullptr;
  _logFirebaseEventAction = nullptr;
  IsInitialized = false;
  _deviceBlocked.reset();
  _ramBlocked.reset();
}

}  // namespace Velmo::AdService::Core
