/*
 * Checks the registry that collects Remote Config parameters from its modules, and the game's own
 * parameters within it. A module supplies its entries through a callback, and the registry turns
 * them into default values for the SDK or into current values. The two results treat duplicate
 * keys and null values differently, which explains the different counts below. The registry is
 * static, so each module a test adds has to be taken out again.
 */
#include <gtest/gtest.h>

#include "integration/RemoteConfig/RemoteConfigData.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace {

using Velmo::FirebaseService::RemoteConfig::Core::FirebaseDefaultValue;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigEntry;
using Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigParameter;
using Registry = Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigData;
using Game = sudoku::RemoteConfigData;

class RemoteConfigDataTest : public firebase_test::FirebaseFixture {
 protected:
  // A module left behind would change the key list and the counts of later tests in the same
  // process.
  ~RemoteConfigDataTest() override {
    for (int id : extraModules_) Registry::UnregisterModule(id);
  }
  // Keeps the id of the registration, the only handle by which the destructor can remove the
  // module.
  void AddModule(std::string name, Registry::Declarations declarations) {
    extraModules_.push_back(Registry::RegisterModule(std::move(name), std::move(declarations)));
  }
  std::vector<int> extraModules_;
};

TEST_F(RemoteConfigDataTest, TheRegistryListsTheRuntimesKeysFirstThenTheGames) {
  // The list below needs the game's module, so the test stops here if it has no registration.
  ASSERT_NE(Game::RegistrationId(), 0);
  std::vector<std::string> keys;
  for (const RemoteConfigEntry& entry : Registry::GetParameterProperties()) keys.push_back(entry.Key());
  // Compares the order as well as the names: a new parameter has to be entered at its own place.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "is_user_property_set", "block_device_list_android", "block_ram_list_android",
                      "ad_revenue_event_config", "app_open_ad_enabled", "app_open_ad_on_start_enabled",
                      "app_open_ad_on_resume_enabled", "app_open_ad_on_start_show_interval_in_hours",
                      "app_open_ad_on_resume_show_interval_in_seconds", "app_open_ad_safe_exist_interval_in_seconds",
                      "rc_privacy_delete_account_enabled", "rc_is_cloudx_active", "rc_nefta_config_json", "test_int",
                      "test_string", "test_bool"}));
}

TEST_F(RemoteConfigDataTest, TheDefaultsOfTheWholeAppInTheSdksForm) {
  auto defaults = Registry::GetDefaultValues();
  EXPECT_TRUE(log_.Contains("✅ Found 16 Remote Config parameters via Reflection"));
  // The values are typed: whole numbers are given as 64-bit integers, and the JSON settings stay
  // plain text.
  const std::map<std::string, FirebaseDefaultValue> expected = {
      {"is_user_property_set", false},
      {"block_device_list_android", std::string()},
      {"block_ram_list_android", std::string()},
      {"ad_revenue_event_config", std::string(R"({"admob":true,"admobBackfill":true,"max":true})")},
      {"app_open_ad_enabled", false},
      {"app_open_ad_on_start_enabled", false},
      {"app_open_ad_on_resume_enabled", false},
      {"app_open_ad_on_start_show_interval_in_hours", std::int64_t{1}},
      {"app_open_ad_on_resume_show_interval_in_seconds", std::int64_t{2}},
      {"app_open_ad_safe_exist_interval_in_seconds", std::int64_t{2}},
      {"rc_privacy_delete_account_enabled", true},
      {"rc_is_cloudx_active", false},
      {"rc_nefta_config_json", std::string(R"({"is_active":true,"is_optimization_enabled":true})")},
      {"test_int", std::int64_t{-1}},
      {"test_string", std::string("test default from local")},
      {"test_bool", false},
  };
  EXPECT_EQ(defaults, expected);
}

TEST_F(RemoteConfigDataTest, ADuplicateKeepsTheFirstDefaultAndTheLastCurrentValue) {
  // Static, so that the lambda can use them without a capture and they outlive the module that
  // lists them.
  static const RemoteConfigParameter<bool> duplicate("app_open_ad_enabled", true);
  static const RemoteConfigParameter<std::optional<std::string>> nullText("late_text", std::nullopt);
  AddModule("extra", [] {
    return std::vector<RemoteConfigEntry>{{"Duplicate", duplicate}, {"NullText", nullText}};
  });
  auto defaults = Registry::GetDefaultValues();
  EXPECT_EQ(log_.Count("Duplicate Remote Config key found: app_open_ad_enabled"), 1u);
  // The duplicate declares true, but the first declaration's false stands.
  EXPECT_EQ(defaults.at("app_open_ad_enabled"), FirebaseDefaultValue(false));
  EXPECT_FALSE(defaults.contains("late_text"));  // a null default is not registered
  // 18 declarations less the duplicate and the null default leave 16.
  EXPECT_TRUE(log_.Contains("✅ Found 16 Remote Config parameters via Reflection"));

  auto current = Registry::GetAllParameters();
  // One more than the defaults, because the null text is listed here. The duplicate shares its key
  // and adds nothing.
  EXPECT_EQ(current.size(), 17u);
  EXPECT_EQ(current.at("app_open_ad_enabled").Text(), "True");  // the later declaration's value
  EXPECT_TRUE(current.at("late_text").IsNone());
  EXPECT_EQ(current.at("test_string").Text(), "test default from local");
}

TEST_F(RemoteConfigDataTest, AModuleThatCannotBeInspectedIsSkipped) {
  // The return type has to be written out, since a lambda that only throws would be deduced as
  // void.
  AddModule("broken", []() -> std::vector<RemoteConfigEntry> { throw std::runtime_error("unreadable"); });
  // One failing callback costs only its own entries; those of the other modules are all still
  // there.
  EXPECT_EQ(Registry::GetDefaultValues().size(), 16u);
  EXPECT_TRUE(log_.Contains("Could not inspect 'broken' for Remote Config parameters: unreadable"));
}

TEST_F(RemoteConfigDataTest, TheGamesKeysReadTheirRemoteValues) {
  firebase::FirebaseRemoteConfig::SetActivatedValues(
      {{"test_int", "12"}, {"rc_nefta_config_json", R"({"is_active": false})"}, {"rc_is_cloudx_active", "true"}});
  EXPECT_EQ(Game::TestIntValue.Value(), 12);
  EXPECT_FALSE(Game::NeftaConfig.Value().IsActive);
  // The remote JSON leaves this field out, so it keeps the value true and does not fall to false.
  EXPECT_TRUE(Game::NeftaConfig.Value().IsOptimizationEnabled);
  EXPECT_TRUE(Game::IsCloudXActive.Value());
  // No remote value was activated for this key, so the local default is read.
  EXPECT_EQ(Game::TestStringValue.Value(), "test default from local");
}

}  // namespace
