#pragma once
#include <filesystem>

#include "Runtime/Utilities/AppInitializer.h"
#include "platform/consent/ConsentScript.h"
#include "tests/Runtime/AdService/MediationFixture.h"

namespace startup_test {

// A booted engine on which the whole start-up can run: every service, SDK stand-in and scheduler
// of the runtime as a new process has them, the runtime's dispatcher running.
class StartupFixture : public ad_service_test::MediationFixture {
 protected:
  StartupFixture();
  ~StartupFixture() override;

  // Every process-wide state of the start-up's services and stand-ins back to a new process's.
  static void ResetProcess();
  // Ends this engine and boots a new process on an empty data folder, by default the fixture's.
  void NewProcess(const std::filesystem::path& dataFolder = {});
  // The first scene's start-up object.
  Velmo::Utilities::AppInitializer& Place(Velmo::Utilities::AppInitializer::SceneSettings settings = {});
  // The start-up wrote its closing line.
  bool Summarized();
  // Runs until the summary or the virtual limit; whether it came.
  bool RunUntilSummary(engine::Duration limit);
  // What a consent flow leaves where the regulation applies: the status and whether ads may be requested.
  static consent::ConsentOutcome GdprOutcome(consent::ConsentStatus status, bool canRequestAds);
};

}  // namespace startup_test
