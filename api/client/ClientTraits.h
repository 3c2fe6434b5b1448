#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Client {

// The two forms the generated runtime shipped in. B sorts JSON types first in Accept, keeps the
// user agent as it is and has an ApiException constructor with an inner error; A picks
// "application/json" alone in Accept, form-URL-encodes the default user agent and has no
// inner-error constructor.
enum class Generation { A, B };

// What one service's copy of the runtime differs in. Each service declares one traits struct;
// every runtime type is instantiated on it, so one copy's ApiException, Configuration and
// global instance are distinct from every other copy's.
//
//   struct Traits {
//     static constexpr std::string_view kName = "Velmo.BGameApi";   // debug report, messages
//     static constexpr Generation kGeneration = Generation::B;
//     static constexpr std::string_view kApiVersion = "11.1.0";    // debug report only
//     static std::string DefaultBasePath();                        // the service's address
//     static std::vector<std::string> ExtraServerUrls();           // optional: Servers after entry 0
//     static constexpr bool kNullRuleAppliesToReading = true;      // optional, false when left out
//   };
template <class T>
concept ClientTraits = requires {
  { T::kName } -> std::convertible_to<std::string_view>;
  { T::kGeneration } -> std::convertible_to<Generation>;
  { T::kApiVersion } -> std::convertible_to<std::string_view>;
  { T::DefaultBasePath() } -> std::convertible_to<std::string>;
};

template <ClientTraits Traits>
std::vector<std::string> ExtraServerUrlsOf() {
  if constexpr (requires { { Traits::ExtraServerUrls() } -> std::convertible_to<std::vector<std::string>>; }) {
    return Traits::ExtraServerUrls();
  } else {
    return {};
  }
}

// Whether the copy's ApiClient reads a JSON null into a value-typed member as the member's
// default once the process-wide defaults omit nulls (JsonSettings::nullRuleAppliesToReading);
// a copy that does not say so keeps failing on such a null.
template <ClientTraits Traits>
constexpr bool NullRuleAppliesToReadingOf() {
  if constexpr (requires { { Traits::kNullRuleAppliesToReading } -> std::convertible_to<bool>; }) {
    return Traits::kNullRuleAppliesToReading;
  } else {
    return false;
  }
}

}  // namespace Velmo::Client
