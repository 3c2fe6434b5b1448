/*
 * Drives the deletion of a user's data from the request to the clean-up at the next start,
 * together with the user id and the app restart. DeleteMyDataAsync first needs the back end to
 * accept a request; if that fails, nothing on the device is touched. After that, the game's own
 * hook, the third-party erase and the local wipe run, and a failing hook does not hold them up. A
 * mark left in the preferences makes the next start wipe again, which catches files written late.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Runtime/Core/VelmoConfig.h"
#include "Runtime/Privacy/AppRestarter.h"
#include "Runtime/Privacy/LocalDataWiper.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "Runtime/Utilities/VelmoLogger.h"
#include "api/client/ClientErrors.h"
#include "api/game/GameClient.h"
#include "platform/android/ClipboardManager.h"
#include "platform/android/PackageManager.h"
#include "platform/android/Process.h"
#include "platform/engine/Application.h"
#include "platform/engine/LoadHooks.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Velmo::LocalDataWiper;
using Velmo::VelmoPrivacy;

constexpr char kRequestId[] = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Creates missing parent folders first, so a nested path can be given in one call.
void Touch(const fs::path& file, const std::string& text = "x") {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// The deletion flow with a scripted back-end request: it answers when the test says so.
class VelmoPrivacyTest : public testing_support::EngineFixture {
 protected:
  VelmoPrivacyTest() {
    // The flow's lines are info lines of the runtime logger.
    Velmo::Utilities::VelmoLogger::SetLevelSource([] { return Velmo::Utilities::VelmoLogger::LogLevel::Info; });
    VelmoPrivacy::ResetForTesting();
    android::ClipboardManager::ResetForTesting();
    android::Process::ResetForTesting();
    // backEnd_ is looked up when the request is made, not when this is assigned, so a test can put
    // in a new source between runs. The call is counted before the wait, so unanswered requests
    // count too.
    VelmoPrivacy::CreateDeletionRequest = [this]() -> engine::Task<Velmo::Client::Uuid> {
      ++requests_;
      co_return co_await backEnd_->GetTask();
    };
    VelmoPrivacy::EraseThirdPartyData = [this] { ++erased_; };
  }
  ~VelmoPrivacyTest() override {
    // Back to the configuration's level, which the rest of the suite reads.
    Velmo::Utilities::VelmoLogger::SetLevelSource(
        [] { return Velmo::Core::Config::VelmoConfig::Instance().VelmoLoggerLogLevel(); });
    VelmoPrivacy::ResetForTesting();
    android::PackageManager::SetFailure(std::nullopt);
    android::Process::ResetForTesting();
    engine::LoadHooks::Clear();
  }
  fs::path Root() { return Engine().data().Root(); }
  // A missing key reads as 0, which means that no wipe is waiting.
  bool Pending() { return engine::Prefs().GetInt(LocalDataWiper::PendingKey, 0) == 1; }
  // May come before the request as well: the source keeps its result, and a later wait on it ends
  // at once.
  void Answer() { backEnd_->TrySetResult(*Velmo::Client::Uuid::Parse(kRequestId)); }

  // Runs a request to its end and gives its result.
  std::optional<bool> Delete() {
    // Stays empty if the run throws or never ends, so comparing with true or false also catches
    // those cases.
    std::optional<bool> result;
    engine::SpawnWith<bool>(VelmoPrivacy::DeleteMyDataAsync(), [&](std::exception_ptr, std::optional<bool> r) { result = r; });
    EXPECT_TRUE(RunUntilIdle());
    return result;
  }

  // A source can be completed only once, so each further run in a test needs a new one.
  std::shared_ptr<engine::TaskCompletionSource<Velmo::Client::Uuid>> backEnd_ =
      std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
  int requests_ = 0;
  int erased_ = 0;
};

TEST_F(VelmoPrivacyTest, TwoCallsShareOneRunAndOneRequest) {
  Touch(Root() / "save.json");
  std::vector<bool> results;
  for (int i = 0; i < 2; ++i)
    engine::SpawnWith<bool>(VelmoPrivacy::DeleteMyDataAsync(),
                            [&](std::exception_ptr, std::optional<bool> r) { results.push_back(r.value_or(false)); });
  // A third caller gives up waiting; the run goes on for the others.
  engine::CancellationTokenSource impatient;
  bool canceled = false;
  engine::SpawnWith<bool>(VelmoPrivacy::DeleteMyDataAsync(impatient.Token()),
                          [&](std::exception_ptr e, std::optional<bool>) { canceled = e != nullptr; });
  // Lets all three callers settle on the unanswered request, so the cancellation hits one that is
  // really waiting.
  RunFor(engine::seconds(1));
  impatient.Cancel();
  RunFor(engine::milliseconds(100));
  EXPECT_TRUE(canceled);
  Answer();
  ASSERT_TRUE(RunUntilIdle());
  // The canceled caller neither stopped the shared run nor caused a second request, and the erase
  // below also ran just once.
  EXPECT_EQ(requests_, 1);
  EXPECT_EQ(results, (std::vector<bool>{true, true}));
  EXPECT_EQ(erased_, 1);
  EXPECT_FALSE(fs::exists(Root() / "save.json"));
  // The files are gone already, yet the mark is set so that the next start wipes once more. Since
  // a wipe deletes the preferences, the mark has to be written after it.
  EXPECT_TRUE(Pending());
  EXPECT_TRUE(log_.Contains(std::string("[VelmoSdkCheck] Privacy: deletion request created id=") + kRequestId));
  // Once ended, a new request starts a new run.
  backEnd_ = std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
  Answer();
  EXPECT_EQ(Delete(), true);
  EXPECT_EQ(requests_, 2);
}

TEST_F(VelmoPrivacyTest, AFailedRequestLeavesTheDeviceAlone) {
  struct Case {
    std::exception_ptr error;
    std::string line;
  };
  // An API error is logged with its HTTP code before the message, other errors with the message
  // alone.
  const std::vector<Case> cases = {
      {std::make_exception_ptr(Velmo::Client::ApiException<Velmo::BGameApi::Client::Traits>(503, "Service Unavailable")),
       "[VelmoSdkCheck] Privacy: deletion request failed: httpCode=503 Service Unavailable"},
      {std::make_exception_ptr(std::runtime_error("socket closed")),
       "[VelmoSdkCheck] Privacy: deletion request failed: socket closed"},
  };
  Touch(Root() / "save.json");
  for (const auto& c : cases) {
    backEnd_ = std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
    backEnd_->TrySetException(c.error);
    // The failure comes back as false and not as an exception, so callers have one result to
    // check.
    EXPECT_EQ(Delete(), false);
    EXPECT_TRUE(log_.Contains(c.line)) << c.line;
  }
  EXPECT_FALSE(Pending());
  EXPECT_TRUE(fs::exists(Root() / "save.json"));
  EXPECT_EQ(erased_, 0);
}

TEST_F(VelmoPrivacyTest, WithoutABackEndSessionNothingIsMarked) {
  // Puts the real request in place of the scripted one. With no session it fails, and the flow
  // must end as for any other refused request.
  VelmoPrivacy::CreateDeletionRequest = &VelmoPrivacy::CreateDeletionRequestOnBackend;
  EXPECT_EQ(Delete(), false);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy: deletion request failed: not authenticated"));
  EXPECT_FALSE(Pending());
}

TEST_F(VelmoPrivacyTest, TheGameHookIsBoundedAndItsFailureDoesNotStopTheWipe) {
  // One that throws at once.
  VelmoPrivacy::SetDeleteGameDataAsync([]() -> engine::Task<void> { throw std::runtime_error("server gone"); });
  Answer();
  // The deletion still counts as done: the hook's error is logged and the remaining steps go on.
  EXPECT_EQ(Delete(), true);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy: game data delete failed: server gone"));

  // One that never ends within 15 s keeps running and writes later; the next start removes it.
  backEnd_ = std::make_shared<engine::TaskCompletionSource<Velmo::Client::Uuid>>();
  Answer();
  auto late = Root() / "late.json";
  VelmoPrivacy::SetDeleteGameDataAsync([late]() -> engine::Task<void> {
    // Five seconds past the 15 s limit, so the file appears after the run has ended and wiped.
    // RunFor(25 s) below is long enough to reach that moment.
    co_await engine::Delay(engine::seconds(20));
    Touch(late);
  });
  std::optional<bool> result;
  double endedAt = 0;
  engine::SpawnWith<bool>(VelmoPrivacy::DeleteMyDataAsync(), [&](std::exception_ptr, std::optional<bool> r) {
    result = r;
    // Taken in the callback because the clock runs on to 25 s, while the run itself should end at
    // about 15 s.
    endedAt = Now();
  });
  const double started = Now();
  RunFor(engine::seconds(25));
  ASSERT_EQ(result, true);
  EXPECT_NEAR(endedAt - started, 15.0, 0.1);
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy: game data delete timed out after 15s, continuing"));
  EXPECT_TRUE(fs::exists(late));

  LocalDataWiper::RegisterLoadHook();
  Restart();
  // The registered hook acts at this stage, early in a start. It finds the mark and wipes, which
  // removes the late file.
  engine::LoadHooks::Run(engine::LoadStage::BeforeSceneLoad);
  EXPECT_FALSE(fs::exists(late));
  // The mark lies in the preferences that the wipe deletes, so the wipe happens once and not at
  // every start.
  EXPECT_FALSE(Pending());
  EXPECT_FALSE(LocalDataWiper::WipeIfPending(Root())) << "the wipe also removed its mark";
}

TEST_F(VelmoPrivacyTest, TheWipeStaysInsideItsRootAndNeverFollowsALink) {
  // A folder apart from the root, with a file that would vanish if the wipe went through one of
  // the links.
  testing_support::TempFolder outside;
  Touch(outside.Path() / "keep.txt");
  Touch(Root() / "a.json");
  Touch(Root() / "nested" / "deeper" / "b.json");
  fs::create_directory_symlink(outside.Path(), Root() / "link-to-outside");
  // One link lies directly in the root and one deeper down, because links must be recognised at
  // every level of the removal.
  fs::create_directory_symlink(outside.Path(), Root() / "nested" / "inner-link");
  engine::Prefs().SetString("player", "Ann");
  LocalDataWiper::Wipe(Root());
  EXPECT_TRUE(fs::is_empty(Root()) || (fs::directory_iterator(Root())->path().filename() != "a.json"));
  EXPECT_FALSE(fs::exists(Root() / "a.json"));
  EXPECT_FALSE(fs::exists(Root() / "nested"));
  // is_symlink looks at the link itself, whereas exists would follow it to its target. The link
  // has to go while the target stays.
  EXPECT_FALSE(fs::is_symlink(Root() / "link-to-outside"));
  EXPECT_TRUE(fs::exists(outside.Path() / "keep.txt"));
  // The root folder itself is kept; only what is in it is removed.
  EXPECT_TRUE(fs::exists(Root()));
  EXPECT_FALSE(engine::Prefs().HasKey("player"));
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy: local data wiped"));
}

TEST_F(VelmoPrivacyTest, RefusedAndMissingRootsStillDeleteThePreferences) {
  testing_support::TempFolder target;
  Touch(target.Path() / "keep.txt");
  auto linkRoot = Root() / "root-link";
  fs::create_directory_symlink(target.Path(), linkRoot);
  struct Case {
    fs::path root;
    bool couldNotWipe;
  };
  const std::vector<Case> cases = {
      {fs::path(), true}, {fs::path("/"), true}, {linkRoot, true}, {Root() / "does-not-exist", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.root.string());
    // Lines from an earlier row would otherwise satisfy the log checks of this one.
    log_.Clear();
    engine::Prefs().SetInt("kept", 1);
    LocalDataWiper::Wipe(c.root);
    // The preferences do not depend on the folder, so they are deleted even when the root is
    // refused.
    EXPECT_FALSE(engine::Prefs().HasKey("kept"));
    EXPECT_EQ(log_.Contains("[VelmoSdkCheck] Privacy: could not wipe '" + c.root.string() + "': "), c.couldNotWipe);
    EXPECT_FALSE(log_.Contains("local data wiped"));
  }
  EXPECT_TRUE(fs::exists(target.Path() / "keep.txt"));
}

TEST_F(VelmoPrivacyTest, TheUserIdIsShownAndCopiedOnlyWithASession) {
  android::ClipboardManager::setText("before");
  EXPECT_EQ(VelmoPrivacy::UserId(), std::nullopt);
  // With no user id the clipboard must keep its text and not be overwritten with an empty one.
  VelmoPrivacy::CopyUserIdToClipboard();
  EXPECT_EQ(android::ClipboardManager::getText(), "before");
  VelmoPrivacy::UserIdOverride = kRequestId;
  VelmoPrivacy::CopyUserIdToClipboard();
  EXPECT_EQ(android::ClipboardManager::getText(), kRequestId);
}

TEST_F(VelmoPrivacyTest, TheRestartRelaunchesInANewTaskOrQuits) {
  VelmoPrivacy::RestartApp();
  auto started = android::Process::StartedActivities();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].getFlags(), 0x10008000);
  EXPECT_EQ(started[0].getPackage(), engine::Application::Facts().identifier);
  // After a relaunch the old process is killed and no quit is requested: the two ways out exclude
  // each other.
  EXPECT_TRUE(android::Process::Killed());
  EXPECT_FALSE(engine::Application::QuitRequested());

  // Clears the kill recorded above, so the check below speaks only for the second call.
  android::Process::ResetForTesting();
  android::PackageManager::SetFailure("package manager unavailable");
  VelmoPrivacy::RestartApp();
  EXPECT_TRUE(log_.Contains("[VelmoSdkCheck] Privacy: restart failed, quitting: package manager unavailable"));
  // Killing the process without a new activity under way would skip the orderly quit, so on
  // failure only the quit is requested.
  EXPECT_FALSE(android::Process::Killed());
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
