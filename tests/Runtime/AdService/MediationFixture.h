#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/AdService/Core/VelmoAdSettings.h"
#include "tests/Runtime/AdService/AdServiceFixture.h"

namespace ad_service_test {

// The ad fixture with the runtime's dispatcher running and the adapters', strategy's, analytics'
// and attribution's process-wide state fresh. Ad unit ids of the settings: "max-banner",
// "max-inter", "max-rewarded", "bf-banner", "bf-inter" and the rewarded list "bf-rw-a",
// "bf-rw-b".
class MediationFixture : public AdServiceFixture {
 protected:
  MediationFixture();
  ~MediationFixture() override;

  static std::shared_ptr<Velmo::AdService::Core::VelmoAdSettings> Settings(const std::string& extraJson = {});
  // Registers the settings the adapters read, as a strategy's Init would.
  static void UseSettings(std::shared_ptr<const Velmo::AdService::Core::VelmoAdSettings> settings);
  // The device's consent publication, with GDPR applying or not.
  void PublishConsent(bool gdprApplies);
  // Runs frame by frame until the count reaches n; the virtual time (s) when it did, or -1.
  double RunUntilCount(const std::function<size_t()>& count, size_t n, double limitSeconds = 300);
  // The gaps (s) between the first `loads` + 1 calls counted.
  std::vector<double> Gaps(const std::function<size_t()>& count, size_t gaps, double limitSeconds = 600);
  // The device's block list switches these (network, type) pairs off.
  void Block(std::vector<std::pair<std::string, std::string>> blocked);

 private:
  static void ResetMediationState();
};

// True when the gap is the expected number of seconds, give or take the frames and SDK passes
// of the loop.
bool NearSeconds(double gap, double seconds);

}  // namespace ad_service_test
