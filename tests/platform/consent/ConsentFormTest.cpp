/*
 * Checks consent forms that wait for a person's answer. The fixture's presenter keeps each form
 * request in presented_, the test answers it by hand, and the form's own callback then adds an
 * entry to dismissals_. Callbacks and results are checked after RunUntilIdle() has let the queued
 * work finish. An answer with a choice changes the status and the stored keys, while one without a
 * choice leaves both alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/android/AndroidBridge.h"
#include "platform/consent/ConsentForm.h"
#include "platform/consent/ConsentInformation.h"
#include "tests/support/EngineFixture.h"

namespace {

using consent::ConsentAnswer;
using consent::ConsentForm;
using consent::ConsentInformation;
using consent::ConsentOutcome;
using consent::ConsentScript;
using consent::ConsentStatus;
using consent::FormRequest;

// Forms put in front of a person: the presenter holds each request until the test answers it.
class ConsentFormTest : public testing_support::EngineFixture {
 protected:
  // The status is set to Required so that LoadAndShowConsentFormIfRequired has a reason to present
  // a form.
  ConsentFormTest() {
    ConsentInformation::ResetForTesting();
    ConsentScript::Shared().SetFormPresenter([this](FormRequest request) { presented_.push_back(std::move(request)); });
    ConsentInformation::SetConsentStatus(ConsentStatus::Required);
  }
  ~ConsentFormTest() override { ConsentInformation::ResetForTesting(); }

  // A choice that still allows ad requests. Status, permission and stored keys are separate
  // fields, so the test checks each of them after the answer.
  static ConsentOutcome Refusal() {
    ConsentOutcome choice;
    choice.status = ConsentStatus::Obtained;
    choice.canRequestAds = true;
    choice.iabKeys = {{"IABTCF_PurposeConsents", std::string("0000000000")}};
    return choice;
  }
  // Reads the app's default preferences store directly instead of asking the consent classes,
  // which shows that the choice really reached the place where other code looks for it.
  static std::string StoredPurposes() {
    auto activity = android::AndroidBridge::CurrentActivity();
    return activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE)
        .getString("IABTCF_PurposeConsents", "");
  }

  std::vector<FormRequest> presented_;
  std::vector<std::optional<std::string>> dismissals_;
};

TEST_F(ConsentFormTest, ThePersonsFirstAnswerStoresTheChoiceAndAnswersTheFormOnce) {
  ConsentForm::LoadAndShowConsentFormIfRequired([this](std::optional<std::string> error) { dismissals_.push_back(error); });
  ASSERT_TRUE(RunUntilIdle());
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(presented_.size(), 1u);
  EXPECT_FALSE(presented_[0].privacyOptions);
  EXPECT_TRUE(dismissals_.empty()) << "the form waits for the person";

  presented_[0].answer(Refusal());
  presented_[0].answer(std::nullopt);  // a second answer changes nothing
  ASSERT_TRUE(RunUntilIdle());
  // One entry holding nullopt means that the form was dismissed once without an error. An empty
  // list would mean that the callback never ran.
  EXPECT_EQ(dismissals_, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
  EXPECT_EQ(StoredPurposes(), "0000000000");

  // Later updates report the stored choice; no form is required any more.
  ConsentInformation::Update({}, [](std::optional<std::string>) {});
  // The callback still runs when no form is needed: the dismissals grow to two while presented_
  // stays at one.
  ConsentForm::LoadAndShowConsentFormIfRequired([this](std::optional<std::string> error) { dismissals_.push_back(error); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(presented_.size(), 1u);
  EXPECT_EQ(dismissals_.size(), 2u);
}

TEST_F(ConsentFormTest, AFormClosedWithoutAChoiceKeepsWhatWasStored) {
  // This form is opened at the person's wish, and privacyOptions marks the request so that a
  // presenter can tell it from the required one.
  ConsentForm::ShowPrivacyOptionsForm([this](std::optional<std::string> error) { dismissals_.push_back(error); });
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(presented_.size(), 1u);
  EXPECT_TRUE(presented_[0].privacyOptions);
  // Answering nullopt closes the form without a choice. That is not an error, so the callback gets
  // nullopt too, and the status stays Required.
  presented_[0].answer(std::nullopt);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(dismissals_, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  EXPECT_EQ(StoredPurposes(), "");
}

// A scripted failure still fails as scripted: the person never sees that form.
TEST_F(ConsentFormTest, AScriptedErrorIsNotPutInFrontOfThePerson) {
  // The queued answer takes precedence over the presenter for this one operation. Its error text
  // must reach the callback unchanged.
  ConsentScript::Shared().Queue(ConsentScript::Operation::LoadAndShowIfRequired, ConsentAnswer::Error("form failed"));
  ConsentForm::LoadAndShowConsentFormIfRequired([this](std::optional<std::string> error) { dismissals_.push_back(error); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(presented_.empty());
  EXPECT_EQ(dismissals_, (std::vector<std::optional<std::string>>{std::string("form failed")}));
}

}  // namespace
