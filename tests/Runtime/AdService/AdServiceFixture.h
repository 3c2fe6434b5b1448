#pragma once
#include "tests/support/AdSdkFixture.h"

namespace ad_service_test {

// A booted engine with both ad SDK stand-ins and every process-wide state of the ad layer as a
// new process has them.
class AdServiceFixture : public testing_support::AdSdkFixture {
 public:
  // Every process-wide state of the ad layer back to a fresh process's.
  static void ResetAdState();

 protected:
  AdServiceFixture();
  ~AdServiceFixture() override;
  // The user's do-not-sell choice as the device's legacy preference holds it.
  void SetDoNotSell(bool doNotSell);
};

}  // namespace ad_service_test
