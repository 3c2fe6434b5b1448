#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/attribution/AdjustAdRevenue.h"
#include "platform/attribution/AdjustAttribution.h"
#include "platform/attribution/AdjustConfig.h"
#include "platform/attribution/AdjustEvent.h"
#include "platform/attribution/AdjustThirdPartySharing.h"
#include "platform/engine/Clock.h"
#include "platform/scripted/CallbackDelivery.h"

namespace attribution {

// The attribution SDK. Every call is recorded in order; any call can be told to throw
// AdjustException instead. Answers come after scripted virtual delays, on the main loop or on a
// thread of the SDK's own (SetCallbackThread). Calls are made on the main thread.
class Adjust {
 public:
  using AttributionCallback = std::function<void(std::optional<AdjustAttribution>)>;
  using IdCallback = std::function<void(std::optional<std::string>)>;

  enum class Kind {
    InitSdk,
    EndFirstSessionDelay,
    GetAttribution,
    GetAttributionWithTimeout,
    GetAdid,
    GetGoogleAdId,
    TrackThirdPartySharing,
    GdprForgetMe,
    TrackAdRevenue,
    TrackEvent
  };
  struct Call {
    Kind kind;
    std::int64_t timeoutMs = 0;  // attribution requests with a time limit
    engine::Duration at{0};      // the loop's clock when the call was made
  };

  // One scripted answer to an attribution request. Silent answers nothing; a request with a
  // time limit answers null at its limit when nothing (or something later) is scripted.
  struct AttributionAnswer {
    enum class Outcome { Record, Null, Silent, Throw };
    Outcome outcome = Outcome::Silent;
    AdjustAttribution record;
    engine::Duration delay{0};
    std::string error = "attribution request failed";  // Throw
  };
  // One scripted answer to an id request; nullopt in value is the SDK's null.
  struct IdAnswer {
    std::optional<std::string> value;
    bool silent = false;
    engine::Duration delay{0};
  };

  static void InitSdk(const AdjustConfig& config);
  static void EndFirstSessionDelay();
  static void GetAttribution(AttributionCallback callback);
  static void GetAttributionWithTimeout(std::int64_t timeoutMs, AttributionCallback callback);
  static void GetAdid(IdCallback callback);
  static void GetGoogleAdId(IdCallback callback);
  static void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing);
  static void GdprForgetMe();
  static void TrackAdRevenue(const AdjustAdRevenue& adRevenue);
  static void TrackEvent(const AdjustEvent& event);

  // Scripting and inspection of the stand-in.
  // Answers are used in order, one per request; with none left a request gets the silent answer.
  static void ScriptAttribution(AttributionAnswer answer);
  // Id answers are used in order; with none left, the standing answer (silent at first).
  static void ScriptAdid(IdAnswer answer);
  static void SetStandingAdid(IdAnswer answer);
  static void ScriptGoogleAdId(IdAnswer answer);
  static void SetStandingGoogleAdId(IdAnswer answer);
  // The SDK reports a changed attribution through the started configuration's callback, now.
  static void RaiseAttributionChanged(std::optional<AdjustAttribution> attribution);
  static void SetCallbackThread(scripted::CallbackThread thread);
  static void SetFailure(Kind kind, std::optional<std::string> message);
  static std::vector<Call> Calls();
  static std::vector<Call> Calls(Kind kind);
  static std::optional<AdjustConfig> StartedConfig();
  static std::vector<AdjustThirdPartySharing> SharingRecords();
  static std::vector<AdjustAdRevenue> AdRevenueRecords();
  // The events tracked, in order.
  static std::vector<AdjustEvent> TrackedEvents();
  static void ResetForTesting();
};

}  // namespace attribution
