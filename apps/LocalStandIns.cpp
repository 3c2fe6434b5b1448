#include "apps/LocalStandIns.h"

#include "Runtime/Privacy/VelmoConsentState.h"
#include "apps/ConsentFormScreen.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FirebaseRemoteConfig.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/android/AndroidBridge.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentInformation.h"
#include "platform/engine/LoadHooks.h"
#include "platform/social/SocialSdk.h"

namespace sudoku {

namespace {
using consent::ConsentAnswer;
using consent::ConsentOutcome;
using consent::ConsentScript;
using consent::ConsentStatus;
using consent::PrivacyOptionsRequirementStatus;
using scripted::CallbackThread;
using State = Velmo::VelmoConsentState;

constexpr char kAllPurposes[] = "1111111111";

// The statuses a stored choice leaves for later updates; its keys are on the device already.
ConsentOutcome Obtained() {
  ConsentOutcome obtained;
  obtained.status = ConsentStatus::Obtained;
  obtained.privacyOptions = PrivacyOptionsRequirementStatus::Required;
  obtained.canRequestAds = true;
  return obtained;
}
}  // namespace

ConsentOutcome LocalStandIns::Choice(const std::string& purposes) {
  ConsentOutcome choice = Obtained();
  // The TC string encodes the choice, as a real one does.
  choice.iabKeys = {{State::KeyGdprApplies, 1},
                    {State::KeyTcString, std::string(TcString) + purposes},
                    {State::KeyPurposeConsents, purposes}};
  return choice;
}

void LocalStandIns::PresentForm(const consent::FormRequest& request) {
  ConsentFormScreen::Show(request.privacyOptions, [answer = request.answer](std::optional<std::string> purposes) {
    answer(purposes ? std::optional<ConsentOutcome>(Choice(*purposes)) : std::nullopt);
  });
}

void LocalStandIns::Script(FormAnswer forms) {
  auto& consent = ConsentScript::Shared();
  consent.SetDefault(ConsentScript::Operation::Update,
                     ConsentAnswer::Success(ConsentUpdateDelay, CallbackThread::SdkThread));
  // Without a person the player reads the form for a moment and allows everything; a person's
  // form is drawn after that moment and waits for the answer.
  if (forms == FormAnswer::Person) consent.SetFormPresenter(&LocalStandIns::PresentForm);
  consent.SetDefault(ConsentScript::Operation::LoadAndShowIfRequired,
                     ConsentAnswer::Success(ConsentFormDelay, CallbackThread::SdkThread));
  consent.SetDefault(ConsentScript::Operation::ShowPrivacyOptions,
                     ConsentAnswer::Success(ConsentFormDelay, CallbackThread::SdkThread));
  ConsentOutcome required;
  required.status = ConsentStatus::Required;
  required.privacyOptions = PrivacyOptionsRequirementStatus::Required;
  consent.SetAfterUpdate(required);
  consent.SetAfterForm(Choice(kAllPurposes));
  engine::LoadHooks::Register(engine::LoadStage::BeforeSceneLoad, "LocalStandIns.RecallStoredConsent",
                              &LocalStandIns::RecallStoredConsent);

  // Every fetch finds the same values on the server.
  firebase::FirebaseRemoteConfig::SetStandingFetch(
      firebase::FetchScript{firebase::FetchOutcome::Success,
                            {{"rc_privacy_delete_account_enabled", "true"}, {"rc_local_notification_after_days", "0"}},
                            FirstFetchDelay,
                            {},
                            {}});
  firebase::FirebaseAnalytics::SetEventEcho(true);
  // The player takes a moment to answer the notification permission, then allows it.
  notifications::NotificationCenter::SetRequestAnswer(notifications::PermissionStatus::Allowed, PermissionAnswerDelay);

  using attribution::Adjust;
  Adjust::SetCallbackThread(CallbackThread::SdkThread);
  Adjust::SetStandingAdid({std::string(AdjustId), false, {}});
  Adjust::SetStandingGoogleAdId({std::string(AdvertisingId), false, {}});
  attribution::AdjustAttribution organic;
  organic.trackerName = "Organic";
  organic.network = "Organic";
  organic.campaign = "";
  Adjust::ScriptAttribution({Adjust::AttributionAnswer::Outcome::Record, organic, AttributionDelay, {}});

  social::SocialSdk::ScriptInit({social::SocialSdk::InitAnswer::Outcome::Success, SocialStartDelay});
  // The ad SDKs start at once and fill every request by default.
}

// The choice the form stored, read back as the SDK does when a process starts; nothing stored
// leaves the SDK knowing nothing until its update.
void LocalStandIns::RecallStoredConsent() {
  auto activity = android::AndroidBridge::CurrentActivity();
  auto device = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
  bool stored = false;
  try {
    stored = !device.getString(State::KeyTcString, "").empty();
  } catch (const std::exception&) {
    stored = false;  // an unreadable store is no consent
  }
  auto& consent = ConsentScript::Shared();
  if (!stored) {
    consent.SetState(ConsentStatus::Unknown, PrivacyOptionsRequirementStatus::Unknown, false);
    return;
  }
  const auto obtained = Obtained();
  consent.SetState(obtained.status, obtained.privacyOptions, obtained.canRequestAds);
  consent.SetAfterUpdate(obtained);
}

}  // namespace sudoku
