#pragma once
#include "tests/support/EngineFixture.h"

namespace testing_support {

// A booted engine with both ad SDK stand-ins as a new process has them: no calls, no scripts,
// no ads on screen, no subscribers; every request fills after the default delay.
class AdSdkFixture : public EngineFixture {
 public:
  static void ResetAdSdks();

 protected:
  AdSdkFixture();
  ~AdSdkFixture() override;
};

}  // namespace testing_support
