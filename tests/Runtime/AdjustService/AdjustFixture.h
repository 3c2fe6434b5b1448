/*
 * Returns the statics behind attribution, segmentation and its configuration to a known state
 * around each test, and gives tests short ways to set inputs and read results. A test sets the
 * token and consent, scripts the answer the attribution SDK will give, runs the service, then
 * reads back the recorded analytics calls and queued QA messages. Consent is written to the device
 * preferences first and takes effect when it is published, so the publish helpers do both steps in
 * that order.
 */
#pragma once
// What the attribution, segmentation and social-start tests share: the analytics fixture plus
// fresh attribution and social SDK stand-ins, the runtime's dispatcher host, and helpers for
// the app token and the device's consent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/AdjustService/AdjustAdapter.h"
#include "Runtime/AdjustService/VelmoAdjustService.h"
#include "Runtime/AdjustService/VelmoUserSegmentationConfig.h"
#include "Runtime/AdjustService/VelmoUserSegmentationService.h"
#include "Runtime/FacebookService/FacebookService.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/attribution/Adjust.h"
#include "platform/social/SocialSdk.h"
#include "tests/Runtime/FirebaseService/FirebaseFixture.h"

namespace adjust_test {

using scripted::CallbackThread;

// Also called in the middle of a test, after an app restart, to act as a new launch. The
// dispatcher host is not covered here, so such a caller must run ThreadDispatcher::Init again, as
// the constructor does.
inline void ResetAttribution() {
  Velmo::AdjustAdapter::ResetForTesting();
  Velmo::VelmoUserSegmentationService::ResetForTesting();
  Velmo::VelmoUserSegmentationConfig::ResetForTesting();
  Velmo::FacebookService::ResetForTesting();
  attribution::Adjust::ResetForTesting();
  social::SocialSdk::ResetForTesting();
  Velmo::Test::LogDeliveryService::LogDeliveryServiceEnabled = false;
}

class AdjustFixture : public firebase_test::FirebaseFixture {
 protected:
  using Adapter = Velmo::AdjustAdapter;
  using Sdk = attribution::Adjust;
  using Answer = attribution::Adjust::AttributionAnswer;

  AdjustFixture() {
    ResetAttribution();
    Velmo::Utilities::ThreadDispatcher::Init();
  }
  ~AdjustFixture() override { ResetAttribution(); }

  // Game id and environment are fixed, so the token is the one input that varies. Set it before
  // AdjustPart1 runs.
  static void SetToken(const std::string& token) {
    struct Provider final : Velmo::Core::Config::IVelmoConfig {
      std::string token;
      std::string GameId() const override { return "game"; }
      std::string AdjustAppToken() const override { return token; }
      Velmo::Core::Config::AdjustEnvironment AdjustEnvironment() const override {
        return Velmo::Core::Config::AdjustEnvironment::Sandbox;
      }
    } provider;
    provider.token = token;
    Velmo::Core::Config::VelmoConfig::Instance().Apply(&provider);
  }

  // Consent published from the device: GDPR not applying (everything allowed), or applying with
  // these purposes and the ad vendor consented.
  void PublishNoGdpr() {
    WriteGdprApplies(0);
    Velmo::VelmoConsentState::PublishFromDevice();
  }
  void PublishGdpr(const std::string& purposes) {
    WriteConsent(purposes);
    Velmo::VelmoConsentState::PublishFromDevice();
  }
  // The file name is the package name plus "_preferences", and commit writes before it returns, so
  // a publish straight after sees the value. A failed assertion leaves this helper but not its
  // caller.
  void WriteGdprApplies(int applies) {
    auto activity = android::AndroidBridge::CurrentActivity();
    auto editor = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE).edit();
    editor.putInt("IABTCF_gdprApplies", applies);
    ASSERT_TRUE(editor.commit());
  }

  // Names of the analytics events the SDK received, in order.
  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& call : Calls(Kind::LogEvent)) names.push_back(call.name);
    return names;
  }
  // Exact name match; each comparison adds 0 or 1.
  static size_t CountEvent(const std::string& name) {
    size_t count = 0;
    for (const auto& event : EventNames()) count += event == name;
    return count;
  }
  std::vector<std::string> QaFailures() {
    std::vector<std::string> texts;
    for (auto& message : Queued("SDK_INIT"))
      if (message.data["success"] == "false") {
        // A failure without a text is kept as "", so the size of the result still equals the
        // number of failures.
        const auto* error = message.data["errorMessage"].As<std::string>();
        texts.push_back(error ? *error : "");
      }
    return texts;
  }
  // Fields not set here, such as the cost and click label, keep their defaults; a test fills them
  // in on the returned copy.
  static attribution::AdjustAttribution Record(const std::string& network, const std::string& campaign = "camp") {
    attribution::AdjustAttribution record;
    record.network = network;
    record.campaign = campaign;
    record.trackerName = "tracker";
    record.trackerToken = "tok";
    return record;
  }
  static Answer RecordAnswer(attribution::AdjustAttribution record, engine::Duration delay = engine::Duration{0}) {
    Answer answer;
    answer.outcome = Answer::Outcome::Record;
    answer.record = std::move(record);
    answer.delay = delay;
    return answer;
  }
  // An answer that carries no record, unlike a record whose fields are empty.
  static Answer NullAnswer() {
    Answer answer;
    answer.outcome = Answer::Outcome::Null;
    return answer;
  }
  // Keeps fractions: 1500 ms gives 1.5.
  double Seconds(engine::Duration d) const { return std::chrono::duration<double>(d).count(); }
};

}  // namespace adjust_test
