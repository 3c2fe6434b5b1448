#pragma once

namespace Velmo::Test {

// The event types of ad records (their event name is "AD_" + the type).
struct AdLogType {
  static constexpr const char* Loaded = "LOADED";
  static constexpr const char* LoadFailed = "LOAD_FAILED";
  static constexpr const char* Shown = "SHOWN";
  static constexpr const char* Revenue = "REVENUE";
  static constexpr const char* ShowFailed = "SHOW_FAILED";
};

}  // namespace Velmo::Test
