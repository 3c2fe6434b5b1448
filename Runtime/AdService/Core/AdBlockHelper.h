#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/NetworkRules.h"
#include "platform/analytics/Parameter.h"

namespace Velmo::AdService::Core {

// Switches ads off per network, ad type and waterfall position for named device models or for
// ranges of memory size, from two remote documents. Each document is read on the first check
// that needs it and, once parsed, held for the process; while its text is empty every check asks
// again. Every doubtful case answers not blocked; an unreadable document is logged at every
// check and reported to QA (once until the QA reset). Main thread only, no locks.
class AdBlockHelper {
 public:
  using TextGetter = std::function<std::string()>;
  using EventAction = std::function<void(const std::string&, const std::vector<firebase::Parameter>&)>;

  static constexpr char IsLoggedDeviceModelBeforeKey[] = "isLoggedDeviceModelBefore";
  static const char* const BLOCK_DEVICE_LIST_JSON;
  static const char* const BLOCK_RAM_LIST_JSON;

  // Stores the getters and the event action; nothing is read here.
  static void Init(TextGetter deviceJsonGetter, TextGetter ramJsonGetter, EventAction logFirebaseEventAction);
  // Whether this device may not use the network's ad type (at a 1-based waterfall position, or 0).
  static bool IsAdTypeBlocked(const std::string& adNetwork, const std::string& adType, std::int32_t adIndex);
  // The device line at every call; the "c_deviceModel" event once per install.
  static void LogDeviceModelIfNotLoggedBefore();

  // Back to the state of a fresh process (tests).
  static void ResetForTesting();

 private:
  static bool IsAdTypeBlockedForDevice(const std::string& deviceModel, const std::string& adNetwork,
                                       const std::string& adType);
  static bool IsAdTypeBlockedForRam(std::int32_t deviceRam, const std::string& adNetwork, const std::string& adType,
                                    std::int32_t adIndex);
  static const DeviceBlocked* GetDeviceBlocked();
  static const RamBlocked* GetRamBlocked();
  static bool IsLoggedDeviceModelBefore();
  static void SetIsLoggedDeviceModelBefore(bool logged);

  static inline TextGetter _deviceJsonGetter, _ramJsonGetter;
  static inline EventAction _logFirebaseEventAction;
  static inline bool IsInitialized = false;
  static inline std::optional<DeviceBlocked> _deviceBlocked;
  static inline std::optional<RamBlocked> _ramBlocked;
};

}  // namespace Velmo::AdService::Core
