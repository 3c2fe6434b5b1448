/*
 * Runs the first consent flow, its timed and focus retries and the privacy form against scripted
 * SDK answers, and checks log lines, SDK calls and published consent. A test sets its script
 * before StartFlow or the form call, because answers are taken from the queue in order and then
 * from the operation's default. RunFor then moves time past the points of interest: a retry tick
 * each 30 s, a 60 s limit on an attempt and a 600 s limit on the privacy form. Retries are counted
 * from the log, so clearing the log also restarts that count.
 */
#include <gtest/gtest.h>

#include "Runtime/Privacy/PrivacySettingsButton.h"
#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Utilities/ThreadDispatcher.h"
#include "platform/engine/Application.h"
#include "tests/Runtime/Privacy/ConsentFlowFixture.h"
#include "tests/support/QaRecords.h"

namespace {

using namespace consent_test;
using scripted::CallbackThread;
using Velmo::VelmoConsentState;
using Velmo::VelmoGdprManager;

class ConsentFlowTest : public ConsentFlowFixture {
 protected:
  // A new process for the next case of a table.
  void NewProcess() {
    // The consent statics are reset after the restart and before the dispatcher starts again. The
    // log and completions_ belong to the fixture and would otherwise carry the last case's counts
    // into this one.
    Restart();
    VelmoGdprManager::ResetForTesting();
    consent::ConsentInformation::ResetForTesting();
    VelmoConsentState::ResetForTesting();
    Velmo::Utilities::ThreadDispatcher::Init();
    log_.Clear();
    completions_ = 0;
  }
};

TEST_F(ConsentFlowTest, EachFirstFlowOutcomeEndsTheStepWithItsLineAndQaRecord) {
  struct Case {
    const char* name;
    ConsentAnswer update;
    // Empty when the answer changes no status: the offline case still reports ump=Unknown.
    std::optional<ConsentOutcome> afterUpdate;
    ConsentAnswer form;
    std::optional<ConsentOutcome> afterForm;
    // Must follow the log prefix directly. Texts that end in "durationMs=" stop before the value,
    // which depends on timing.
    std::string line;
    std::string severity;
    // Stays empty for cases that expect no error text, and the check is then skipped.
    std::string error = {};
  };
  const auto sdk = CallbackThread::SdkThread;
  const std::vector<Case> cases = {
      {"returning player", ConsentAnswer::Success(engine::milliseconds(200), sdk),
       Outcome(ConsentStatus::Obtained, true), ConsentAnswer::Success(engine::milliseconds(300), sdk), std::nullopt,
       "outcome=previous_consent ump=Obtained privacyOptions=Required canRequestAds=True", "INFO"},
      {"form gathered", ConsentAnswer::Success({}, sdk), Outcome(ConsentStatus::Required, false),
       ConsentAnswer::Success(engine::seconds(3), sdk), Outcome(ConsentStatus::Obtained, true),
       "outcome=consent_gathered ump=Obtained privacyOptions=Required canRequestAds=True durationMs=", "INFO"},
      {"form refused", ConsentAnswer::Success(), Outcome(ConsentStatus::Required, false), ConsentAnswer::Success(),
       Outcome(ConsentStatus::Required, false), "outcome=cannot_request_ads ump=Required", "WARN"},
      {"offline", ConsentAnswer::Error("no network", engine::seconds(1), sdk), std::nullopt, ConsentAnswer::Success(),
       std::nullopt, "outcome=update_error ump=Unknown privacyOptions=Unknown canRequestAds=False durationMs=",
       "WARN", " error=no network"},
      {"form broken", ConsentAnswer::Success(), Outcome(ConsentStatus::Required, false), ConsentAnswer::Error("form failed"),
       std::nullopt, "outcome=form_error ump=Required privacyOptions=Required canRequestAds=False durationMs=",
       "WARN", " error=form failed"},
      // Thrown on the SDK's thread, where nothing else would catch it.
      {"form call throws", ConsentAnswer::Success(engine::milliseconds(100), sdk), Outcome(ConsentStatus::Required, false),
       ConsentAnswer::Throw("form unavailable"), std::nullopt, "outcome=form_error ump=Required", "WARN",
       " error=form unavailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess();
    qa_test::QaSession qa;
    Script().Queue(Op::Update, c.update);
    Script().SetAfterUpdate(c.afterUpdate);
    Script().Queue(Op::LoadAndShowIfRequired, c.form);
    Script().SetAfterForm(c.afterForm);
    StartFlow();
    // Five seconds outlast the slowest script, a 3 s form, yet end well before the first retry at
    // 30 s. The one completion and the one outcome line can therefore come only from the first
    // flow.
    RunFor(engine::seconds(5));
    EXPECT_EQ(completions_, 1);
    EXPECT_TRUE(VelmoGdprManager::IsInitialized());
    // The colon after "flow" matters: a retry's start is logged as "Consent flow retry: started"
    // and doesn't match this prefix.
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow: "), 1u);
    EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Consent flow: " + c.line)) << testing::PrintToString(log_.Texts());
    if (!c.error.empty()) {
      EXPECT_TRUE(log_.Contains(c.error));
    }
    auto records = qa.Views("CONSENT_RESULT");
    // Fatal because records[0] is read next; a failure here also ends the remaining cases.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, c.severity);
  }
}

TEST_F(ConsentFlowTest, TheCompletionRunsBeforeTheInitializedSwitchAndItsSubscribers) {
  Script().SetAfterUpdate(Outcome(ConsentStatus::Obtained, true));
  std::vector<std::string> order;
  auto sub = VelmoGdprManager::SubscribeOnInitialize([&] { order.push_back("subscriber"); });
  VelmoGdprManager::Instance().Init([&] {
    // Reads the switch from inside the completion, so the recorded word tells whether
    // IsInitialized() had already turned true at that moment.
    order.push_back(VelmoGdprManager::IsInitialized() ? "completion after switch" : "completion");
  });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(order, (std::vector<std::string>{"completion", "subscriber"}));
  int late = 0;
  // Subscribing after initialization runs the callback within the call: no frame passes before
  // late is checked.
  auto none = VelmoGdprManager::SubscribeOnInitialize([&] { ++late; });
  EXPECT_EQ(late, 1);
  // The consent request is built anew with the debug settings each time.
  auto parameters = Script().UpdateParameters();
  // One flow makes one update request, and the size must hold before parameters[0] is read.
  ASSERT_EQ(parameters.size(), 1u);
  EXPECT_EQ(parameters[0].consentDebugSettings.debugGeography, consent::DebugGeography::EEA);
  EXPECT_EQ(parameters[0].consentDebugSettings.testDeviceHashedIds.size(), 1u);
  EXPECT_FALSE(parameters[0].tagForUnderAgeOfConsent);
}

TEST_F(ConsentFlowTest, TimedRetriesStopAtTenAndOfflineTicksAreNotCounted) {
  Script().SetDefault(Op::Update, ConsentAnswer::Error("no network"));
  StartFlow();
  RunFor(engine::seconds(1));
  ASSERT_EQ(completions_, 1);
  auto& facts = engine::Application::Facts();
  facts.internetReachability = engine::NetworkReachability::NotReachable;
  // Time goes from 1 s to 96 s, so the ticks at 30, 60 and 90 s all fall in the offline stretch
  // and start nothing.
  RunFor(engine::seconds(95));
  EXPECT_EQ(Retries(), 0u);
  facts.internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  // Thirty minutes hold about 60 ticks, far more than ten, so the limit is what stops the count.
  // Had the three offline ticks been counted, only seven retries would remain.
  RunFor(std::chrono::minutes(30));
  EXPECT_EQ(Retries(), 10u);
  EXPECT_EQ(log_.Count("outcome=retry_update_error"), 10u);
  // The routine has ended: the loop reaches idle.
  EXPECT_TRUE(RunUntilIdle());
}

TEST_F(ConsentFlowTest, ARetryWhoseFormCallThrowsEndsAndTheNextOneRuns) {
  // The first flow uses up this error. The retries get the successful default, so the first form
  // call, the one that throws, happens inside the first retry.
  Script().Queue(Op::Update, ConsentAnswer::Error("no network"));
  Script().SetDefault(Op::Update, ConsentAnswer::Success({}, CallbackThread::SdkThread));
  Script().Queue(Op::LoadAndShowIfRequired, ConsentAnswer::Throw("form unavailable"));
  StartFlow();
  RunFor(engine::seconds(31));
  EXPECT_EQ(Retries(), 1u);
  EXPECT_TRUE(log_.Contains("outcome=retry_form_error")) << testing::PrintToString(log_.Texts());
  EXPECT_TRUE(log_.Contains(" error=form unavailable"));
  // Brings the time to 61 s, past the tick at 60 s. If the throw had left the first attempt marked
  // as running, that tick would start nothing and the count would stay at 1.
  RunFor(engine::seconds(30));
  EXPECT_EQ(Retries(), 2u);
}

TEST_F(ConsentFlowTest, ARetryWhoseAnswerNeverComesEndsAtItsTimeOutAndItsLateAnswerIsIgnored) {
  Script().Queue(Op::Update, ConsentAnswer::Error("no network"));
  // The first retry's answer comes long after its attempt has ended; it would allow ads.
  Script().Queue(Op::Update, ConsentAnswer::Success(engine::seconds(200), CallbackThread::SdkThread));
  Script().SetDefault(Op::Update, ConsentAnswer::Error("no network"));
  StartFlow();
  RunFor(engine::seconds(31));
  ASSERT_EQ(Retries(), 1u);
  // The attempt began at 30 s and ends at 90 s; this stops at 91 s, just after its time-out.
  RunFor(engine::seconds(60));
  EXPECT_TRUE(log_.Contains("outcome=retry_update_error")) << testing::PrintToString(log_.Texts());
  EXPECT_TRUE(log_.Contains(" error=consent flow retry not answered within 60 s"));
  // Ends at 235 s, five seconds after the late answer, so any effect of that answer would show in
  // the checks below.
  RunFor(engine::seconds(144));
  // Retries at 30 s (ended at 90 s), then at least at 120, 150, 180 and 210 s; the late answer
  // came at 230 s.
  EXPECT_GE(Retries(), 5u);
  // Start lines and outcome lines must balance. If the late answer ended its attempt a second
  // time, there would be one outcome too many.
  EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow: outcome=retry_"), Retries()) << "each attempt ends once";
  auto calls = Script().Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadAndShowConsentFormIfRequired"), 0) << "the late answer showed no form";
}

TEST_F(ConsentFlowTest, AFormAnsweredAfterItsFlowOrAttemptEndedIsPublishedAndHoldsRetriesWhileUp) {
  struct Case {
    const char* name;
    bool firstUpdateFails;   // so the form comes up in the first retry instead
    bool endFirstFlowAt60s;  // the start-up stops waiting for the first flow
    int formAnsweredAt;      // seconds; the form is answered 100 s after it came up
    size_t retries;          // started by the end
  };
  const std::vector<Case> cases = {
      // The retry tick at 90 s finds the form still up.
      {"the first flow's form", false, true, 100, 0},
      // The first retry (30 s) ends at its time-out (90 s); the tick at 120 s finds the form up.
      {"a retry's form", true, false, 130, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess();
    // Nothing of the case before on the device.
    Write(VelmoConsentState::KeyPurposeConsents, "");
    // Preferences outlive a process. The first case's form leaves purpose 1 granted, which would
    // make the check before the second case's answer fail.
    Write(VelmoConsentState::KeyTcString, "");
    if (c.firstUpdateFails) Script().Queue(Op::Update, ConsentAnswer::Error("no network"));
    Script().SetAfterUpdate(Outcome(ConsentStatus::Required, false));
    Script().Queue(Op::LoadAndShowIfRequired,
                   ConsentAnswer::Success(engine::seconds(100), CallbackThread::SdkThread));
    Script().SetAfterForm(Outcome(ConsentStatus::Obtained, true));
    StartFlow();
    RunFor(engine::seconds(60));
    // Ends the flow while its form is still on screen. In the other case the first flow has
    // already ended with its update error.
    if (c.endFirstFlowAt60s) VelmoGdprManager::Instance().EndFirstFlowUnanswered("timed out");
    // Stops 5 s before the form is answered: 60 + 100 - 65 = 95 s in the first case and 60 + 130 -
    // 65 = 125 s in the second.
    RunFor(engine::seconds(c.formAnsweredAt - 65));
    EXPECT_FALSE(VelmoConsentState::Current()->HasPurposeConsent(1));
    // Now 5 s past the answer, at 105 s or 135 s. The flow or attempt that showed the form has
    // ended by then, so publishing must not depend on it still running.
    RunFor(engine::seconds(10));
    EXPECT_TRUE(VelmoConsentState::Current()->HasPurposeConsent(1)) << "the player's late answer is published";
    RunFor(engine::seconds(120));
    EXPECT_EQ(Retries(), c.retries);
    auto calls = Script().Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadAndShowConsentFormIfRequired"), 1)
        << "no second form while the first was up";
    // One line for the first flow plus one per retry, so 1 and 2 here; the late form answer must
    // not add another.
    EXPECT_EQ(log_.Count("[VelmoSdkCheck] Consent flow: "), 1u + c.retries) << "each flow and attempt ends once";
  }
}

TEST_F(ConsentFlowTest, APrivacyFormNeverDismissedHoldsRetriesBackOnlyUntilItsTimeOut) {
  Script().SetDefault(Op::Update, ConsentAnswer::Error("no network"));
  // The first form's dismissal comes after its time-out, while a second form is open.
  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Success(engine::seconds(700)));
  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Missing());
  StartFlow();
  RunFor(engine::seconds(1));
  VelmoGdprManager::ShowPrivacyOptionsForm();
  // The form opened at 1 s, so at 599 s it is still 2 s short of its limit. The ticks from 30 s to
  // 570 s have all been held back.
  RunFor(engine::seconds(598));
  EXPECT_TRUE(VelmoGdprManager::IsPrivacyFormOpen());
  EXPECT_EQ(Retries(), 0u);
  // Reaches 601 s, exactly 600 s after the form opened.
  RunFor(engine::seconds(2));
  EXPECT_FALSE(VelmoGdprManager::IsPrivacyFormOpen());
  EXPECT_TRUE(log_.Contains("Show privacy options form with error: not dismissed within 600 s"));
  // The tick at 630 s is the first one after the form was given up, hence a single retry.
  RunFor(engine::seconds(30));
  EXPECT_EQ(Retries(), 1u);

  VelmoGdprManager::ShowPrivacyOptionsForm();
  int published = 0;
  auto listening = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr&) { ++published; });
  // The updates all fail and store no keys, so this key gives the late dismissal some known
  // consent to publish.
  Write("IABTCF_gdprApplies", 1);
  // The second form opened at 631 s and the first one's dismissal arrives at 701 s; this runs to
  // 711 s. A late callback must therefore not clear the open state of a newer form.
  RunFor(engine::seconds(80));
  EXPECT_TRUE(VelmoGdprManager::IsPrivacyFormOpen()) << "the first form's dismissal leaves the second open";
  EXPECT_GE(published, 1) << "yet the choices it left are published";
  // Taken while the second form is open. The next 120 s end at 831 s, long before that form's own
  // limit at 1231 s, so no tick may start a retry.
  const size_t retries = Retries();
  RunFor(engine::seconds(120));
  EXPECT_EQ(Retries(), retries);
}

TEST_F(ConsentFlowTest, RetriesAreScheduledUntilAPublicationKnowsConsentThatAllowsAds) {
  struct Case {
    const char* name;
    std::function<void(ConsentScript&)> script;
    bool retried;
  };
  const std::vector<Case> cases = {
      {"the SDK's queries throw",
       [](ConsentScript& script) {
         script.SetDefault(Op::Update, ConsentAnswer::Error("no network"));
         // With the queries throwing, the manager can't learn whether ads are allowed, and it must
         // treat that as a reason to retry.
         script.SetQueryFailure("consent queries unavailable");
       },
       true},
      // The flag alone: no key and no status tells the consent state anything.
      {"the SDK allows ads yet nothing is known",
       [](ConsentScript& script) { script.SetAfterUpdate(ConsentOutcome{ConsentStatus::Unknown,
                                                                        PrivacyOptionsRequirementStatus::NotRequired, true, {}}); },
       true},
      {"known consent that allows ads",
       [](ConsentScript& script) { script.SetAfterUpdate(Outcome(ConsentStatus::Obtained, true)); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewProcess();
    c.script(Script());
    StartFlow();
    RunFor(engine::seconds(31));
    EXPECT_EQ(Retries() > 0, c.retried) << testing::PrintToString(log_.Texts(engine::LogType::Error));
    // Without this check, the case that expects no retry would also pass if scheduling had simply
    // failed.
    EXPECT_FALSE(log_.Contains("Consent retry could not be scheduled"));
  }
}

TEST_F(ConsentFlowTest, RetriesEndOnceAdsMayBeRequested) {
  Script().Queue(Op::Update, ConsentAnswer::Error("no network"));
  Script().SetAfterUpdate(Outcome(ConsentStatus::Obtained, true));
  StartFlow();
  RunFor(engine::seconds(31));
  EXPECT_EQ(Retries(), 1u);
  EXPECT_TRUE(log_.Contains("outcome=retry_consent_gathered ump=Obtained"));
  // Ten minutes hold 20 further ticks, well within the limit of ten retries for the first of them,
  // so an unchanged count means that the granted consent ended the routine.
  RunFor(std::chrono::minutes(10));
  EXPECT_EQ(Retries(), 1u);
  EXPECT_TRUE(VelmoGdprManager::CanRequestAds());
}

TEST_F(ConsentFlowTest, TheFocusRecheckNeedsThirtySecondsOfRealTimeAlsoAfterTheTen) {
  Script().SetDefault(Op::Update, ConsentAnswer::Error("no network"));
  StartFlow();
  RunFor(engine::seconds(29));
  engine::Application::SetFocus(false);
  engine::Application::SetFocus(true);
  // Stops at 29.1 s, before the timed tick at 30 s, so a retry seen here could come only from the
  // focus change.
  RunFor(engine::milliseconds(100));
  EXPECT_EQ(Retries(), 0u);
  RunFor(std::chrono::minutes(10));
  ASSERT_EQ(Retries(), 10u);
  // The tenth timed retry ran at about 300 s and it is now past 629 s, so the 30 s wait is long
  // over. The re-check starts inside the SetFocus call, as no frame runs before the count is read.
  engine::Application::SetFocus(true);
  EXPECT_EQ(Retries(), 11u) << "the timed retries are used up; focus re-checks are not counted";
  RunFor(engine::seconds(29));
  engine::Application::SetFocus(true);
  EXPECT_EQ(Retries(), 11u);
  // Completes 30 s since the last re-check. The refused focus at 29 s must not restart the wait,
  // or this one would be refused too.
  RunFor(engine::seconds(1));
  engine::Application::SetFocus(true);
  EXPECT_EQ(Retries(), 12u);
}

TEST_F(ConsentFlowTest, NoRetryWhileThePrivacyFormIsOpen) {
  Script().SetDefault(Op::Update, ConsentAnswer::Error("no network"));
  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Missing());
  StartFlow();
  RunFor(engine::seconds(1));
  VelmoGdprManager::ShowPrivacyOptionsForm();
  EXPECT_TRUE(VelmoGdprManager::IsPrivacyFormOpen());
  // Covers twelve ticks, from 30 s to 360 s, and stays below the form's 600 s limit. The focus
  // change that follows shows that the open form blocks re-checks as well as timed retries.
  RunFor(std::chrono::minutes(6));
  engine::Application::SetFocus(true);
  EXPECT_EQ(Retries(), 0u);
}

TEST_F(ConsentFlowTest, ThePrivacyFormLoadsWhenNeededAndItsDismissalPublishes) {
  Script().SetAfterUpdate(Outcome(ConsentStatus::Obtained, true));
  StartFlow();
  ASSERT_TRUE(RunUntilIdle());

  Script().SetFormAvailable(false);
  Script().Queue(Op::LoadForm, ConsentAnswer::Error("load failed"));
  VelmoGdprManager::ShowPrivacyOptionsForm();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(log_.Contains("Loading consent form with error: load failed"));
  EXPECT_FALSE(VelmoGdprManager::IsPrivacyFormOpen());

  int published = 0;
  // Added after the first flow has published, so the count covers the privacy form's dismissals
  // alone.
  auto listening = VelmoConsentState::OnConsentKnown().Add([&](const VelmoConsentState::SnapshotPtr&) { ++published; });
  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Error("dismiss failed", {}, CallbackThread::SdkThread));
  VelmoGdprManager::ShowPrivacyOptionsForm();  // loads first, then shows
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(log_.Contains("Show privacy options form with error: dismiss failed"));
  // A dismissal that reports an error publishes nothing; the successful one below brings the count
  // to exactly 1.
  EXPECT_EQ(published, 0);

  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Success(engine::seconds(2), CallbackThread::SdkThread));
  VelmoGdprManager::ShowPrivacyOptionsForm();
  // The form counts as open as soon as the call returns, before its dismissal arrives 2 s later.
  EXPECT_TRUE(VelmoGdprManager::IsPrivacyFormOpen());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(VelmoGdprManager::IsPrivacyFormOpen());
  EXPECT_EQ(published, 1);

  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Throw("sdk gone"));
  VelmoGdprManager::ShowPrivacyOptionsForm();
  // No frame has run since the call, so the throw must be caught and the open state undone inside
  // ShowPrivacyOptionsForm itself.
  EXPECT_FALSE(VelmoGdprManager::IsPrivacyFormOpen());
  EXPECT_TRUE(log_.Contains("Show privacy options form failed: sdk gone"));
}

TEST_F(ConsentFlowTest, TheButtonShowsOnlyWhenTheEntryPointIsNeeded) {
  // Set before the component is added, because the label is already checked right after
  // AddComponent.
  engine::Application::Facts().systemLanguage = "German";
  auto& button = engine::UiNode::SceneRoot().Add<engine::UiButton>("Privacy");
  auto& label = button.Add<engine::UiText>("Label");
  auto object = engine::GameObject::Create("PrivacyButton");
  object->AddComponent<Velmo::PrivacySettingsButton>(button);
  EXPECT_EQ(label.text(), "Deine Datenschutzoptionen");
  EXPECT_FALSE(button.activeSelf());

  // Outside the regulated regions: hidden after the first flow.
  Script().SetAfterUpdate(Outcome(ConsentStatus::NotRequired, true, PrivacyOptionsRequirementStatus::NotRequired));
  StartFlow();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy settings button: gdprType=None visible=False"));
  EXPECT_FALSE(button.activeSelf());

  // Consent obtained and published: shown, and a click opens the privacy form.
  consent::ConsentInformation::SetConsentStatus(ConsentStatus::Obtained);
  Write("IABTCF_gdprApplies", 1);
  // The status and the key alone don't move the button. It reacts to the publication, within this
  // call and without a frame.
  VelmoConsentState::PublishFromDevice();
  EXPECT_TRUE(button.activeSelf());
  EXPECT_TRUE(log_.Contains("gdprType=Default visible=True"));
  // An answer that never comes keeps the form open, so the click's effect can still be seen.
  Script().Queue(Op::ShowPrivacyOptions, ConsentAnswer::Missing());
  EXPECT_TRUE(button.Click());
  EXPECT_TRUE(VelmoGdprManager::IsPrivacyFormOpen());

  engine::GameObject::Destroy(*object);
  Frame();
  // A language with no text of its own falls back to the English label.
  EXPECT_EQ(Velmo::PrivacySettingsButton::LabelFor("Klingon"), "Your Privacy Choices");
}

TEST_F(ConsentFlowTest, TheSessionSummaryTellsWhatTheDeviceKept) {
  EXPECT_EQ(VelmoGdprManager::SessionSummary(),
            "debugGeography=EEA testDeviceIds=1 storedConsent=none doNotSellSaved=False cleanStart=True");
  // A choice stored under the legacy key still counts as saved, which turns doNotSellSaved to
  // True.
  engine::Prefs().SetInt(VelmoGdprManager::LEGACY_DO_NOT_SELL_KEY, 1);
  // A stored 0 is known consent outside GDPR and reads as non_gdpr, whereas a missing key reads as
  // none.
  Write("IABTCF_gdprApplies", 0);
  VelmoConsentState::PublishFromDevice();
  EXPECT_EQ(VelmoGdprManager::SessionSummary(),
            "debugGeography=EEA testDeviceIds=1 storedConsent=non_gdpr doNotSellSaved=True cleanStart=False");
}

}  // namespace
