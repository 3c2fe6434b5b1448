#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/scripted/CallbackDelivery.h"

namespace social {

// Our stand-in for the social SDK: whether a user is logged in, and the SDK's start with the
// switches the runtime sets. Calls are recorded in order (main thread); any kind can be told to
// throw SocialSdkException instead.
class SocialSdk {
 public:
  using InitDelegate = std::function<void()>;
  using HideUnityDelegate = std::function<void(bool isGameShown)>;

  enum class Kind {
    IsInitialized,
    Init,
    ActivateApp,
    SetAutoLogAppEventsEnabled,
    SetAdvertiserIDCollectionEnabled,
    SetDataProcessingOptions
  };
  struct Call {
    Kind kind = Kind::Init;
    bool enabled = false;              // the two switches
    std::vector<std::string> options;  // data-processing options
    int country = 0, state = 0;
  };
  // The scripted answer to one start: the SDK initializes and calls back, calls back without
  // having initialized, or never calls back.
  struct InitAnswer {
    enum class Outcome { Success, Failure, Silent };
    Outcome outcome = Outcome::Success;
    engine::Duration delay{0};
  };

  static bool IsLoggedIn();
  static void SetLoggedIn(bool loggedIn);

  static bool IsInitialized();
  static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity);
  static void ActivateApp();
  static void SetAutoLogAppEventsEnabled(bool enabled);
  static void SetAdvertiserIDCollectionEnabled(bool enabled);
  static void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  // Scripting and inspection. Starts use the scripted answers in order; with none left, an
  // immediate success.
  static void ScriptInit(InitAnswer answer);
  // The SDK covers (false) or uncovers (true) the game: calls the last start's visibility
  // callback now.
  static void SetGameShown(bool shown);
  static void SetCallbackThread(scripted::CallbackThread thread);
  static void SetFailure(Kind kind, std::optional<std::string> message);
  static std::vector<Call> Calls(Kind kind);
  static void ResetForTesting();
};

}  // namespace social
