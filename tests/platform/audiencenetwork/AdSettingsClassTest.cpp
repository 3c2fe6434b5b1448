/*
 * Checks that accepted calls are recorded in order, that a scripted failure throws and leaves no
 * record, and that the native handle count returns to zero.
 */
#include <gtest/gtest.h>

#include "platform/audiencenetwork/AdSettingsClass.h"
#include "tests/support/EngineFixture.h"

namespace {

using audiencenetwork::AdSettingsClass;

class AdSettingsClassTest : public testing_support::EngineFixture {
 protected:
  AdSettingsClassTest() { AdSettingsClass::ResetForTesting(); }
  ~AdSettingsClassTest() override { AdSettingsClass::ResetForTesting(); }
};

TEST_F(AdSettingsClassTest, CallsAreRecordedAFailureThrowsAndEveryHandleIsReleased) {
  {
    // The inner block ends this object's life before the handles are counted again, so its
    // destructor must have released the one it opened.
    AdSettingsClass settings;
    EXPECT_EQ(AdSettingsClass::OpenHandles(), 1);
    settings.SetDataProcessingOptions({"LDU"}, 0, 0);
    AdSettingsClass::SetFailure("no such class");
    EXPECT_THROW(settings.SetDataProcessingOptions({}, 1, 1000), std::runtime_error);
    AdSettingsClass::SetFailure(std::nullopt);
    settings.SetDataProcessingOptions({}, 0, 0);
  }
  EXPECT_EQ(AdSettingsClass::OpenHandles(), 0);
  EXPECT_EQ(AdSettingsClass::Calls(), (std::vector<AdSettingsClass::Call>{{{"LDU"}, 0, 0}, {{}, 0, 0}}));
}

}  // namespace
