#pragma once
#include <string>

namespace adnetwork {

// The reward a rewarded ad grants.
struct Reward {
  double Amount = 1;
  std::string Type = "coins";
};

// Whether the app is in the foreground, as the SDK's app-state notices tell.
enum class AppState { Background, Foreground };
const char* ToString(AppState state);

// What the SDK's initialization completion carries.
struct InitializationStatus {
  bool ready = true;
};

}  // namespace adnetwork
