#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/analytics/ConfigInfo.h"
#include "platform/analytics/ConfigValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"

namespace firebase {

// How the server answers one fetch, as a test scripts it.
enum class FetchOutcome {
  Success,       // the values below become the fetched configuration
  Throttled,     // refused until throttledUntil
  Error,         // the server failed
  OtherFailure,  // refused for another reason
  Pending,       // the fetch ends while the SDK still reports it pending
  Exception,     // the fetch call itself fails with the message below
  Unanswered     // no answer: the SDK's fetch time-out ends it
};

struct FetchScript {
  FetchOutcome outcome = FetchOutcome::Success;
  std::map<std::string, std::string> values;
  // The answer comes this long after the call; beyond the fetch time-out it comes too late.
  engine::Duration delay{0};
  std::chrono::system_clock::time_point throttledUntil{};
  std::string message = "Fetch failed.";
};

// The remote-configuration side of the SDK, one default instance. Defaults live for the process;
// activated values are kept in the data-folder file "firebase_remote_config.json", written whole
// and atomically, so a later run sees them. Main thread.
class FirebaseRemoteConfig {
 public:
  using DefaultValue = std::variant<std::int64_t, double, bool, std::string>;

  static FirebaseRemoteConfig& DefaultInstance();

  // Replaces the registered defaults (kept as the SDK's text form).
  engine::Task<void> SetDefaultsAsync(std::map<std::string, DefaultValue> defaults);
  // Asks the server unless a successful fetch younger than cacheExpiration can be used.
  engine::Task<void> FetchAsync(engine::Duration cacheExpiration);
  // Makes the fetched values active; false when nothing new had been fetched.
  engine::Task<bool> ActivateAsync();
  ConfigInfo Info() const;
  // The last activated remote value, else the registered default, else the empty static value.
  ConfigValue GetValue(const std::string& key) const;
  // Every key that has an active value: the registered defaults overlaid with the last
  // activated remote values, each with its source.
  std::map<std::string, ConfigValue> AllValues() const;

  // Scripting and inspection of the stand-in.
  enum class Call { SetDefaults, Activate, GetValue, AllValues };
  // One scripted answer per fetch, in order; a fetch without a script gets the standing answer,
  // and goes unanswered without one.
  static void ScriptFetch(FetchScript script);
  static void SetStandingFetch(std::optional<FetchScript> script);
  // The SDK's own fetch time-out (60 s unless changed).
  static void SetFetchTimeout(engine::Duration timeout);
  static void SetCallDelay(Call call, engine::Duration delay);
  // While set, the call throws FirebaseException with this message.
  static void SetFailure(Call call, std::optional<std::string> message);
  // Remote values as if an earlier run had activated them.
  static void SetActivatedValues(const std::map<std::string, std::string>& values);
  static std::map<std::string, std::string> Defaults();
  // The cache expiration of every fetch asked for, in order.
  static std::vector<engine::Duration> Fetches();
  static constexpr char kFileName[] = "firebase_remote_config.json";
  // Forgets everything held in memory, as a new process would; the file stays.
  static void ResetForTesting();

 private:
  FirebaseRemoteConfig() = default;
};

}  // namespace firebase
