/*
 * Loads the ad settings from a JSON asset and derives ad unit ids, feature switches and a readable
 * property list from them. Load fetches the text and FromJson walks a table of field names and
 * member pointers, with Read converting each value by the member's type. The derived getters trim
 * stored ids, put test ids in their place in test mode and cache the backfill list on first use.
 * Wrong types end the whole load with an error naming the field, so no half-filled object is
 * handed out.
 */
#include "Runtime/AdService/Core/VelmoAdSettings.h"

#include <nlohmann/json.hpp>
#include <limits>
#include <stdexcept>
#include <variant>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"

namespace Velmo::AdService::Core {

// The stored fields by name, in declaration order. The six use switches are not among them.
class VelmoAdSettingsFields {
 public:
  using S = VelmoAdSettings;
  using Member = std::variant<bool S::*, MediationType S::*, S::TextField S::*, S::TextList S::*>;
  struct Field {
    // Both the member name searched for in the asset, in exact case, and the name shown in a type
    // error.
    const char* key;
    // The alternative held here decides how Read converts the value, so a field of a new type
    // needs another alternative in Member and a branch in Read.
    Member member;
  };

  // The table is built once, on the first call. A stored field without a row here is not loaded
  // and keeps its default without any error.
  static const std::vector<Field>& All() {
    static const std::vector<Field> fields = {
        {"_androidMediation", &S::_androidMediation},
        {"_iosMediation", &S::_iosMediation},
        {"_maxAndroidBannerAdUnitId", &S::_maxAndroidBannerAdUnitId},
        {"_maxAndroidInterstitialAdUnitId", &S::_maxAndroidInterstitialAdUnitId},
        {"_maxAndroidRewardedAdUnitId", &S::_maxAndroidRewardedAdUnitId},
        {"_maxIosBannerAdUnitId", &S::_maxIosBannerAdUnitId},
        {"_maxIosInterstitialAdUnitId", &S::_maxIosInterstitialAdUnitId},
        {"_maxIosRewardedAdUnitId", &S::_maxIosRewardedAdUnitId},
        {"_isWaterfall3Active", &S::_isWaterfall3Active},
        {"_maxIosInterstitialAdHighUnitId", &S::_maxIosInterstitialAdHighUnitId},
        {"_maxIosInterstitialAdMediumUnitId", &S::_maxIosInterstitialAdMediumUnitId},
        {"_maxIosInterstitialAdMainUnitId", &S::_maxIosInterstitialAdMainUnitId},
        {"_isNeftaActive4Android", &S::_isNeftaActive4Android},
        {"_neftaAndroidAppId", &S::_neftaAndroidAppId},
        {"_maxAndroidInterstitialAdUnitIdB", &S::_maxAndroidInterstitialAdUnitIdB},
        {"_maxAndroidRewardedAdUnitIdB", &S::_maxAndroidRewardedAdUnitIdB},
        {"_isNeftaActive4Ios", &S::_isNeftaActive4Ios},
        {"_neftaIosAppId", &S::_neftaIosAppId},
        {"_maxIosInterstitialAdUnitIdB", &S::_maxIosInterstitialAdUnitIdB},
        {"_maxIosRewardedAdUnitIdB", &S::_maxIosRewardedAdUnitIdB},
        {"_isAdMobTestModeActive", &S::_isAdMobTestModeActive},
        {"_adMobAndroidMainBannerAdUnitId", &S::_adMobAndroidMainBannerAdUnitId},
        {"_adMobAndroidMainInterstitialAdUnitId", &S::_adMobAndroidMainInterstitialAdUnitId},
        {"_adMobAndroidMainRewardedAdUnitId", &S::_adMobAndroidMainRewardedAdUnitId},
        {"_adMobAndroidBackfillBannerAdUnitId", &S::_adMobAndroidBackfillBannerAdUnitId},
        {"_adMobAndroidBackfillInterstitialAdUnitId", &S::_adMobAndroidBackfillInterstitialAdUnitId},
        {"_adMobAndroidBackfillRewardedAdUnitIds", &S::_adMobAndroidBackfillRewardedAdUnitIds},
        {"_adMobIosMainBannerAdUnitId", &S::_adMobIosMainBannerAdUnitId},
        {"_adMobIosMainInterstitialAdUnitId", &S::_adMobIosMainInterstitialAdUnitId},
        {"_adMobIosMainRewardedAdUnitId", &S::_adMobIosMainRewardedAdUnitId},
        {"_adMobIosBackfillBannerAdUnitId", &S::_adMobIosBackfillBannerAdUnitId},
        {"_adMobIosBackfillInterstitialAdUnitId", &S::_adMobIosBackfillInterstitialAdUnitId},
        {"_adMobIosBackfillRewardedAdUnitIds", &S::_adMobIosBackfillRewardedAdUnitIds},
        {"_adMobAndroidAppOpenAdUnitId", &S::_adMobAndroidAppOpenAdUnitId},
        {"_adMobIosAppOpenAdUnitId", &S::_adMobIosAppOpenAdUnitId},
        {"_cloudXAndroidAppKEY", &S::_cloudXAndroidAppKEY},
        {"_cloudXAndroidInterstitialAdUnitId", &S::_cloudXAndroidInterstitialAdUnitId},
        {"_cloudXAndroidRewardedAdUnitId", &S::_cloudXAndroidRewardedAdUnitId},
        {"_cloudXIosAppKEY", &S::_cloudXIosAppKEY},
        {"_cloudXIosInterstitialAdUnitId", &S::_cloudXIosInterstitialAdUnitId},
        {"_cloudXIosRewardedAdUnitId", &S::_cloudXIosRewardedAdUnitId},
        {"_isAmazonTestModeActive", &S::_isAmazonTestModeActive},
        {"_amazonAndroidAppId", &S::_amazonAndroidAppId},
        {"_amazonAndroidBannerSlotId", &S::_amazonAndroidBannerSlotId},
        {"_amazonAndroidVideoInterstitialSlotId", &S::_amazonAndroidVideoInterstitialSlotId},
        {"_amazonAndroidRewardedVideoSlotId", &S::_amazonAndroidRewardedVideoSlotId},
        {"_amazonIosAppId", &S::_amazonIosAppId},
        {"_amazonIosBannerSlotId", &S::_amazonIosBannerSlotId},
        {"_amazonIosVideoInterstitialSlotId", &S::_amazonIosVideoInterstitialSlotId},
        {"_amazonIosRewardedVideoSlotId", &S::_amazonIosRewardedVideoSlotId},
    };
    return fields;
  }

  // A stored value of the wrong type.
  struct WrongType {};

  // A whole number in the 32-bit range; a float, a wider number or anything else is refused
  // rather than converted.
  static std::int32_t Int32(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Unsigned has to be tested first, because is_number_integer is true for unsigned numbers as
    // well. The parser stores non-negative integers as unsigned, so 1 takes this branch and -1 the
    // next.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      // Comparing in 64 bits before the cast keeps 4294967297 from wrapping round to 1; it falls
      // through to the throw instead.
      if (number <= std::uint64_t(kMax)) return std::int32_t(number);
    } else if (value.is_number_integer()) {
      const auto number = value.get<std::int64_t>();
      if (number >= kMin && number <= kMax) return std::int32_t(number);
    }
    // Reached by floats such as 1.0, booleans, texts, null and numbers out of range.
    throw WrongType{};
  }

  // Sets one field from its JSON value; null leaves a text or list absent.
  static void Read(S& settings, const Member& member, const nlohmann::json& value) {
    // The visitor is compiled once per pointer type, and T is the type of the field behind the
    // pointer, so the branch is chosen at compile time.
    std::visit(
        [&](auto pointer) {
          using T = std::remove_reference_t<decltype(settings.*pointer)>;
          if constexpr (std::is_same_v<T, bool>) {
            // get<bool> throws the library's type error for anything but true or false, so neither
            // 1 nor null is accepted.
            settings.*pointer = value.get<bool>();
          } else if constexpr (std::is_same_v<T, MediationType>) {
            // The number is not checked against the enum: a stored 7 is kept as it is, ToString
            // shows it as "7" and the factory treats it like MaxAndAdmob.
            settings.*pointer = static_cast<MediationType>(Int32(value));
          } else if constexpr (std::is_same_v<T, S::TextField>) {
            settings.*pointer = value.is_null() ? S::TextField{} : S::TextField{value.get<std::string>()};
          } else {
            // Null and an empty array stay distinct in the field: the first is an absent list, the
            // second a present one without entries.
            if (value.is_null()) {
              settings.*pointer = std::nullopt;
              return;
            }
            // The list is collected in a local and moved in at the end, so an entry of the wrong
            // type throws before the field is touched. get_ref throws in the same way when the
            // value is not an array.
            std::vector<std::optional<std::string>> list;
            for (const auto& entry : value.get_ref<const nlohmann::json::array_t&>())
              list.push_back(entry.is_null() ? std::optional<std::string>{} : entry.get<std::string>());
            settings.*pointer = std::move(list);
          }
        },
        member);
  }
};

namespace {
std::runtime_error WrongTypeError(const char* key) {
  return std::runtime_error(std::string("The ad settings field ") + key + " has the wrong type.");
}
}  // namespace

// Fields the asset lacks keep the defaults of a new object, and asset members without a row in the
// table are ignored. The first field of a wrong type ends the load, and the partly filled object
// is released.
std::shared_ptr<VelmoAdSettings> VelmoAdSettings::FromJson(const std::string& text) {
  // With exceptions turned off, broken text gives a discarded value. That is not an object, so it
  // meets the same error as valid JSON of another kind, such as an array.
  auto asset = nlohmann::json::parse(text, nullptr, false);
  if (!asset.is_object()) throw std::runtime_error("The ad settings asset is not a JSON object.");
  auto settings = std::make_shared<VelmoAdSettings>();
  for (const auto& field : VelmoAdSettingsFields::All()) {
    auto value = asset.find(field.key);
    if (value == asset.end()) continue;
    try {
      VelmoAdSettingsFields::Read(*settings, field.member, *value);
    } catch (const nlohmann::json::exception&) {
      // Two sources feed the same error: the library's exceptions from get and get_ref, and
      // WrongType from Int32, which is not a library exception and needs its own handler.
      throw WrongTypeError(field.key);
    } catch (const VelmoAdSettingsFields::WrongType&) {
      throw WrongTypeError(field.key);
    }
  }
  return settings;
}

// A missing asset gives null, while one that exists but cannot be read as settings throws. Callers
// have to handle both; AdMediationFactory logs an error for null settings.
std::shared_ptr<VelmoAdSettings> VelmoAdSettings::Load(const std::string& assetName) {
  auto text = engine::Engine::Current().resources().LoadText(assetName);
  return text ? FromJson(*text) : nullptr;
}

// The switch alone is not enough: the app id and both B ad units must be filled in as well, and an
// absent or empty one turns the feature off. The Android fields are the ones consulted.
bool VelmoAdSettings::IsNeftaActive() const {
  auto present = [](const TextField& field) { return field.has_value() && !field->empty(); };
  return _isNeftaActive4Android && present(_neftaAndroidAppId) && present(_maxAndroidInterstitialAdUnitIdB) &&
         present(_maxAndroidRewardedAdUnitIdB);
}

// All three price levels are needed. If the high and main ids are set but the medium one is empty,
// the answer is false.
bool VelmoAdSettings::IsWaterfall3Active() const {
  return _isWaterfall3Active && !MaxInterstitialAdHighUnitId().empty() && !MaxInterstitialAdMediumUnitId().empty() &&
         !MaxInterstitialAdMainUnitId().empty();
}

std::vector<std::string> VelmoAdSettings::AdMobBackfillRewardedAdUnitIds() const {
  // Test mode is looked at before the cache, so the test id does not get into the cache and the
  // real list is still available once test mode is off.
  if (_isAdMobTestModeActive) return {AdMobRewardedAdTestID};
  // Filled once for the life of the object; a later change to the stored list would not show. The
  // caller receives a copy and may change it freely.
  if (!_cachedBackfillRewardedIds) _cachedBackfillRewardedIds = NormalizeList(_adMobAndroidBackfillRewardedAdUnitIds);
  return *_cachedBackfillRewardedIds;
}

// An absent field and a blank one both give an empty string, so callers need only test for empty.
std::string VelmoAdSettings::Trimmed(const TextField& field) {
  return field ? std::string(engine::TrimWhiteSpace(*field)) : std::string();
}

// In test mode the test id is returned even when the stored field is absent.
std::string VelmoAdSettings::AdMobId(const TextField& field, const char* testId) const {
  return _isAdMobTestModeActive ? std::string(testId) : Trimmed(field);
}

// Drops null and blank entries and keeps the order of the rest: "a ", null, "  ", "b" becomes "a",
// "b". Positions therefore count usable ids, not entries of the asset, and b moves from the fourth
// place to the second.
std::vector<std::string> VelmoAdSettings::NormalizeList(const TextList& source) {
  std::vector<std::string> list;
  if (!source) return list;
  // The source size is an upper bound, since entries are only dropped.
  list.reserve(source->size());
  for (const auto& entry : *source) {
    std::string trimmed = Trimmed(entry);
    if (!trimmed.empty()) list.push_back(std::move(trimmed));
  }
  return list;
}

// Each property holds a closure over this, so the settings object has to outlive the returned
// list. Values are read when a closure is called, not when the list is made.
std::vector<Utilities::ReadableProperty> VelmoAdSettings::ReadableProperties() const {
  using Utilities::PropertyValue;
  using Text = std::string (VelmoAdSettings::*)() const;
  using Flag = bool (VelmoAdSettings::*)() const;
  // The helper pairs a name with a getter pointer, and the compiler checks neither against the
  // other, so a renamed getter needs its text changed by hand.
  auto text = [this](const char* name, Text getter) {
    return Utilities::ReadableProperty{name, [this, getter] { return PropertyValue((this->*getter)()); }};
  };
  // Flags are given as the texts "True" and "False", so they have the same value type as the ids.
  auto flag = [this](const char* name, Flag getter) {
    return Utilities::ReadableProperty{
        name, [this, getter] { return PropertyValue(std::string((this->*getter)() ? "True" : "False")); }};
  };
  // The two mediation types and the backfill list are written out, because their getters do not
  // return the plain text or flag that the helpers expect.
  return {
      flag("IsUseMax", &VelmoAdSettings::IsUseMax),
      flag("IsUseAdMob", &VelmoAdSettings::IsUseAdMob),
      flag("IsUseCloudX", &VelmoAdSettings::IsUseCloudX),
      {"AndroidMediation", [this] { return PropertyValue(ToString(AndroidMediation())); }},
      {"IosMediation", [this] { return PropertyValue(ToString(IosMediation())); }},
      flag("IsAmazonTestModeActive", &VelmoAdSettings::IsAmazonTestModeActive),
      text("MaxBannerAdUnitId", &VelmoAdSettings::MaxBannerAdUnitId),
      text("MaxInterstitialAdUnitId", &VelmoAdSettings::MaxInterstitialAdUnitId),
      text("MaxRewardedAdUnitId", &VelmoAdSettings::MaxRewardedAdUnitId),
      flag("IsNeftaActive", &VelmoAdSettings::IsNeftaActive),
      text("NeftaAppId", &VelmoAdSettings::NeftaAppId),
      text("MaxInterstitialAdUnitIdB", &VelmoAdSettings::MaxInterstitialAdUnitIdB),
      text("MaxRewardedAdUnitIdB", &VelmoAdSettings::MaxRewardedAdUnitIdB),
      flag("IsWaterfall3Active", &VelmoAdSettings::IsWaterfall3Active),
      text("MaxInterstitialAdHighUnitId", &VelmoAdSettings::MaxInterstitialAdHighUnitId),
      text("MaxInterstitialAdMediumUnitId", &VelmoAdSettings::MaxInterstitialAdMediumUnitId),
      text("MaxInterstitialAdMainUnitId", &VelmoAdSettings::MaxInterstitialAdMainUnitId),
      text("AdMobPreloadBannerAdUnitId", &VelmoAdSettings::AdMobPreloadBannerAdUnitId),
      text("AdMobBackfillBannerAdUnitId", &VelmoAdSettings::AdMobBackfillBannerAdUnitId),
      text("AdMobPreloadInterstitialAdUnitId", &VelmoAdSettings::AdMobPreloadInterstitialAdUnitId),
      text("AdMobBackfillInterstitialAdUnitId", &VelmoAdSettings::AdMobBackfillInterstitialAdUnitId),
      text("AdMobPreloadRewardedAdUnitId", &VelmoAdSettings::AdMobPreloadRewardedAdUnitId),
      {"AdMobBackfillRewardedAdUnitIds",
       [this] {
         std::vector<std::optional<std::string>> ids;
         // The getter returns its own copy, so the strings can be moved out without harming the
         // cache. They are wrapped in optionals because the property value takes a list whose
         // entries may be null.
         for (auto& id : AdMobBackfillRewardedAdUnitIds()) ids.emplace_back(std::move(id));
         return PropertyValue(std::move(ids));
       }},
      text("AdMobAppOpenAdUnitId", &VelmoAdSettings::AdMobAppOpenAdUnitId),
      text("CloudXInterstitialAdUnitId", &VelmoAdSettings::CloudXInterstitialAdUnitId),
      text("CloudXRewardedAdUnitId", &VelmoAdSettings::CloudXRewardedAdUnitId),
      text("AmazonAppId", &VelmoAdSettings::AmazonAppId),
      text("AmazonBannerSlotId", &VelmoAdSettings::AmazonBannerSlotId),
      text("AmazonVideoInterstitialSlotId", &VelmoAdSettings::AmazonVideoInterstitialSlotId),
      text("AmazonRewardedVideoSlotId", &VelmoAdSettings::AmazonRewardedVideoSlotId),
  };
}

}  // namespace Velmo::AdService::Core
