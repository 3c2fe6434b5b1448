/*
 * Runs the online code against an in-process game server and gathers, as a test goes on, the
 * strings that must stay out of the log. The constructor and the destructor both reset the
 * process-wide consent, social and device state. Launch creates the keeper and the controller, and
 * Relaunch restarts the engine beneath them. TearDown collects the last ids and tokens from the
 * server before it searches the captured lines.
 */
#include "tests/support/OnlineFixture.h"

#include "Runtime/Privacy/VelmoConsentState.h"
#include "Runtime/Privacy/VelmoPrivacy.h"
#include "online/AvatarManager.h"
#include "online/NakamaConsentGate.h"
#include "online/NakamaSettings.h"
#include "platform/android/AndroidBridge.h"
#include "platform/social/SocialSdk.h"

namespace online_test {

OnlineFixture::OnlineFixture() {
  ResetStatics();
  NewServer();
  Secret(kDeviceId);
}

void OnlineFixture::NewServer() {
  if (server_) TearDownServer();
  // The old server has to be gone before the new one is made, because both take the same host and
  // port from the settings. Its ids and tokens were collected just before.
  server_ = nullptr;
  auto settings = sudoku::NakamaSettings::Load(sudoku::NakamaSettings::TestAsset);
  server_ = std::make_unique<LocalGameServer>(
      LocalGameServer::Options{settings.Host(), settings.Port(), settings.ServerKey(), std::chrono::hours(2)});
  Secret(settings.ServerKey());
}

OnlineFixture::~OnlineFixture() { ResetStatics(); }

void OnlineFixture::ResetStatics() {
  sudoku::NakamaConsentGate::ResetStatics();
  Velmo::VelmoConsentState::ResetForTesting();
  Velmo::VelmoPrivacy::SetDeleteGameDataAsync(nullptr);
  social::SocialSdk::SetLoggedIn(false);
  engine::Application::Facts().deviceUniqueIdentifier = kDeviceId;
}

// GoogleTest calls this before the fixture's destructors run, so the server and the log capture
// still exist.
void OnlineFixture::TearDown() {
  if (server_) TearDownServer();
  for (auto& line : log_.Texts())
    for (auto& secret : secrets_)
      EXPECT_EQ(line.find(secret), std::string::npos) << "a log line holds a secret: " << line;
}

void OnlineFixture::TearDownServer() {
  for (auto& call : server_->Calls())
    if (call.args.contains("id") && (call.kind == CallKind::AuthenticateCustom || call.kind == CallKind::AuthenticateDevice ||
                                     call.kind == CallKind::LinkCustom || call.kind == CallKind::UnlinkDevice))
      Secret(call.args["id"].get<std::string>());
  for (auto& token : server_->Tokens()) Secret(token);
}

void OnlineFixture::SaveProfile(const std::string& nickname, int avatar) {
  sudoku::AvatarManager::SetSelectedAvatar(avatar);
  sudoku::AvatarManager::SaveNickname(nickname);
}

void OnlineFixture::WriteConsent(const std::string& purposes) {
  auto activity = android::AndroidBridge::CurrentActivity();
  auto device = activity.getSharedPreferences(activity.getPackageName() + "_preferences", android::Activity::MODE_PRIVATE);
  // A failed ASSERT returns from this function only: nothing is published then, but the calling
  // helper carries on.
  ASSERT_TRUE(device.edit()
                  .putInt(Velmo::VelmoConsentState::KeyGdprApplies, 1)
                  .putString(Velmo::VelmoConsentState::KeyTcString, "CPtest")
                  .putString(Velmo::VelmoConsentState::KeyPurposeConsents, purposes)
                  .commit());
  Velmo::VelmoConsentState::PublishFromDevice();
}

void OnlineFixture::AllowAnalytics() { WriteConsent("1111111111"); }
void OnlineFixture::RefuseAnalytics() { WriteConsent("0000000000"); }

NakamaController& OnlineFixture::Launch(bool isProduction) {
  auto keeperObject = engine::GameObject::Create("SocketConnectionHandler");
  engine::GameObject::DontDestroyOnLoad(*keeperObject);
  auto& keeper = keeperObject->AddComponent<SocketConnectionHandler>();
  // The fixture holds the keeper weakly and does not prolong its life, so Keeper() may be used
  // only while the component exists.
  keeper_ = std::static_pointer_cast<SocketConnectionHandler>(keeper.shared_from_this());
  // Both settings assets are loaded whatever the flag says; isProduction is merely passed on with
  // them.
  NakamaController::Fields fields;
  fields.isProduction = isProduction;
  fields.productionNakamaSettings = sudoku::NakamaSettings::Load(sudoku::NakamaSettings::ProductionAsset);
  fields.testNakamaSettings = sudoku::NakamaSettings::Load(sudoku::NakamaSettings::TestAsset);
  fields.socketConnectionHandler = keeper_;
  auto controllerObject = engine::GameObject::Create("NakamaController");
  controllerObject->AddComponent<NakamaController>(std::move(fields));
  return Controller();
}

// The profile is saved before the launch and consent given after it, so the controller already
// exists when the consent is published. The sign-in has to finish within Settle's 200 ms of
// virtual time.
void OnlineFixture::SignIn() {
  SaveProfile();
  Launch();
  AllowAnalytics();
  Settle();
  EXPECT_TRUE(Controller().IsInitialized());
}

// Creates no controller: after the restart the caller has to call Launch again.
void OnlineFixture::Relaunch() {
  Secret(CustomId());
  Restart();
  ResetStatics();
}

// Reads the stored preference and not the controller, so it works while none is running. It gives
// "" until an id has been saved.
std::string OnlineFixture::CustomId() {
  auto id = engine::Prefs().GetString(NakamaController::CustomIdPrefName, "");
  if (!id.empty()) Secret(id);
  return id;
}

const LocalGameServer::Account* OnlineFixture::OwnAccount() { return server_->FindByCustomId(CustomId()); }

}  // namespace online_test
