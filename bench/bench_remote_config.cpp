// Reading a remote setting through its parameter against a bare read of the same key from the
// SDK with the same conversion written by hand.
#include <utility>

#include "Runtime/FirebaseService/RemoteConfig/Core/AdRevenueEventConfig.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigParameter.h"
#include "bench/BenchSupport.h"
#include "platform/analytics/FirebaseRemoteConfig.h"

namespace {

using firebase::FirebaseRemoteConfig;
using Velmo::FirebaseService::RemoteConfig::Core::AdRevenueEventConfig;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter;

// The base constructor boots the engine before the values are put in place, and this destructor's
// body runs before the base is torn down, so both resets happen while the engine is up. Resetting
// at both ends keeps one benchmark's values from reaching the next.
struct RemoteConfigEngine : bench_support::BootedEngine {
  RemoteConfigEngine() : BootedEngine("velmo-bench-remote-config") {
    FirebaseRemoteConfig::ResetForTesting();
    FirebaseRemoteConfig::SetActivatedValues({{"bench_int", "42"},
                                              {"bench_bool", "true"},
                                              {"bench_text", "a remote text value"},
                                              {"bench_json", R"({"admob": false, "max": true})"}});
  }
  ~RemoteConfigEngine() { FirebaseRemoteConfig::ResetForTesting(); }
};

// A function-local static is built on the first call, which comes from inside Measure's loop after
// the engine has booted. The same object then serves each later call in the process, even when
// another benchmark run has booted a new engine. The three functions below work the same way.
const RemoteConfigParameter<std::int32_t>& IntParameter() {
  static const RemoteConfigParameter<std::int32_t> parameter("bench_int", 1);
  return parameter;
}
const RemoteConfigParameter<bool>& BoolParameter() {
  static const RemoteConfigParameter<bool> parameter("bench_bool", false);
  return parameter;
}
const RemoteConfigParameter<std::string>& TextParameter() {
  static const RemoteConfigParameter<std::string> parameter("bench_text", "local");
  return parameter;
}
const RemoteConfigParameter<AdRevenueEventConfig>& JsonParameter() {
  static const RemoteConfigParameter<AdRevenueEventConfig> parameter("bench_json", AdRevenueEventConfig());
  return parameter;
}

// Boots a new engine for each run, outside the timed loop, and passes each result to DoNotOptimize
// so that the compiler cannot drop the read. Both sides of a pair go through here, so the loop
// overhead is the same for each.
template <class Read>
void Measure(benchmark::State& state, Read read) {
  RemoteConfigEngine booted;
  for (auto _ : state) benchmark::DoNotOptimize(read());
  state.SetItemsProcessed(state.iterations());
}

void BM_IntParameter(benchmark::State& state) { Measure(state, [] { return IntParameter().Value(); }); }
void BM_IntBare(benchmark::State& state) {
  Measure(state, []() -> std::int32_t {
    const firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue("bench_int");
    // An empty value counts as absent and gives 1, the default IntParameter was built with.
    if (value.ByteArrayValue().empty()) return 1;
    const std::int64_t number = value.LongValue();
    // The 64-bit number is narrowed only when it fits: 42 passes through, while 2147483648 is one
    // above the 32-bit maximum and would give 1 instead of a wrapped negative.
    return std::in_range<std::int32_t>(number) ? static_cast<std::int32_t>(number) : 1;
  });
}
void BM_BoolParameter(benchmark::State& state) { Measure(state, [] { return BoolParameter().Value(); }); }
void BM_BoolBare(benchmark::State& state) {
  Measure(state, [] {
    const firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue("bench_bool");
    // The emptiness test comes first so that an absent value gives the parameter's default, false,
    // without being converted.
    return value.ByteArrayValue().empty() ? false : value.BooleanValue();
  });
}
void BM_TextParameter(benchmark::State& state) { Measure(state, [] { return TextParameter().Value(); }); }
void BM_TextBare(benchmark::State& state) {
  Measure(state, []() -> std::string {
    const firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue("bench_text");
    return value.ByteArrayValue().empty() ? std::string("local") : value.StringValue();
  });
}
void BM_JsonParameter(benchmark::State& state) { Measure(state, [] { return JsonParameter().Value(); }); }
void BM_JsonBare(benchmark::State& state) {
  Measure(state, [] {
    const firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue("bench_json");
    AdRevenueEventConfig config;
    if (value.ByteArrayValue().empty()) return config;
    // Throws on malformed text; the value stored by RemoteConfigEngine is valid JSON.
    const nlohmann::json json = nlohmann::json::parse(value.StringValue());
    // A missing or null member leaves the config's own default in place. With the stored text,
    // AdMob becomes false and Max true, while AdMobBackfill is not in the text and stays as
    // constructed. A member of a type other than boolean would make get throw.
    if (auto m = json.find("admob"); m != json.end() && !m->is_null()) config.AdMob = m->get<bool>();
    if (auto m = json.find("admobBackfill"); m != json.end() && !m->is_null()) config.AdMobBackfill = m->get<bool>();
    if (auto m = json.find("max"); m != json.end() && !m->is_null()) config.Max = m->get<bool>();
    return config;
  });
}

// Benchmarks run in the order they are registered, so each parameter read is reported right before
// its bare counterpart.
BENCHMARK(BM_IntParameter);
BENCHMARK(BM_IntBare);
BENCHMARK(BM_BoolParameter);
BENCHMARK(BM_BoolBare);
BENCHMARK(BM_TextParameter);
BENCHMARK(BM_TextBare);
BENCHMARK(BM_JsonParameter);
BENCHMARK(BM_JsonBare);

}  // namespace

BENCHMARK_MAIN();
