#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Velmo::Api::Core::Services {

// A scene component that shows a game how to use the back-end services through VelmoApi: while
// enabled it logs the confirmed login and every profile the profile service keeps, and
// SampleMethods (public, for a control to call) runs a progress record and the user-tag calls.
class SampleVelmoApi : public engine::Behaviour {
 public:
  static constexpr const char* DemoTag = "sample_tag";

  void OnEnable() override;
  void OnDisable() override;

  // Sends a level-complete record for level 11, reads the user tag and logs it, then saves the
  // demo tag without a company. A failure of any call fails the task.
  engine::Task<void> SampleMethods();

 private:
  uint64_t authenticated_ = 0;  // 0: nothing stored (the handler ran at once)
  engine::Subscription profileUpdated_;
};

}  // namespace Velmo::Api::Core::Services
