#pragma once
// What the analytics-service tests share: a booted engine on virtual time whose analytics SDK,
// consent state, QA collector and analytics service all start as in a fresh process, with the
// runtime logging at Debug so the adapters' lines are seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/FirebaseService/Analytics/AnalyticsEvents.h"
#include "Runtime/FirebaseService/RemoteConfig/Core/RemoteConfigData.h"
#include "Runtime/FirebaseService/VelmoFirebaseService.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoGdprManager.h"
#include "Runtime/Test/LogDeliveryService.h"
#include "Runtime/Test/VelmoLoggingCollector.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseApp.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/android/AndroidBridge.h"
#include "platform/consent/ConsentInformation.h"
#include "tests/support/QaRecords.h"
#include "tests/support/EngineFixture.h"

namespace firebase_test {

inline void ResetProcess() {
  Velmo::VelmoFirebaseService::ResetForTesting();
  Velmo::FirebaseService::Analytics::AnalyticsEvents::ResetForTesting();
  Velmo::FirebaseService::RemoteConfig::Core::RemoteConfigData::CachedValues.clear();
  Velmo::Test::VelmoLoggingCollector::ResetForTesting();
  Velmo::VelmoConsentState::ResetForTesting();
  Velmo::VelmoGdprManager::ResetDoNotSellForTesting();
  consent::ConsentInformation::Reset();
  firebase::FirebaseApp::ResetForTesting();
  firebase::FirebaseAnalytics::ResetForTesting();
  firebase::FirebaseRemoteConfig::ResetForTesting();
  Velmo::Core::Config::VelmoConfig::ResetForTesting();
}

class FirebaseFixture : public testing_support::EngineFixture {
 protected:
  using Service = Velmo::VelmoFirebaseService;
  using Collector = Velmo::Test::VelmoLoggingCollector;
  using Kind = firebase::AnalyticsCall::Kind;

  FirebaseFixture() {
    ResetProcess();
    engine::Application::Facts().isDevelopmentBuild = true;
  }
  ~FirebaseFixture() override { ResetProcess(); }

  // A new process on the same device: the engine, the SDK's memory and the service start over.
  void RestartApp() {
    ResetProcess();
    Restart();
    qa_.Reset();
  }

  static void EnableQa() { Velmo::Test::LogDeliveryService::LogDeliveryServiceEnabled = true; }
  // The QA records of one type that delivery has taken in, oldest first.
  std::vector<qa_test::RecordView> Queued(const std::string& logType) { return qa_.Views(logType); }

  static void ScriptFetch(firebase::FetchOutcome outcome, std::map<std::string, std::string> values = {},
                          engine::Duration delay = engine::Duration{0}) {
    firebase::FetchScript script;
    script.outcome = outcome;
    script.values = std::move(values);
    script.delay = delay;
    firebase::FirebaseRemoteConfig::ScriptFetch(std::move(script));
  }

  // Starts the service and runs the loop until the start has ended.
  bool Start() { return engine::RunToCompletion(Service::InitializeAsync()); }
  bool Fetch() { return engine::RunToCompletion(Service::FetchRemoteConfigAsync()); }

  // The IAB keys of a device whose consent form found GDPR applying and left these purposes.
  void WriteConsent(const std::string& purposes, bool googleConsented = true) {
    auto activity = android::AndroidBridge::CurrentActivity();
    auto editor = activity.getSharedPreferences(activity.getPackageName() + "_preferences",
                                                android::Activity::MODE_PRIVATE)
                      .edit();
    std::string vendors(800, '0');
    if (googleConsented) vendors[754] = '1';
    editor.putInt("IABTCF_gdprApplies", 1).putString("IABTCF_PurposeConsents", purposes);
    editor.putString("IABTCF_VendorConsents", vendors);
    ASSERT_TRUE(editor.commit());
  }

  static std::vector<firebase::AnalyticsCall> Calls(Kind kind) { return firebase::FirebaseAnalytics::Calls(kind); }

  qa_test::QaSession qa_{false};
};

}  // namespace firebase_test
