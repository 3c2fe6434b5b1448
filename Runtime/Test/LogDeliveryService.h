#pragma once
#include <atomic>

namespace Velmo::Test {

// Delivery of QA logs to the paired test service.
class LogDeliveryService {
 public:
  // True while QA log delivery is switched on for this device; the gate of all QA reporting.
  static inline std::atomic<bool> LogDeliveryServiceEnabled{false};
};

}  // namespace Velmo::Test
